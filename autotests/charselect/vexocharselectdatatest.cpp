/*
 * Tests the reader of the character database and its search index, mostly on the database compiled
 * into the program. Expected values are fixed facts about known characters, small databases built
 * byte by byte, or the answers of an oracle that parses the raw bytes and searches by brute force.
 * initTestCase loads what the other tests share: the reader, the raw bytes, the block count and
 * the oracle's word table. Missing, truncated and damaged input is tried as well, where the reader
 * has to answer empty or fall back without reading past its bytes.
 */
#include "vexocharselectdata_p.h"
#include "vexocharselectdetails_p.h"
#include "vexocharselectindex_p.h"
#include "vexotestsupport.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QResource>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace
{
const QString resourceName = QStringLiteral(":/nuvo6/vexocharselect/vexocharselect-data");

// The oracle's own reads of the raw file; past its end they give 0.
template<typename T>
T valueAt(const QByteArray &data, qsizetype offset)
{
    // The limit is the size minus the width of the value, so nothing is added to an offset that
    // might be huge. In 10 bytes, a 32-bit value may start at 6 at the latest.
    if (offset < 0 || offset > data.size() - qsizetype(sizeof(T))) {
        return 0;
    }
    // Works at any alignment, which the records of 6 and 27 bytes need, and on hosts of either
    // byte order.
    return qFromLittleEndian<T>(data.constData() + offset);
}

quint32 headerValue(const QByteArray &data, int slot)
{
    // The header is ten 32-bit table offsets in bytes 0 to 39; slot 5, for example, is read at
    // byte 20.
    return valueAt<quint32>(data, 4 * slot);
}

void appendU16(QByteArray *out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out->append(bytes, 2);
}

void appendU32(QByteArray *out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out->append(bytes, 4);
}

// A database in the reader's layout with two named characters (U+0041 and U+FB00, the latter's key
// depending on the scheme) and the given number of 256-character blocks in one section.
QByteArray smallDatabase(int blockCount, quint16 fb00Key)
{
    // Space for the header, filled in at the end when all offsets are known. The header list
    // collects them in slot order, so the order of the appends below fixes the layout.
    QByteArray out(40, '\0');
    QList<quint32> header{40};
    const QList<QPair<quint16, QByteArray>> names{{0x41, "LATIN CAPITAL LETTER A"}, {fb00Key, "TEST FB00"}};
    QList<quint32> nameOffsets;
    for (const auto &name : names) {
        nameOffsets.append(quint32(out.size()));
        // The byte before each name is its general category plus 1, which leaves 0 as a value that
        // stands for no category.
        out.append(char(QChar::Letter_Uppercase + 1));
        out.append(name.second).append('\0');
    }
    header.append(quint32(out.size()));
    for (int i = 0; i < names.size(); ++i) {
        // A name record is 6 bytes: the key, then the offset of the name entry. The offset points
        // at the category byte, so the text starts one byte later.
        appendU16(&out, names.at(i).first);
        appendU32(&out, nameOffsets.at(i));
    }
    // A table ends where the next one starts, so a repeated offset describes an empty table.
    header.append(quint32(out.size()));
    header.append(quint32(out.size())); // no annotations
    header.append(quint32(out.size())); // no details
    for (int block = 0; block < blockCount; ++block) {
        out.append("Block ").append(QByteArray::number(block)).append('\0');
    }
    header.append(quint32(out.size()));
    for (int block = 0; block < blockCount; ++block) {
        // First and last key of the block, 4 bytes together. Block 166 covers 0xA600 to 0xA6FF,
        // and even the last of 181 blocks ends at 0xB4FF, well within 16 bits.
        appendU16(&out, quint16(block * 0x100));
        appendU16(&out, quint16(block * 0x100 + 0xFF));
    }
    header.append(quint32(out.size()));
    out.append("Only Section").append('\0');
    header.append(quint32(out.size()));
    for (int block = 0; block < blockCount; ++block) {
        // Each pair is a section number and a block number; here all blocks belong to the single
        // section 0.
        appendU16(&out, 0);
        appendU16(&out, quint16(block));
    }
    header.append(quint32(out.size())); // no ideograph strings
    header.append(quint32(out.size())); // no ideographs
    // Ten offsets fill exactly the 40 reserved bytes; an eleventh would overwrite the first name.
    Q_ASSERT(header.size() == 10);
    for (int slot = 0; slot < header.size(); ++slot) {
        qToLittleEndian(header.at(slot), out.data() + 4 * slot);
    }
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The QFile is closed when the function returns, so the bytes have left its buffer before a
    // reader opens the path.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}

class VexoCharSelectDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void databaseIsCompiledInUncompressed();
    void firstLookupFindsAliasOfNull();
    void characterNames_data();
    void characterNames();
    void recordKeysRoundTrip();
    void plainSchemeForOldFiles();
    void unusableFileGivesEmptyAnswers_data();
    void unusableFileGivesEmptyAnswers();
    void truncatedFileReadsNothingPastItsEnd();
    void damagedCategoryFallsBackToQt_data();
    void damagedCategoryFallsBackToQt();
    void annotationsOfKnownCharacters();
    void crossReferencesKeepTheirCodePoints();
    void notesOfHeadersStayWithHeaders();
    void ideographReadings();
    void hangulDecomposition_data();
    void hangulDecomposition();
    void categoriesAndPrintability();
    void glyphHtml();
    void blocksFollowTheFile();
    void sectionsCoverEveryBlockOnce();
    void codeText_data();
    void codeText();
    void splitIntoWords_data();
    void splitIntoWords();
    void germanTextsAgree();
    void searchMatchesBruteForce_data();
    void searchMatchesBruteForce();
    void searchFindsReferrersByCode();
    void damagedIndexIsReplaced_data();
    void damagedIndexIsReplaced();
    void searchTakesAnyText_data();
    void searchTakesAnyText();

private:
    QList<uint> bruteForceSearch(const QStringList &words) const;

    // The shared instance, not owned by the test.
    VexoCharSelectData *m_data = nullptr;
    // The bytes of the same database, for the oracle and as raw material for the truncation test.
    QByteArray m_bytes;
    int m_blockCount = 0;
    // For the search oracle: every word of every indexed text, per code point.
    QHash<uint, QStringList> m_words;
};

void VexoCharSelectDataTest::initTestCase()
{
    m_data = VexoCharSelectData::instance();
    QVERIFY(m_data->ensureLoaded());
    QFile file(resourceName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_bytes = file.readAll();
    // Slots 5 and 6 enclose the table of block ranges at 4 bytes per block, so a table of 696
    // bytes means 174 blocks.
    m_blockCount = int((headerValue(m_bytes, 6) - headerValue(m_bytes, 5)) / 4);

    // The oracle reads the stored names itself, since characterName() composes names the file lacks.
    const auto addText = [this](uint codePoint, const QString &text) {
        // The oracle splits words with the index's own function. It therefore checks the matching
        // and not the splitting, which has its own test.
        for (const QString &word : VexoCharSelectSearchIndex::splitIntoWords(text)) {
            m_words[codePoint].append(word.toLower());
        }
    };
    for (quint32 record = headerValue(m_bytes, 1); record < headerValue(m_bytes, 2); record += 6) {
        const uint codePoint = m_data->fromRecordKey(valueAt<quint16>(m_bytes, record));
        const quint32 offset = valueAt<quint32>(m_bytes, record + 2);
        // Skips the category byte; the text runs to its terminating zero.
        addText(codePoint, QString::fromUtf8(m_bytes.constData() + offset + 1));
    }
    // From these 27-byte records only the key is parsed by hand. The texts come from the reader's
    // accessors, so the oracle is as good as those are; annotationsOfKnownCharacters() checks them
    // on samples.
    for (quint32 record = headerValue(m_bytes, 3); record < headerValue(m_bytes, 4); record += 27) {
        const uint codePoint = m_data->fromRecordKey(valueAt<quint16>(m_bytes, record));
        const QStringList texts = m_data->aliasNames(codePoint) + m_data->annotationNotes(codePoint)
            + m_data->approximateEquivalentTexts(codePoint) + m_data->equivalentTexts(codePoint);
        for (const QString &text : texts) {
            addText(codePoint, text);
        }
        for (const uint target : m_data->crossReferenceCodePoints(codePoint)) {
            // A cross reference is found by the target's code, in lower-case hex with at least
            // four digits: a character that refers to U+FFFD gets the word "fffd".
            m_words[codePoint].append(VexoCharSelectData::codeText(target, 4, QString(), 16).toLower());
        }
    }
}

void VexoCharSelectDataTest::databaseIsCompiledInUncompressed()
{
    const QResource resource(resourceName);
    QVERIFY(resource.isValid());
    // Uncompressed resource data can be used where it lies, while compressed data would first have
    // to be unpacked into memory.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(headerValue(m_bytes, 0), 40u);
    // Within these counts the reader uses remapped keys, which the key tests below rely on.
    // unusableFileGivesEmptyAnswers() shows 173 and 181 being refused.
    QVERIFY(m_blockCount >= 174 && m_blockCount <= 180);

    // The search index too is read in place, and belongs to this very database.
    const QResource index(QStringLiteral(":/nuvo6/vexocharselect/vexocharselect-index"));
    QVERIFY(index.isValid());
    QCOMPARE(index.compressionAlgorithm(), QResource::NoCompression);
    const VexoCharSelectSearchIndex stored(QByteArray::fromRawData(reinterpret_cast<const char *>(index.data()), qsizetype(index.size())));
    QVERIFY(stored.isValid());
    // The index records the size of the database it was built from, which ties the two together.
    QCOMPARE(stored.databaseSize(), quint32(m_bytes.size()));
}

void VexoCharSelectDataTest::firstLookupFindsAliasOfNull()
{
    // A new reader, so that its very first lookup is for code point 0. A memo that started out
    // with 0 as its remembered character would take this for a hit and return empty lists.
    VexoCharSelectData fresh(resourceName);
    QCOMPARE(fresh.aliasNames(0), QStringList{QStringLiteral("NULL")});
    QCOMPARE(fresh.characterName(0), QStringLiteral("<control>"));
    // The one-entry memo must not hand the lists of one character to the next.
    QCOMPARE(fresh.aliasNames(1), QStringList{QStringLiteral("START OF HEADING")});
    QCOMPARE(fresh.aliasNames(0x41), QStringList());
    QCOMPARE(fresh.aliasNames(0), QStringList{QStringLiteral("NULL")});
}

void VexoCharSelectDataTest::characterNames_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QString>("name");

    QTest::newRow("basic latin") << 0x41u << QStringLiteral("LATIN CAPITAL LETTER A");
    QTest::newRow("control") << 0x7Fu << QStringLiteral("<control>");
    QTest::newRow("unassigned") << 0x378u << QStringLiteral("<not assigned>");
    QTest::newRow("cjk extension a first") << 0x3400u << QStringLiteral("CJK UNIFIED IDEOGRAPH-3400");
    QTest::newRow("cjk unified") << 0x4E01u << QStringLiteral("CJK UNIFIED IDEOGRAPH-4E01");
    QTest::newRow("cjk unified last") << 0x9FFFu << QStringLiteral("CJK UNIFIED IDEOGRAPH-9FFF");
    QTest::newRow("cjk extension b") << 0x20000u << QStringLiteral("CJK UNIFIED IDEOGRAPH-20000");
    QTest::newRow("cjk compatibility") << 0xF900u << QStringLiteral("CJK COMPATIBILITY IDEOGRAPH-F900");
    QTest::newRow("cjk compatibility supplement") << 0x2F800u << QStringLiteral("CJK COMPATIBILITY IDEOGRAPH-2F800");
    QTest::newRow("hangul first") << 0xAC00u << QStringLiteral("HANGUL SYLLABLE GA");
    // Syllable names are composed from their parts: 0xAC01 - 0xAC00 = 1 means first leading
    // consonant (G), first vowel (A) and trailing consonant number 1 (G).
    QTest::newRow("hangul with trailing") << 0xAC01u << QStringLiteral("HANGUL SYLLABLE GAG");
    // 0xC544 - 0xAC00 = 6468 = 11 * 588, so this is the leading consonant with index 11, which is
    // silent, and the first vowel; only the A remains.
    QTest::newRow("hangul silent leading") << 0xC544u << QStringLiteral("HANGUL SYLLABLE A");
    QTest::newRow("hangul last") << 0xD7A3u << QStringLiteral("HANGUL SYLLABLE HIH");
    // One past the last syllable the name is empty, unlike the "<not assigned>" expected for
    // U+0378.
    QTest::newRow("after hangul") << 0xD7A4u << QString();
    QTest::newRow("high surrogate") << 0xD800u << QStringLiteral("<Non Private Use High Surrogate>");
    QTest::newRow("private high surrogate") << 0xDB80u << QStringLiteral("<Private Use High Surrogate>");
    QTest::newRow("low surrogate") << 0xDFFFu << QStringLiteral("<Low Surrogate>");
    // U+E000 has no record key and U+F8FF has one (0xE8FF), yet both must give the same name.
    QTest::newRow("private use without key") << 0xE000u << QStringLiteral("<Private Use>");
    QTest::newRow("private use with key") << 0xF8FFu << QStringLiteral("<Private Use>");
    QTest::newRow("private use plane 15") << 0xF0000u << QStringLiteral("<Private Use>");
    QTest::newRow("noncharacter fdd0") << 0xFDD0u << QStringLiteral("<noncharacter>");
    QTest::newRow("noncharacter fffe") << 0xFFFEu << QStringLiteral("<noncharacter>");
    QTest::newRow("noncharacter 1ffff") << 0x1FFFFu << QStringLiteral("<noncharacter>");
    QTest::newRow("remapped ligature") << 0xFB00u << QStringLiteral("LATIN SMALL LIGATURE FF");
    QTest::newRow("remapped specials") << 0xFFFDu << QStringLiteral("REPLACEMENT CHARACTER");
    QTest::newRow("first remapped plane 1") << 0x1F000u << QStringLiteral("MAHJONG TILE EAST WIND");
    QTest::newRow("emoticon") << 0x1F600u << QStringLiteral("GRINNING FACE");
    // Neither a key nor a naming rule covers this code point, so the name is made from the code
    // itself.
    QTest::newRow("non-bmp without key") << 0x10000u << QStringLiteral("NON-BMP-CHARACTER-10000");
    QTest::newRow("plane 14") << 0xE0001u << QStringLiteral("NON-BMP-CHARACTER-E0001");
}

void VexoCharSelectDataTest::characterNames()
{
    QFETCH(uint, codePoint);
    QFETCH(QString, name);
    QCOMPARE(m_data->characterName(codePoint), name);
}

void VexoCharSelectDataTest::recordKeysRoundTrip()
{
    // Keys have 16 bits, and the samples follow one scheme: low code points are their own keys,
    // those from 0xF000 to 0xFFFF move down by 0x1000, and those from 0x1F000 drop 0x10000. So
    // 0xF900 becomes 0xE900 and 0x1F600 becomes 0xF600. 0xFFFF means no key, as for 0xE123, whose
    // place is taken by the moved range.
    QCOMPARE(m_data->toRecordKey(0x41), quint16(0x41));
    QCOMPARE(m_data->toRecordKey(0xE123), quint16(0xFFFF));
    QCOMPARE(m_data->toRecordKey(0xF000), quint16(0xE000));
    QCOMPARE(m_data->toRecordKey(0xFFFF), quint16(0xEFFF));
    QCOMPARE(m_data->toRecordKey(0x10000), quint16(0xFFFF));
    QCOMPARE(m_data->toRecordKey(0x1F600), quint16(0xF600));
    // Dropping 0x10000 would give 0xFFFF, the value for no key, so this code point has to go
    // without one.
    QCOMPARE(m_data->toRecordKey(0x1FFFF), quint16(0xFFFF));
    QCOMPARE(m_data->toRecordKey(0x20000), quint16(0xFFFF));
    QCOMPARE(m_data->fromRecordKey(0xE900), 0xF900u);
    QCOMPARE(m_data->fromRecordKey(0xF600), 0x1F600u);

    // 0xFFFF is left out because it is not a key.
    for (uint key = 0; key < 0xFFFF; ++key) {
        QCOMPARE(m_data->toRecordKey(m_data->fromRecordKey(quint16(key))), quint16(key));
    }
    int keyed = 0;
    for (uint codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        const quint16 key = m_data->toRecordKey(codePoint);
        if (key != 0xFFFF) {
            QCOMPARE(m_data->fromRecordKey(key), codePoint);
            ++keyed;
        }
    }
    // All keys from 0 to 0xFFFE are taken, each by one code point. Together with the round trips
    // above this makes the mapping one to one, so no two characters share a record.
    QCOMPARE(keyed, 0xFFFF);
}

void VexoCharSelectDataTest::plainSchemeForOldFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old"));
    // The number of blocks selects the key scheme: with 167 a key equals its code point, with 174
    // keys are remapped. That is why U+FB00 is stored as 0xFB00 here and as 0xEB00 in the second
    // file.
    QVERIFY(writeFile(path, smallDatabase(167, 0xFB00)));
    VexoCharSelectData old(path);
    QVERIFY(old.ensureLoaded());
    QCOMPARE(old.toRecordKey(0xE123), quint16(0xE123));
    QCOMPARE(old.toRecordKey(0xFFFF), quint16(0xFFFF));
    QCOMPARE(old.toRecordKey(0x1F600), quint16(0xFFFF));
    QCOMPARE(old.fromRecordKey(0xF600), 0xF600u);
    QCOMPARE(old.characterName(0xFB00), QStringLiteral("TEST FB00"));
    QCOMPARE(old.characterName(0x1F600), QStringLiteral("NON-BMP-CHARACTER-1F600"));
    QCOMPARE(old.blockCodePoints(166).last(), 0xA6FFu);
    QCOMPARE(old.searchCharacters(QStringLiteral("test")), QList<uint>{0xFB00});

    const QString remappedPath = dir.filePath(QStringLiteral("remapped"));
    QVERIFY(writeFile(remappedPath, smallDatabase(174, 0xEB00)));
    VexoCharSelectData remapped(remappedPath);
    // ensureLoaded() was not called on this reader: a lookup loads the file by itself.
    QCOMPARE(remapped.characterName(0xFB00), QStringLiteral("TEST FB00"));
    QCOMPARE(remapped.searchCharacters(QStringLiteral("test")), QList<uint>{0xFB00});
}

void VexoCharSelectDataTest::unusableFileGivesEmptyAnswers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");

    // A missing and an empty file have the same bytes, so the second column tells whether a file
    // is written at all.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("shorter than the header") << QByteArray(39, '\0') << true;
    // 168 and 173 lie between the counts accepted for the two key schemes (167 and 174 above), and
    // 181 is one past the upper end. Such a file is refused as a whole, since its keys could not
    // be interpreted.
    QTest::newRow("168 blocks") << smallDatabase(168, 0xFB00) << true;
    QTest::newRow("173 blocks") << smallDatabase(173, 0xEB00) << true;
    QTest::newRow("181 blocks") << smallDatabase(181, 0xEB00) << true;
}

void VexoCharSelectDataTest::unusableFileGivesEmptyAnswers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("database"));
    if (exists) {
        QVERIFY(writeFile(path, bytes));
    }
    VexoCharSelectData data(path);
    QVERIFY(!data.ensureLoaded());
    QVERIFY(data.characterName(0x41).isNull());
    QVERIFY(data.aliasNames(0).isEmpty());
    QVERIFY(data.crossReferenceCodePoints(0x20).isEmpty());
    QVERIFY(data.ideographReadings(0x4E00).isEmpty());
    // Without a database the category comes from Qt's own Unicode data.
    QCOMPARE(data.generalCategory(0x41), QChar::Letter_Uppercase);
    QCOMPARE(data.generalCategory(0x378), QChar::Other_NotAssigned);
    // 0 is also the answer when no block is known, so a caller cannot tell it from the first
    // block.
    QCOMPARE(data.blockIndexOf(0x41), 0);
    QVERIFY(data.blockTitle(0).isEmpty());
    QVERIFY(data.blockCodePoints(0).isEmpty());
    QVERIFY(data.sectionTitles().isEmpty());
    // The title of section 0 does not come from the file and is there without one, although the
    // list of titles is empty.
    QCOMPARE(data.sectionTitle(0), QStringLiteral("All"));
    QVERIFY(data.sectionTitle(1).isEmpty());
    QCOMPARE(data.sectionIndexOfBlock(0), 0);
    QVERIFY(data.sectionBlockList(0).isEmpty());
    QVERIFY(data.searchCharacters(QStringLiteral("latin")).isEmpty());
    // Even a plain code, which needs no index to resolve, gives no result without a database.
    QVERIFY(data.searchCharacters(QStringLiteral("0041")).isEmpty());

    // Nothing is remembered about a failure: a usable file is read on the next call.
    QVERIFY(writeFile(path, smallDatabase(180, 0xEB00)));
    QVERIFY(data.ensureLoaded());
    QCOMPARE(data.characterName(0x41), QStringLiteral("LATIN CAPITAL LETTER A"));
}

// Bytes that end right before an inaccessible page: a read of even one byte past their end crashes,
// where a read past the end of a QByteArray would meet its allocation and go unnoticed.
class GuardedBytes
{
public:
    explicit GuardedBytes(qsizetype capacity)
        : m_page(sysconf(_SC_PAGESIZE))
    {
        // Rounds the capacity up to whole pages and adds one page as the guard. With pages of 4096
        // bytes, a capacity of 5000 gives 8192 + 4096 = 12288.
        m_size = (capacity + m_page - 1) / m_page * m_page + m_page;
        void *memory = mmap(nullptr, size_t(m_size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // The order matters: mprotect() is reached only with a valid mapping. It starts at the
        // last page, and so on a page boundary, as it requires.
        if (memory == MAP_FAILED || mprotect(static_cast<char *>(memory) + m_size - m_page, size_t(m_page), PROT_NONE) != 0) {
            qFatal("cannot map the guarded bytes");
        }
        m_memory = static_cast<char *>(memory);
    }
    ~GuardedBytes()
    {
        // The constructor ends the program when mapping fails, so there is always a mapping to
        // release here, guard page included.
        munmap(m_memory, size_t(m_size));
    }
    // A copy would unmap the same memory a second time.
    Q_DISABLE_COPY(GuardedBytes)

    // The first count bytes of data, ending at the guard page; not copied again by the QByteArray.
    QByteArray place(const QByteArray &data, qsizetype count)
    {
        // Puts the last byte directly before the guard page: with 8192 usable bytes and a count of
        // 100 the data starts at 8092. The count must not exceed the capacity given to the
        // constructor. Each call writes over the bytes of the one before, so an earlier result
        // must no longer be in use.
        char *start = m_memory + m_size - m_page - count;
        memcpy(start, data.constData(), size_t(count));
        return QByteArray::fromRawData(start, count);
    }

private:
    qsizetype m_page;
    qsizetype m_size = 0;
    char *m_memory = nullptr;
};

// The header of a cut-off file still promises all tables. Each table's last kilobyte is cut at every
// offset, and whatever the cut leaves of a record or a string is read: the records around the cut in
// each index, every block and section, and a few fixed characters.
void VexoCharSelectDataTest::truncatedFileReadsNothingPastItsEnd()
{
    GuardedBytes guarded(m_bytes.size());
    const auto readEverything = [this](VexoCharSelectData &data, qsizetype cut) {
        // Each cut keeps at least the 40 bytes of the header, so loading has to succeed; the
        // missing bytes show only in the lookups.
        QVERIFY(data.ensureLoaded());
        QList<uint> codePoints{0, 0x41, 0x20AC, 0x4E00, 0xFFFD, 0x1F600};
        // Header slot and record size of the three tables searched by key: names, details and
        // ideographs.
        const std::pair<int, int> indexes[] = {{1, 6}, {3, 27}, {9, 30}};
        for (const auto &[slot, recordSize] : indexes) {
            const qsizetype start = headerValue(m_bytes, slot);
            // No offset follows slot 9, so the last table ends with the file.
            const qsizetype end = slot == 9 ? m_bytes.size() : headerValue(m_bytes, slot + 1);
            if (cut >= start && cut < end + recordSize) {
                // Rounds the cut down to the start of the record it falls into. With a start of
                // 100, records of 27 bytes and a cut at 160 this gives 154, so the records at 127
                // and 154 are looked up: the last whole one and the damaged one.
                const qsizetype record = start + (cut - start) / recordSize * recordSize;
                for (const qsizetype at : {record - recordSize, record}) {
                    if (at >= start && at < end) {
                        // The key is read from the complete bytes, since the cut may have removed
                        // it from the copy.
                        codePoints.append(m_data->fromRecordKey(valueAt<quint16>(m_bytes, at)));
                    }
                }
            }
        }
        for (const uint c : std::as_const(codePoints)) {
            data.characterName(c);
            data.generalCategory(c);
            data.aliasNames(c);
            data.annotationNotes(c);
            data.approximateEquivalentTexts(c);
            data.equivalentTexts(c);
            data.crossReferenceCodePoints(c);
            data.ideographReadings(c);
            data.blockContaining(c);
        }
        data.sectionTitles();
        data.sectionBlockList(0);
        // The database has sections 1 to 14, so 15 also tries a number past the last.
        for (int section = 1; section <= 15; ++section) {
            data.sectionTitle(section);
        }
        for (const int block : {0, m_blockCount - 2, m_blockCount - 1}) {
            data.blockTitle(block);
            data.blockCodePoints(block);
            data.sectionIndexOfBlock(block);
        }
    };

    // The slot names the end of the region being cut. Slot 1 ends the name strings, which start
    // behind the header at byte 40; slot 10 stands for the end of the file.
    for (int slot = 1; slot <= 10; ++slot) {
        const qsizetype end = slot == 10 ? m_bytes.size() : headerValue(m_bytes, slot);
        // Limits each region to its last 1024 offsets, at most 10240 cuts in all; a shorter region
        // is cut from its beginning.
        const qsizetype begin = std::max<qsizetype>(slot == 1 ? 40 : headerValue(m_bytes, slot - 1), end - 1024);
        for (qsizetype cut = begin; cut < end; ++cut) {
            const auto data = VexoCharSelectData::fromBytes(guarded.place(m_bytes, cut));
            readEverything(*data, cut);
        }
    }
    // The index build reads whole records only, so a cut inside the last one of each index shows it.
    for (const qsizetype cut : {qsizetype(headerValue(m_bytes, 2)) - 3, qsizetype(headerValue(m_bytes, 4)) - 13}) {
        const auto data = VexoCharSelectData::fromBytes(guarded.place(m_bytes, cut));
        QVERIFY(data->ensureLoaded());
        data->searchCharacters(QStringLiteral("latin"));
    }
}

void VexoCharSelectDataTest::damagedCategoryFallsBackToQt_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("zero") << 0;
    // Stored values are the category plus 1 and Symbol_Other is the last category, so Symbol_Other
    // + 1 is the highest valid byte and this is the first beyond it.
    QTest::newRow("one past the last") << int(QChar::Symbol_Other) + 2;
    QTest::newRow("largest byte") << 255;
}

void VexoCharSelectDataTest::damagedCategoryFallsBackToQt()
{
    QFETCH(int, stored);
    QByteArray bytes = smallDatabase(180, 0xEB00);
    const qsizetype name = bytes.indexOf("LATIN CAPITAL LETTER A");
    // Must be greater than 0 and not just found, because the byte before the name is changed next.
    QVERIFY(name > 0);
    bytes[name - 1] = char(stored);
    const auto data = VexoCharSelectData::fromBytes(bytes);
    QCOMPARE(data->characterName(0x41), QStringLiteral("LATIN CAPITAL LETTER A"));
    // Qt gives the same category that the intact byte held, so the damage must not show in the
    // answer.
    QCOMPARE(data->generalCategory(0x41), QChar::Letter_Uppercase);
    QVERIFY(data->isPrintableCharacter(0x41));
}

void VexoCharSelectDataTest::annotationsOfKnownCharacters()
{
    QCOMPARE(m_data->aliasNames(0x21), (QStringList{QStringLiteral("factorial"), QStringLiteral("bang")}));
    QCOMPARE(m_data->annotationNotes(0x20),
             (QStringList{QStringLiteral("sometimes considered a control code"), QStringLiteral("other space characters: 2000-200A")}));
    // Equivalents are kept in the notation of the names list: hex codes, with a tag in angle
    // brackets for an approximate one. This one reads 1, fraction slash, 2.
    QCOMPARE(m_data->approximateEquivalentTexts(0xBD), QStringList{QStringLiteral("<fraction> 0031 2044 0032")});
    QCOMPARE(m_data->equivalentTexts(0xE9), QStringList{QStringLiteral("0065 0301")});
    QCOMPARE(m_data->equivalentTexts(0x2126), QStringList{QStringLiteral("03A9 greek capital letter omega")});
    QCOMPARE(m_data->annotationNotes(0xFFFE).size(), 1);
    QCOMPARE(m_data->crossReferenceCodePoints(0x1F603), QList<uint>{0x263A});
    QVERIFY(m_data->aliasNames(0x41).isEmpty());
    QVERIFY(m_data->aliasNames(0xE000).isEmpty());
    // Formal aliases and variation sequences are no annotations for people.
    QVERIFY(m_data->aliasNames(0x1A2).isEmpty());
    QVERIFY(m_data->annotationNotes(0x30).isEmpty());
    QVERIFY(m_data->equivalentTexts(0x30).isEmpty());
}

void VexoCharSelectDataTest::crossReferencesKeepTheirCodePoints()
{
    const QList<uint> space = m_data->crossReferenceCodePoints(0x20);
    QCOMPARE(space.first(), 0xA0u);
    // U+FEFF is stored under a remapped key.
    QCOMPARE(space.last(), 0xFEFFu);
    // U+1F12F does not fit into 16 bits and is stored as key 0xF12F, so it has to be mapped back.
    QVERIFY(m_data->crossReferenceCodePoints(0xA9).contains(0x1F12F));
    // References written as a bare code, without a name.
    const QList<uint> yen = m_data->crossReferenceCodePoints(0xA5);
    QVERIFY(yen.contains(0x5143));
    QVERIFY(yen.contains(0x5186));

    // U+002D refers to U+10191, which has no key: dropped, not cut down to U+0191.
    const QList<uint> hyphen = m_data->crossReferenceCodePoints(0x2D);
    QVERIFY(hyphen.contains(0x2212));
    QVERIFY(!hyphen.contains(0x191));
    QVERIFY(!hyphen.contains(0x10191));
}

void VexoCharSelectDataTest::notesOfHeadersStayWithHeaders()
{
    // The names list puts cross references to U+00E6 and friends under the header of the IPA
    // extensions, right after U+024F.
    QVERIFY(!m_data->crossReferenceCodePoints(0x24F).contains(0xE6));
    QVERIFY(m_data->annotationNotes(0x24F).isEmpty());
    // The header's own notice under the first heading of Basic Latin does not stick to U+0000.
    QVERIFY(m_data->annotationNotes(0).isEmpty());
}

void VexoCharSelectDataTest::ideographReadings()
{
    const QStringList readings = m_data->ideographReadings(0x4E00);
    // A character with readings gives all seven fields in a fixed order; one without any gives an
    // empty list.
    QCOMPARE(readings.size(), 7);
    QCOMPARE(readings.at(0), QStringLiteral("one; a, an; alone"));
    QCOMPARE(readings.at(1), QStringLiteral("jat1"));
    QCOMPARE(readings.at(2), QStringLiteral("y\u012B"));
    QCOMPARE(readings.at(3), QStringLiteral("*qit qit"));
    QCOMPARE(readings.at(4), QStringLiteral("IL"));
    QCOMPARE(readings.at(5), QStringLiteral("HITOTSU HITOTABI HAJIME"));
    QCOMPARE(readings.at(6), QStringLiteral("ICHI ITSU"));
    QVERIFY(m_data->ideographReadings(0x41).isEmpty());
    QVERIFY(m_data->ideographReadings(0x20000).isEmpty());

    int partial = 0;
    for (uint codePoint = 0x3400; codePoint <= 0x4DBF && !partial; ++codePoint) {
        const QStringList fields = m_data->ideographReadings(codePoint);
        // Looks for a full list in which at least one field is absent. isNull() is asked because a
        // comparison of QStrings treats null and empty as equal.
        if (fields.size() == 7 && std::any_of(fields.begin(), fields.end(), [](const QString &f) { return f.isNull(); })) {
            ++partial;
        }
    }
    QVERIFY2(partial, "absent readings are null strings");
}

void VexoCharSelectDataTest::hangulDecomposition_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QList<uint>>("jamo");

    QTest::newRow("ga") << 0xAC00u << QList<uint>{0x1100, 0x1161};
    QTest::newRow("gag") << 0xAC01u << QList<uint>{0x1100, 0x1161, 0x11A8};
    // 0xD7A3 - 0xAC00 = 11171 = 18 * 588 + 20 * 28 + 27, which gives 0x1100 + 18, 0x1161 + 20 and
    // 0x11A7 + 27. A remainder of 0 in the last place, as for U+AC00, means no third part.
    QTest::newRow("hih") << 0xD7A3u << QList<uint>{0x1112, 0x1175, 0x11C2};
    QTest::newRow("after the syllables") << 0xD7A4u << QList<uint>();
    QTest::newRow("before the syllables") << 0xABFFu << QList<uint>();
    QTest::newRow("jamo itself") << 0x1100u << QList<uint>();
}

void VexoCharSelectDataTest::hangulDecomposition()
{
    QFETCH(uint, codePoint);
    QFETCH(QList<uint>, jamo);
    QCOMPARE(VexoCharSelectData::hangulJamoDecomposition(codePoint), jamo);
}

void VexoCharSelectDataTest::categoriesAndPrintability()
{
    QCOMPARE(m_data->generalCategory(0x41), QChar::Letter_Uppercase);
    QCOMPARE(m_data->generalCategory(0x20), QChar::Separator_Space);
    QCOMPARE(m_data->generalCategory(0x1F600), QChar::Symbol_Other);
    QCOMPARE(m_data->generalCategory(0xFB00), QChar::Letter_Lowercase);
    QCOMPARE(m_data->generalCategory(0x378), QChar::Other_NotAssigned);
    // Between the range markers of the file Qt's own data answers.
    QCOMPARE(m_data->generalCategory(0x4E05), QChar::Letter_Other);
    QCOMPARE(m_data->generalCategory(0xE005), QChar::Other_PrivateUse);

    QCOMPARE(VexoCharSelectData::categoryLabel(QChar::Mark_NonSpacing), QStringLiteral("Mark, Non-Spacing"));
    QCOMPARE(VexoCharSelectData::categoryLabel(QChar::Letter_Uppercase), QStringLiteral("Letter, Uppercase"));
    QCOMPARE(VexoCharSelectData::categoryLabel(QChar::Symbol_Other), QStringLiteral("Symbol, Other"));
    // 30 is one past the last category value.
    QCOMPARE(VexoCharSelectData::categoryLabel(QChar::Category(30)), QStringLiteral("Unknown"));

    QVERIFY(m_data->isPrintableCharacter(0x41));
    QVERIFY(!m_data->isPrintableCharacter(0x7F));
    QVERIFY(!m_data->isPrintableCharacter(0x378));
    // The zero width space separates the two tests: it counts as printable, but there is nothing
    // to show, so isShowable() is the stricter one.
    QVERIFY(m_data->isPrintableCharacter(0x200B));
    QVERIFY(!m_data->isShowable(0x200B));
    QVERIFY(!m_data->isShowable(0xFDD0));
    QVERIFY(!m_data->isShowable(0xFE0F));
    QVERIFY(m_data->isShowable(0x1F600));
    QVERIFY(m_data->isCombiningCharacter(0x301));
    QVERIFY(m_data->isCombiningCharacter(0x20D0));
    QVERIFY(!m_data->isCombiningCharacter(0x41));
}

void VexoCharSelectDataTest::glyphHtml()
{
    QFont font;
    font.setFamily(QStringLiteral("Sans"));
    // The character is written as a decimal reference, 0x41 being 65.
    QCOMPARE(VexoCharSelectDetails::glyphHtml(0x41, font), QStringLiteral("<font size=\"+4\" face=\"Sans\">&#65;</font>"));
    QCOMPARE(VexoCharSelectDetails::glyphHtml(0x200B, font), QStringLiteral("<b>Non-printable</b>"));
    QCOMPARE(VexoCharSelectDetails::glyphHtml(0xFDD0, font), QStringLiteral("<b>Non-printable</b>"));
    // A combining mark needs a base letter to be seen, so it is also shown after the b in "abc";
    // 0x301 is 769.
    QVERIFY(VexoCharSelectDetails::glyphHtml(0x301, font).contains(QStringLiteral("(ab&#769;c)")));
    QCOMPARE(VexoCharSelectDetails::combiningGlyphHtml(0x301), QStringLiteral("&nbsp;&#769;&nbsp; (ab&#769;c)"));

    font.setFamily(QStringLiteral("Evil\" onmouseover=\"x<b>"));
    // The family name ends up inside an HTML attribute, so its quotes and angle brackets must be
    // escaped; a bare quote would end the attribute early.
    QCOMPARE(VexoCharSelectDetails::glyphHtml(0x41, font),
             QStringLiteral("<font size=\"+4\" face=\"Evil&quot; onmouseover=&quot;x&lt;b&gt;\">&#65;</font>"));
}

void VexoCharSelectDataTest::blocksFollowTheFile()
{
    QCOMPARE(m_data->blockTitle(0), QStringLiteral("Basic Latin"));
    QCOMPARE(m_data->blockCodePoints(0).size(), 128);
    QCOMPARE(m_data->blockCodePoints(0).last(), 0x7Fu);
    QVERIFY(m_data->blockCodePoints(-1).isEmpty());
    QVERIFY(m_data->blockCodePoints(m_blockCount).isEmpty());
    QVERIFY(m_data->blockTitle(-1).isEmpty());
    QVERIFY(m_data->blockTitle(m_blockCount).isEmpty());

    const QList<uint> last = m_data->blockCodePoints(m_blockCount - 1);
    // The last block is stored with keys 0xFB00 to 0xFBFF and must come back as code points of
    // plane 1.
    QCOMPARE(last.first(), 0x1FB00u);
    QCOMPARE(last.last(), 0x1FBFFu);
    QCOMPARE(last.size(), 0x100);

    const int privateUse = m_data->blockIndexOf(0xF000);
    QCOMPARE(m_data->blockTitle(privateUse), QStringLiteral("Private Use Area"));
    // The Unicode block starts at U+E000, but 0xE000 to 0xEFFF have no keys, so the list starts at
    // 0xF000.
    QCOMPARE(m_data->blockCodePoints(privateUse).first(), 0xF000u);
    QCOMPARE(m_data->blockCodePoints(privateUse).last(), 0xF8FFu);
    QCOMPARE(m_data->blockTitleOf(0x1F600), QStringLiteral("Emoticons"));
    QCOMPARE(m_data->blockTitleOf(0xFFFD), QStringLiteral("Specials"));
    // Without a key a code point counts to the first block.
    QCOMPARE(m_data->blockIndexOf(0x10000), 0);

    uint previous = 0;
    for (int block = 0; block < m_blockCount; ++block) {
        const QList<uint> codePoints = m_data->blockCodePoints(block);
        QVERIFY(!codePoints.isEmpty());
        // Blocks must ascend without overlapping, though gaps between them are allowed. The first
        // block has no predecessor to compare with.
        QVERIFY2(block == 0 || codePoints.first() > previous, qPrintable(m_data->blockTitle(block)));
        QCOMPARE(m_data->blockIndexOf(codePoints.first()), block);
        QCOMPARE(m_data->blockIndexOf(codePoints.last()), block);
        previous = codePoints.last();
    }
}

void VexoCharSelectDataTest::sectionsCoverEveryBlockOnce()
{
    const QStringList titles = m_data->sectionTitles();
    // "All" and the 14 sections of the file.
    QCOMPARE(titles.size(), 15);
    QCOMPARE(titles.first(), QStringLiteral("All"));
    QCOMPARE(titles.at(1), QStringLiteral("European Scripts"));
    QCOMPARE(titles.at(13), QStringLiteral("Combining Diacritics"));
    QCOMPARE(titles.last(), QStringLiteral("Other"));
    QCOMPARE(m_data->sectionTitle(1), QStringLiteral("European Scripts"));
    QCOMPARE(m_data->sectionTitle(14), QStringLiteral("Other"));
    QVERIFY(m_data->sectionTitle(15).isEmpty());
    QVERIFY(m_data->sectionTitle(-1).isEmpty());
    QCOMPARE(m_data->sectionTitleOf(0x301), QStringLiteral("Combining Diacritics"));
    QCOMPARE(m_data->sectionTitleOf(0x1F600), QStringLiteral("Symbols"));

    const QList<int> all = m_data->sectionBlockList(0);
    QCOMPARE(all.size(), m_blockCount);
    // The set drops duplicates, so an equal size proves that no block is listed twice.
    QCOMPARE(QSet<int>(all.begin(), all.end()).size(), m_blockCount);
    QCOMPARE(m_data->blockTitle(all.at(0)), QStringLiteral("Basic Latin"));
    QCOMPARE(m_data->blockTitle(all.at(1)), QStringLiteral("Latin-1 Supplement"));
    QCOMPARE(m_data->blockTitle(all.at(2)), QStringLiteral("Latin Extended-A"));
    // "All" follows the order of the sections, not of the code points; by code point, Latin
    // Extended-C would come much later.
    QCOMPARE(m_data->blockTitle(all.at(4)), QStringLiteral("Latin Extended-C"));
    QCOMPARE(m_data->sectionBlockList(-1), all);

    QList<int> concatenated;
    for (int section = 1; section < titles.size(); ++section) {
        const QList<int> blocks = m_data->sectionBlockList(section);
        QVERIFY2(!blocks.isEmpty(), qPrintable(titles.at(section)));
        for (const int block : blocks) {
            QCOMPARE(m_data->sectionIndexOfBlock(block), section);
        }
        concatenated += blocks;
    }
    // Section 0 is exactly the other sections joined in order, so no block is missing from them
    // either.
    QCOMPARE(concatenated, all);
    QVERIFY(m_data->sectionBlockList(15).isEmpty());
    QVERIFY(m_data->sectionBlockList(m_blockCount + 1).isEmpty());
    // A block number outside the table belongs to section 0, which stands for "All".
    QCOMPARE(m_data->sectionIndexOfBlock(m_blockCount), 0);
    QCOMPARE(m_data->sectionIndexOfBlock(-1), 0);
}

void VexoCharSelectDataTest::codeText_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("text");

    QTest::newRow("padded") << 0xE9u << 4 << QStringLiteral("U+") << 16 << QStringLiteral("U+00E9");
    // The width is a minimum: shorter values are padded with zeros and longer ones are not cut.
    QTest::newRow("five digits") << 0x1F600u << 4 << QStringLiteral("U+") << 16 << QStringLiteral("U+1F600");
    QTest::newRow("no prefix") << 0xabcu << 4 << QString() << 16 << QStringLiteral("0ABC");
    QTest::newRow("byte") << 7u << 2 << QStringLiteral("0x") << 16 << QStringLiteral("0x07");
    // 0xA9 is 169 = 2 * 64 + 5 * 8 + 1, hence 251.
    QTest::newRow("octal") << 0xA9u << 3 << QStringLiteral("\\") << 8 << QStringLiteral("\\251");
}

void VexoCharSelectDataTest::codeText()
{
    QFETCH(uint, value);
    QFETCH(int, width);
    QFETCH(QString, prefix);
    QFETCH(int, base);
    QFETCH(QString, text);
    QCOMPARE(VexoCharSelectData::codeText(value, width, prefix, base), text);
}

void VexoCharSelectDataTest::splitIntoWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty") << QString() << QStringList();
    // The plus sign counts as part of a word, so a code in this notation stays in one piece and
    // can be recognised as a code.
    QTest::newRow("code") << QStringLiteral("U+00E9") << QStringList{QStringLiteral("U+00E9")};
    QTest::newRow("hex") << QStringLiteral("0x41") << QStringList{QStringLiteral("0x41")};
    QTest::newRow("plus inside") << QStringLiteral("abc+d") << QStringList{QStringLiteral("abc+d")};
    // Neighbouring separators give no empty words, and the case of the letters is kept;
    // lower-casing is left to the caller.
    QTest::newRow("separators") << QStringLiteral(" LATIN-small,(a) ")
                                << QStringList{QStringLiteral("LATIN"), QStringLiteral("small"), QStringLiteral("a")};
    QTest::newRow("letters beyond ascii") << QStringLiteral("d\u00E9j\u00E0 vu") << QStringList{QStringLiteral("d\u00E9j\u00E0"), QStringLiteral("vu")};
}

void VexoCharSelectDataTest::splitIntoWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(VexoCharSelectSearchIndex::splitIntoWords(text), words);
}

void VexoCharSelectDataTest::germanTextsAgree()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
    // All German texts are collected while the translator is installed and compared after its
    // removal, when the same calls give the English texts again.
    QCoreApplication::installTranslator(&german);
    const QStringList titles = m_data->sectionTitles();
    const bool combining = m_data->isCombiningCharacter(0x301);
    const QString sectionOfMark = m_data->sectionTitleOf(0x301);
    const QString all = m_data->sectionTitle(0);
    const QString privateUse = m_data->characterName(0xE000);
    const QString category = VexoCharSelectData::categoryLabel(QChar::Letter_Uppercase);
    QStringList blocks;
    for (int block = 0; block < m_blockCount; ++block) {
        blocks.append(m_data->blockTitle(block));
    }
    QCoreApplication::removeTranslator(&german);
    QStringList untranslated;
    for (int block = 0; block < m_blockCount; ++block) {
        const QByteArray name = m_data->blockTitle(block).toUtf8();
        // The English block name is the key into the catalogue. A missing entry gives an empty
        // string, and collecting the names makes a failure list exactly the blocks without a
        // translation.
        if (german.translate("VexoCharSelectBlock", name.constData()).isEmpty()) {
            untranslated.append(QString::fromUtf8(name));
        }
    }

    QCOMPARE(titles.at(0), QStringLiteral("Alle"));
    QCOMPARE(titles.at(1), QStringLiteral("Europ\u00E4ische Schriften"));
    // Section names are translated under two markers; they must read the same in the combo box and
    // in the details, and the combining test compares one with the other.
    QCOMPARE(all, titles.at(0));
    QCOMPARE(sectionOfMark, titles.at(13));
    QVERIFY(combining);
    QCOMPARE(privateUse, QStringLiteral("<Privat genutzt>"));
    QCOMPARE(category, QStringLiteral("Buchstabe, Gro\u00DFbuchstabe"));
    // Every block name has its German one (some, such as Thaana, read the same).
    QCOMPARE(blocks.at(0), QStringLiteral("Basis-Lateinisch"));
    QCOMPARE(blocks.at(m_data->blockIndexOf(0x4E00)), QStringLiteral("Vereinheitlichte CJK-Ideogramme"));
    QCOMPARE(untranslated, QStringList());
}

// A code point matches when every wanted word is the beginning of at least one of its words. The
// hash has no defined order, so the result is sorted to the ascending order that the search uses
// for its index matches. An empty list of words would match everything; the caller therefore
// leaves the call out.
QList<uint> VexoCharSelectDataTest::bruteForceSearch(const QStringList &words) const
{
    QList<uint> found;
    for (auto it = m_words.cbegin(); it != m_words.cend(); ++it) {
        const bool all = std::all_of(words.begin(), words.end(), [&it](const QString &wanted) {
            return std::any_of(it.value().begin(), it.value().end(), [&wanted](const QString &word) { return word.startsWith(wanted); });
        });
        if (all) {
            found.append(it.key());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

void VexoCharSelectDataTest::searchMatchesBruteForce_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<uint>>("directHits");
    // The lower-case words whose prefix matches make up the rest of the answer; none: no rest.
    QTest::addColumn<QStringList>("indexWords");

    const auto words = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    QTest::newRow("empty") << QString() << QList<uint>() << QStringList();
    QTest::newRow("blank") << QStringLiteral("   ") << QList<uint>() << QStringList();
    QTest::newRow("punctuation only") << QStringLiteral("!!!") << QList<uint>() << QStringList();
    // A single character is searched by its code text, here "0061". That reads as hex 0x61 and
    // also as decimal 61, which is 0x3D, so there are two direct hits.
    QTest::newRow("one letter") << QStringLiteral("a") << QList<uint>{0x61, 0x3D} << words("0061");
    QTest::newRow("one punctuation mark") << QStringLiteral("!") << QList<uint>{0x21, 0x15} << words("0021");
    QTest::newRow("two letters") << QStringLiteral("ab") << QList<uint>() << words("ab");
    QTest::newRow("word") << QStringLiteral("grinning") << QList<uint>() << words("grinning");
    QTest::newRow("prefix") << QStringLiteral("grin") << QList<uint>() << words("grin");
    QTest::newRow("all words") << QStringLiteral("latin small a") << QList<uint>() << words("latin small a");
    QTest::newRow("case and spacing") << QStringLiteral("  LATIN\tSmall   a ") << QList<uint>() << words("latin small a");
    QTest::newRow("separators") << QStringLiteral("latin-small,a") << QList<uint>() << words("latin small a");
    QTest::newRow("repeated word") << QStringLiteral("latin latin") << QList<uint>() << words("latin");
    QTest::newRow("alias") << QStringLiteral("factorial") << QList<uint>() << words("factorial");
    QTest::newRow("no match") << QStringLiteral("qqqzzz latin") << QList<uint>() << words("qqqzzz latin");
    // Four digits without a letter are again read both ways: 0x1234, and decimal 1234 = 0x4D2. The
    // prefix is dropped before the index is asked.
    QTest::newRow("U+ code") << QStringLiteral("U+1234") << QList<uint>{0x1234, 0x4D2} << words("1234");
    QTest::newRow("u+ code lower case") << QStringLiteral("u+00e9") << QList<uint>{0xE9} << words("00e9");
    QTest::newRow("0x five digits") << QStringLiteral("0x1F600") << QList<uint>{0x1F600} << words("1f600");
    QTest::newRow("0X code") << QStringLiteral("0X00E9") << QList<uint>{0xE9} << words("00e9");
    QTest::newRow("bare hex") << QStringLiteral("0041") << QList<uint>{0x41, 0x29} << words("0041");
    QTest::newRow("hex spelling a word") << QStringLiteral("face") << QList<uint>{0xFACE} << words("face");
    // Three digits are taken as decimal only: 233 is 0xE9, and U+0233 is not a direct hit.
    QTest::newRow("decimal") << QStringLiteral("233") << QList<uint>{0xE9} << words("233");
    // 1114112 is 0x110000, the first number past the last code point.
    QTest::newRow("decimal out of range") << QStringLiteral("1114112") << QList<uint>() << words("1114112");
    // Five hex digits are the most that count as a code; with six the text remains an ordinary
    // word, prefix included.
    QTest::newRow("six hex digits") << QStringLiteral("U+01F600") << QList<uint>() << words("u+01f600");
    // The code alone gives the direct hit, while the index part still requires both words to
    // match.
    QTest::newRow("code and word") << QStringLiteral("U+00E9 latin") << QList<uint>{0xE9} << words("00e9 latin");
    QTest::newRow("two codes") << QStringLiteral("0041 0x0042") << QList<uint>{0x41, 0x29, 0x42, 0x2A} << words("0041 0042");
    QTest::newRow("single character") << QStringLiteral("\u00E9") << QList<uint>{0xE9} << words("00e9");
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600") << QList<uint>{0x1F600} << words("1f600");
    // Octal 303 and 251 are the bytes 0xC3 and 0xA9, the UTF-8 form of U+00E9, so the decoded text
    // is searched like the character itself.
    QTest::newRow("octal escapes") << QStringLiteral("\\303\\251") << QList<uint>{0xE9} << words("00e9");
    QTest::newRow("octal escapes of a word") << QStringLiteral("\\154\\141\\164\\151\\156") << QList<uint>() << words("latin");
    // A value past a byte is dropped and poisons the rest.
    QTest::newRow("octal value above a byte") << QStringLiteral("\\101\\777\\102") << QList<uint>{0x41, 0x29} << words("0041");
    QTest::newRow("octal value above a byte first") << QStringLiteral("\\777\\101") << QList<uint>() << QStringList();
}

void VexoCharSelectDataTest::searchMatchesBruteForce()
{
    QFETCH(QString, query);
    QFETCH(QList<uint>, directHits);
    QFETCH(QStringList, indexWords);

    // Direct hits come first, in the order of their codes in the query; index matches follow in
    // ascending order without repeating a direct hit.
    QList<uint> expected = directHits;
    if (!indexWords.isEmpty()) {
        for (const uint codePoint : bruteForceSearch(indexWords)) {
            if (!directHits.contains(codePoint)) {
                expected.append(codePoint);
            }
        }
    }
    QCOMPARE(m_data->searchCharacters(query), expected);
}

void VexoCharSelectDataTest::searchFindsReferrersByCode()
{
    // U+001A refers to U+FFFD and U+0020 to U+FEFF, both stored under remapped keys.
    const QList<uint> replacement = m_data->searchCharacters(QStringLiteral("fffd"));
    QCOMPARE(replacement.first(), 0xFFFDu);
    QVERIFY(replacement.contains(0x1A));
    QVERIFY(m_data->searchCharacters(QStringLiteral("feff")).contains(0x20));
    QVERIFY(m_data->searchCharacters(QStringLiteral("1f12f")).contains(0xA9));
    QVERIFY(m_data->searchCharacters(QStringLiteral("grinning face")).contains(0x1F600));
}

void VexoCharSelectDataTest::damagedIndexIsReplaced_data()
{
    QTest::addColumn<QByteArray>("index");
    const QByteArray built = VexoCharSelectSearchIndex::build(m_bytes);
    QByteArray otherDatabase = built;
    // The first byte belongs to the recorded database size, so the index no longer fits this
    // database.
    otherDatabase[0] = char(otherDatabase[0] + 1);
    QByteArray hugeCount = built;
    // Raises a count in the index header far beyond what the bytes that follow can hold.
    hugeCount[7] = char(0x7F);
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("of another database") << otherDatabase;
    QTest::newRow("count beyond its bytes") << hugeCount;
    QTest::newRow("cut off") << built.left(built.size() / 2);
}

// An index file the reader cannot use is replaced by one built from the database: the answers stay.
void VexoCharSelectDataTest::damagedIndexIsReplaced()
{
    QFETCH(QByteArray, index);
    QTemporaryDir dir;
    const QString indexPath = dir.filePath(QStringLiteral("index"));
    QVERIFY(writeFile(indexPath, index));
    VexoCharSelectData data(resourceName, indexPath);
    for (const QString &query : {QStringLiteral("latin small a"), QStringLiteral("grin"), QStringLiteral("fffd")}) {
        // The shared reader is the reference, so the check shows that the answers do not depend on
        // the state of the index file.
        QCOMPARE(data.searchCharacters(query), m_data->searchCharacters(query));
    }
}

void VexoCharSelectDataTest::searchTakesAnyText_data()
{
    QTest::addColumn<QString>("query");

    QString controls;
    for (ushort c = 0; c < 0x20; ++c) {
        controls.append(QChar(c));
    }
    QString manyWords;
    // Numbers in base 36 are all different words, in contrast to the row above it in the table
    // that repeats one word 5000 times.
    for (int i = 0; manyWords.size() < 10000; ++i) {
        manyWords += QString::number(i, 36) + QLatin1Char(' ');
    }
    QTest::newRow("10000 letters") << QString(10000, QLatin1Char('a'));
    QTest::newRow("5000 one-letter words") << QStringLiteral("a ").repeated(5000);
    QTest::newRow("10000 characters of distinct words") << manyWords;
    QTest::newRow("10000 backslashes") << QString(10000, QLatin1Char('\\'));
    // One escape with 9999 digits, whose value would not fit any integer type.
    QTest::newRow("10000 octal digits") << QStringLiteral("\\") + QString(9999, QLatin1Char('7'));
    QTest::newRow("control characters") << controls;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00));
    QTest::newRow("surrogates in words") << QStringLiteral("a") + QChar(0xDBFF) + QStringLiteral("b ") + QChar(0xDC00);
    // The bytes 0xFF, 0xFE and 0xC0, none of which can occur in valid UTF-8.
    QTest::newRow("invalid utf-8 escapes") << QStringLiteral("\\377\\376\\300");
    // 0xF0 and 0x9F begin a four-byte UTF-8 sequence that never ends.
    QTest::newRow("truncated utf-8 escape") << QStringLiteral("\\360\\237");
    QTest::newRow("escaped zero") << QStringLiteral("\\0\\0");
    QTest::newRow("noncharacters") << QStringLiteral("\uFFFE\uFFFF");
    QTest::newRow("only plus signs") << QStringLiteral("+++ ++");
}

void VexoCharSelectDataTest::searchTakesAnyText()
{
    QFETCH(QString, query);
    // No particular answer is expected; the search has to return, and what it returns has to lie
    // within the Unicode range.
    const QList<uint> found = m_data->searchCharacters(query);
    for (const uint codePoint : found) {
        QVERIFY(codePoint <= 0x10FFFF);
    }
}

VEXO_TEST_MAIN(VexoCharSelectDataTest)

#include "vexocharselectdatatest.moc"
