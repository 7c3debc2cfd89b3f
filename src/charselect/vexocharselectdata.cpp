#include "vexocharselectdata_p.h"

#include "vexocatalogueloader_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QRegularExpression>
#include <QtAlgorithms>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace
{
const char resourceName[] = ":/nuvo6/vexocharselect/vexocharselect-data";

// Header slots: byte offsets of the tables, counted from the start of the file.
enum HeaderSlot {
    NameIndexStart = 1,
    NameIndexEnd,
    DetailIndexStart,
    DetailIndexEnd,
    BlockTableStart,
    BlockTableEnd,
    SectionTableStart,
    SectionTableEnd,
    IdeographIndexStart,
};
constexpr int headerSize = 40;
constexpr int nameRecordSize = 6;
constexpr int detailRecordSize = 27;
constexpr int blockRecordSize = 4;
constexpr int sectionRecordSize = 4;
constexpr int ideographRecordSize = 30;
constexpr int ideographFieldCount = 7;
constexpr quint16 noKey = 0xFFFF;

// The lists of a detail record, by the position of their offset within the record.
enum DetailList {
    Aliases = 2,
    Notes = 7,
    ApproximateEquivalents = 12,
    Equivalents = 17,
    SeeAlso = 22,
};

// The block count tells how the file maps code points to keys: an old file has the plane below U+FFFF
// only; a newer one gives U+F000..U+FFFF and U+1F000..U+1FFFF the keys of U+E000..U+FFFF.
enum KeyScheme {
    PlainKeys = -1,
    RemappedKeys = 0,
    UnknownKeys = 1,
};

// Little-endian reads from the raw bytes. Offsets come from the file; a read past its end gives 0, so
// a damaged file gives wrong answers, never a read outside the data.
template<typename T>
T readLittleEndian(const QByteArray &data, qsizetype offset)
{
    if (offset < 0 || offset > data.size() - qsizetype(sizeof(T))) {
        return 0;
    }
    return qFromLittleEndian<T>(data.constData() + offset);
}

quint8 u8(const QByteArray &data, qsizetype offset)
{
    return readLittleEndian<quint8>(data, offset);
}

quint16 u16(const QByteArray &data, qsizetype offset)
{
    return readLittleEndian<quint16>(data, offset);
}

quint32 u32(const QByteArray &data, qsizetype offset)
{
    return readLittleEndian<quint32>(data, offset);
}

quint32 header(const QByteArray &data, HeaderSlot slot)
{
    return u32(data, 4 * slot);
}

// The zero-terminated string at offset, without its terminator. The data need not end in a zero (it is
// read in place), so a string cut off by the end of the data ends there.
QByteArrayView stringAt(const QByteArray &data, qsizetype offset)
{
    if (offset < 0 || offset >= data.size()) {
        return {};
    }
    const char *text = data.constData() + offset;
    return QByteArrayView(text, qstrnlen(text, size_t(data.size() - offset)));
}

// Where a table ends as far as the data holds it: a damaged header may promise more, and walking the
// promise record by record would take minutes.
qsizetype tableEnd(const QByteArray &data, HeaderSlot slot)
{
    return std::min<qsizetype>(header(data, slot), data.size());
}

KeyScheme keySchemeOf(const QByteArray &data)
{
    const int blocks = int((header(data, BlockTableEnd) - header(data, BlockTableStart)) / blockRecordSize);
    if (blocks <= 167) {
        return PlainKeys;
    }
    if (blocks >= 174 && blocks <= 180) {
        return RemappedKeys;
    }
    return UnknownKeys;
}

uint codePointOfKey(quint16 key, KeyScheme scheme)
{
    if (scheme != RemappedKeys) {
        return key;
    }
    if (key >= 0xF000) {
        return key + 0x10000u;
    }
    if (key >= 0xE000) {
        return key + 0x1000u;
    }
    return key;
}

quint16 keyOfCodePoint(uint codePoint, KeyScheme scheme)
{
    uint key = codePoint;
    if (scheme == RemappedKeys) {
        if (codePoint >= 0xE000 && codePoint <= 0xEFFF) {
            return noKey;
        }
        if (codePoint >= 0xF000 && codePoint <= 0xFFFF) {
            key = codePoint - 0x1000;
        } else if (codePoint >= 0x1F000 && codePoint <= 0x1FFFF) {
            key = codePoint - 0x10000;
        } else if (codePoint > 0xFFFF) {
            return noKey;
        }
    } else if (codePoint >= 0xFFFF) {
        return noKey;
    }
    return quint16(key);
}

// Offset of the record with the given key in a table of fixed-size records sorted by a leading
// 16-bit key, or -1.
qsizetype findRecord(const QByteArray &data, quint32 start, quint32 end, int recordSize, quint16 key)
{
    qsizetype low = 0;
    qsizetype high = qsizetype(end - start) / recordSize - 1;
    while (high >= low) {
        const qsizetype middle = (low + high) / 2;
        const qsizetype offset = start + middle * recordSize;
        const quint16 found = u16(data, offset);
        if (found < key) {
            low = middle + 1;
        } else if (found > key) {
            high = middle - 1;
        } else {
            return offset;
        }
    }
    return -1;
}

// The string that follows `skip` zero-terminated strings from offset on.
QByteArrayView nthString(const QByteArray &data, qsizetype offset, int skip)
{
    for (int i = 0; i < skip && offset < data.size(); ++i) {
        offset += stringAt(data, offset).size() + 1;
    }
    return stringAt(data, offset);
}

// The translation of a text of the file; the translator needs it zero-terminated.
QString translatedText(QByteArrayView text, const char *disambiguation)
{
    return QCoreApplication::translate("VexoCharSelectData", text.toByteArray().constData(), disambiguation);
}

QStringList stringList(const QByteArray &data, qsizetype offset, int count)
{
    QStringList strings;
    strings.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QByteArrayView text = stringAt(data, offset);
        strings.append(QString::fromUtf8(text));
        offset += text.size() + 1;
    }
    return strings;
}

// The names and annotations are in the file; this list only lets lupdate see the texts that the
// reader translates with the markers below.
[[maybe_unused]] const struct {
    const char *source;
    const char *comment;
} sectionNameTexts[] = {
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "All", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "European Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "African Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Middle Eastern Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Central Asian Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "South Asian Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Southeast Asian Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Indonesia and Oceania Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "East Asian Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "American Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Symbols", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Mathematical Symbols", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Phonetic Symbols", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Combining Diacritics", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Other", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "All", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "European Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "African Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Middle Eastern Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Central Asian Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "South Asian Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Southeast Asian Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Indonesia and Oceania Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "East Asian Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "American Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Symbols", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Mathematical Symbols", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Phonetic Symbols", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Combining Diacritics", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Other", "VexoCharselect unicode section name"),
};

const char *const categoryLabels[] = {
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Mark, Non-Spacing"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Mark, Spacing Combining"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Mark, Enclosing"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Number, Decimal Digit"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Number, Letter"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Number, Other"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Separator, Space"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Separator, Line"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Separator, Paragraph"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Control"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Format"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Surrogate"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Private Use"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Not Assigned"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Uppercase"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Lowercase"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Titlecase"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Modifier"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Other"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Connector"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Dash"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Open"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Close"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Initial Quote"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Final Quote"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Other"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Symbol, Math"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Symbol, Currency"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Symbol, Modifier"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Symbol, Other"),
};
static_assert(std::size(categoryLabels) == QChar::Symbol_Other + 1, "one label per QChar::Category");

// Short names of the conjoining jamo, from which Hangul syllable names are composed.
const char *const jamoLeading[] = {"G", "GG", "N", "D", "DD", "R", "M", "B", "BB", "S",
                                   "SS", "", "J", "JJ", "C", "K", "T", "P", "H"};
const char *const jamoVowel[] = {"A", "AE", "YA", "YAE", "EO", "E", "YEO", "YE", "O", "WA", "WAE",
                                 "OE", "YO", "U", "WEO", "WE", "WI", "YU", "EU", "YI", "I"};
const char *const jamoTrailing[] = {"", "G", "GG", "GS", "N", "NJ", "NH", "D", "L", "LG",
                                    "LM", "LB", "LS", "LT", "LP", "LH", "M", "B", "BS", "S",
                                    "SS", "NG", "J", "C", "K", "T", "P", "H"};
constexpr uint hangulFirst = 0xAC00;
constexpr uint hangulCount = 11172;
constexpr uint hangulVowelTimesTrailing = 588;
constexpr uint hangulTrailingCount = 28;
static_assert(std::size(jamoLeading) * hangulVowelTimesTrailing == hangulCount, "19 leading jamo");
static_assert(std::size(jamoVowel) * hangulTrailingCount == hangulVowelTimesTrailing, "21 vowels");
static_assert(std::size(jamoTrailing) == hangulTrailingCount, "28 trailing jamo");

// The index build runs in the global thread pool on its own shared copy of the bytes, so nothing it
// touches is ever written while it runs.
// One bit per record key.
class KeySet
{
public:
    void set(quint16 key)
    {
        m_words[key / 64] |= quint64(1) << (key % 64);
    }

    void intersect(const KeySet &other)
    {
        for (std::size_t i = 0; i < m_words.size(); ++i) {
            m_words[i] &= other.m_words[i];
        }
    }

    bool isEmpty() const
    {
        return std::all_of(m_words.begin(), m_words.end(), [](quint64 word) { return word == 0; });
    }

    // Calls f with every key in the set, ascending.
    template<typename F>
    void forEach(F f) const
    {
        for (std::size_t i = 0; i < m_words.size(); ++i) {
            for (quint64 word = m_words[i]; word; word &= word - 1) {
                f(quint16(i * 64 + qCountTrailingZeroBits(word)));
            }
        }
    }

private:
    std::array<quint64, 0x10000 / 64> m_words{};
};
}

class VexoCharSelectDataPrivate
{
public:
    bool loaded() const
    {
        return !data.isEmpty();
    }

    quint16 key(uint codePoint) const
    {
        return keyOfCodePoint(codePoint, keyScheme);
    }

    qsizetype findDetailRecord(uint codePoint);
    QStringList detailStrings(uint codePoint, DetailList list);
    const VexoCharSelectSearchIndex &searchIndex();
    void prefixMatches(const QString &word, KeySet *keys);

    QString fileName;
    // Set instead of a file name: the bytes to read, as they are.
    std::optional<QByteArray> given;
    QByteArray data;
    std::optional<VexoCharSelectSearchIndex> index;
    KeyScheme keyScheme = PlainKeys;
    // The selector asks for all lists of one character in a row, so the last lookup is kept.
    std::optional<quint16> memoKey;
    qsizetype memoOffset = -1;
};

qsizetype VexoCharSelectDataPrivate::findDetailRecord(uint codePoint)
{
    const quint16 wanted = key(codePoint);
    if (wanted == noKey) {
        return -1;
    }
    if (memoKey == wanted) {
        return memoOffset;
    }
    memoKey = wanted;
    memoOffset = findRecord(data, header(data, DetailIndexStart), header(data, DetailIndexEnd), detailRecordSize, wanted);
    return memoOffset;
}

QStringList VexoCharSelectDataPrivate::detailStrings(uint codePoint, DetailList list)
{
    const qsizetype record = findDetailRecord(codePoint);
    if (record < 0) {
        return {};
    }
    const int count = u8(data, record + list + 4);
    return count ? stringList(data, u32(data, record + list), count) : QStringList();
}

const VexoCharSelectSearchIndex &VexoCharSelectDataPrivate::searchIndex()
{
    if (!index) {
        index = VexoCharSelectData::buildSearchIndex(data);
    }
    return *index;
}

// Marks the keys of every word that starts with the given lower-case word.
void VexoCharSelectDataPrivate::prefixMatches(const QString &word, KeySet *keys)
{
    const VexoCharSelectSearchIndex &words = searchIndex();
    for (int i = words.lowerBound(word); i < words.wordCount() && words.word(i).startsWith(word); ++i) {
        for (const quint16 *key = words.keysBegin(i), *end = words.keysEnd(i); key != end; ++key) {
            keys->set(*key);
        }
    }
}

void VexoCharSelectSearchIndex::Builder::add(const QString &word, quint16 key)
{
    m_lists[word].append(key);
}

VexoCharSelectSearchIndex VexoCharSelectSearchIndex::Builder::finish()
{
    QStringList words = m_lists.keys();
    std::sort(words.begin(), words.end());

    VexoCharSelectSearchIndex index;
    qsizetype characters = 0;
    qsizetype keys = 0;
    for (const QString &word : std::as_const(words)) {
        characters += word.size();
        keys += m_lists.value(word).size();
    }
    index.m_words.reserve(characters);
    index.m_wordStarts.reserve(words.size() + 1);
    index.m_keyStarts.reserve(words.size() + 1);
    index.m_keys.reserve(keys);
    for (const QString &word : std::as_const(words)) {
        index.m_wordStarts.append(quint32(index.m_words.size()));
        index.m_keyStarts.append(quint32(index.m_keys.size()));
        index.m_words.append(word);
        index.m_keys.append(m_lists.value(word));
    }
    index.m_wordStarts.append(quint32(index.m_words.size()));
    index.m_keyStarts.append(quint32(index.m_keys.size()));
    m_lists.clear();
    return index;
}

int VexoCharSelectSearchIndex::wordCount() const
{
    return m_wordStarts.isEmpty() ? 0 : int(m_wordStarts.size()) - 1;
}

QStringView VexoCharSelectSearchIndex::word(int index) const
{
    return QStringView(m_words).mid(m_wordStarts.at(index), m_wordStarts.at(index + 1) - m_wordStarts.at(index));
}

const quint16 *VexoCharSelectSearchIndex::keysBegin(int index) const
{
    return m_keys.constData() + m_keyStarts.at(index);
}

const quint16 *VexoCharSelectSearchIndex::keysEnd(int index) const
{
    return m_keys.constData() + m_keyStarts.at(index + 1);
}

int VexoCharSelectSearchIndex::lowerBound(QStringView prefix) const
{
    int low = 0;
    int high = wordCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (word(middle).compare(prefix) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

qsizetype VexoCharSelectSearchIndex::memoryUsage() const
{
    return m_words.capacity() * qsizetype(sizeof(QChar)) + m_wordStarts.capacity() * qsizetype(sizeof(quint32))
        + m_keyStarts.capacity() * qsizetype(sizeof(quint32)) + m_keys.capacity() * qsizetype(sizeof(quint16));
}

/*!
 * The reader of a character database file. The library's one reader, over the built-in resource, is
 * instance(); other objects exist only where a test needs a database of its own. Nothing is read
 * before the first call that needs the data.
 */
VexoCharSelectData::VexoCharSelectData(const QString &fileName)
    : d(new VexoCharSelectDataPrivate)
{
    d->fileName = fileName;
}

/*!
 * A reader of the given bytes, read as they are (a QByteArray::fromRawData() is not copied); for tests
 * and the fuzzer, which hand it damaged databases.
 */
std::unique_ptr<VexoCharSelectData> VexoCharSelectData::fromBytes(const QByteArray &database)
{
    std::unique_ptr<VexoCharSelectData> data(new VexoCharSelectData(QString()));
    data->d->given = database;
    return data;
}

VexoCharSelectData::~VexoCharSelectData() = default;

VexoCharSelectData *VexoCharSelectData::instance()
{
    static VexoCharSelectData data(QString::fromLatin1(resourceName));
    return &data;
}

/*!
 * Reads the database on first use. A file
 * that is missing, too short or has a block count the reader does not know leaves the reader empty,
 * so every answer is the empty one; the next call tries again.
 */
bool VexoCharSelectData::ensureLoaded()
{
    if (d->loaded()) {
        return true;
    }
    if (d->given) {
        d->data = *d->given;
    } else {
        vexoInitResources();
        QFile file(d->fileName);
        if (file.open(QIODevice::ReadOnly)) {
            d->data = file.readAll();
        }
    }
    if (d->data.size() < headerSize) {
        d->data.clear();
        return false;
    }
    d->keyScheme = keySchemeOf(d->data);
    if (d->keyScheme == UnknownKeys) {
        d->data.clear();
        d->keyScheme = PlainKeys;
        return false;
    }
    d->memoKey.reset();
    d->index.reset();
    return true;
}

quint16 VexoCharSelectData::toRecordKey(uint codePoint)
{
    ensureLoaded();
    return d->key(codePoint);
}

uint VexoCharSelectData::fromRecordKey(quint16 key)
{
    ensureLoaded();
    return codePointOfKey(key, d->keyScheme);
}

QString VexoCharSelectData::codeText(uint value, int width, const QString &prefix, int base)
{
    return prefix + QString::number(value, base).toUpper().rightJustified(width, QLatin1Char('0'));
}

/*!
 * The name of a character: from the file, or composed for the ranges the file lists only by their
 * ends (ideographs, Hangul syllables) and for those it has no names for. A null string when the
 * database cannot be read.
 */
QString VexoCharSelectData::characterName(uint c)
{
    if (!ensureLoaded()) {
        return QString();
    }
    if ((c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF)) {
        return QCoreApplication::translate("VexoCharSelectData", "<noncharacter>");
    }
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x20000 && c <= 0x2F7FF)) {
        return QLatin1String("CJK UNIFIED IDEOGRAPH-") + codeText(c, 4, QString(), 16);
    }
    if (c >= 0xAC00 && c <= 0xD7AF) {
        const uint s = c - hangulFirst;
        if (s >= hangulCount) {
            return QString();
        }
        return QLatin1String("HANGUL SYLLABLE ") + QLatin1String(jamoLeading[s / hangulVowelTimesTrailing])
            + QLatin1String(jamoVowel[(s % hangulVowelTimesTrailing) / hangulTrailingCount])
            + QLatin1String(jamoTrailing[s % hangulTrailingCount]);
    }
    if (c >= 0xD800 && c <= 0xDB7F) {
        return QCoreApplication::translate("VexoCharSelectData", "<Non Private Use High Surrogate>");
    }
    if (c >= 0xDB80 && c <= 0xDBFF) {
        return QCoreApplication::translate("VexoCharSelectData", "<Private Use High Surrogate>");
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        return QCoreApplication::translate("VexoCharSelectData", "<Low Surrogate>");
    }
    if (c >= 0xF0000 || (c >= 0xE000 && c <= 0xF8FF)) {
        return QCoreApplication::translate("VexoCharSelectData", "<Private Use>");
    }
    if ((c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FFFF)) {
        return QLatin1String("CJK COMPATIBILITY IDEOGRAPH-") + codeText(c, 4, QString(), 16);
    }
    const quint16 key = d->key(c);
    if (key == noKey) {
        return QLatin1String("NON-BMP-CHARACTER-") + codeText(c, 4, QString(), 16);
    }
    const qsizetype record = findRecord(d->data, header(d->data, NameIndexStart), header(d->data, NameIndexEnd), nameRecordSize, key);
    if (record < 0) {
        return QCoreApplication::translate("VexoCharSelectData", "<not assigned>");
    }
    return QString::fromUtf8(stringAt(d->data, qsizetype(u32(d->data, record + 2)) + 1));
}

QStringList VexoCharSelectData::aliasNames(uint codePoint)
{
    return ensureLoaded() ? d->detailStrings(codePoint, Aliases) : QStringList();
}

QStringList VexoCharSelectData::annotationNotes(uint codePoint)
{
    return ensureLoaded() ? d->detailStrings(codePoint, Notes) : QStringList();
}

QStringList VexoCharSelectData::approximateEquivalentTexts(uint codePoint)
{
    return ensureLoaded() ? d->detailStrings(codePoint, ApproximateEquivalents) : QStringList();
}

QStringList VexoCharSelectData::equivalentTexts(uint codePoint)
{
    return ensureLoaded() ? d->detailStrings(codePoint, Equivalents) : QStringList();
}

QList<uint> VexoCharSelectData::crossReferenceCodePoints(uint codePoint)
{
    if (!ensureLoaded()) {
        return {};
    }
    const qsizetype record = d->findDetailRecord(codePoint);
    if (record < 0) {
        return {};
    }
    const int count = u8(d->data, record + SeeAlso + 4);
    const quint32 offset = u32(d->data, record + SeeAlso);
    QList<uint> codePoints;
    codePoints.reserve(count);
    for (int i = 0; i < count; ++i) {
        codePoints.append(codePointOfKey(u16(d->data, offset + 2 * i), d->keyScheme));
    }
    return codePoints;
}

QList<uint> VexoCharSelectData::hangulJamoDecomposition(uint codePoint)
{
    const uint s = codePoint - hangulFirst;
    if (s >= hangulCount) {
        return {};
    }
    QList<uint> jamo{0x1100 + s / hangulVowelTimesTrailing, 0x1161 + (s % hangulVowelTimesTrailing) / hangulTrailingCount};
    if (s % hangulTrailingCount) {
        jamo.append(0x11A7 + s % hangulTrailingCount);
    }
    return jamo;
}

/*!
 * The Unihan readings of an ideograph in the order definition, Cantonese, Mandarin, Tang, Korean,
 * Japanese Kun, Japanese On, with a null string for each one it lacks; an empty list for characters
 * the database has no readings for.
 */
QStringList VexoCharSelectData::ideographReadings(uint codePoint)
{
    if (!ensureLoaded()) {
        return {};
    }
    const quint16 key = d->key(codePoint);
    if (key == noKey) {
        return {};
    }
    const qsizetype record = findRecord(d->data, header(d->data, IdeographIndexStart), quint32(d->data.size()), ideographRecordSize, key);
    if (record < 0) {
        return {};
    }
    QStringList readings;
    readings.reserve(ideographFieldCount);
    for (int field = 0; field < ideographFieldCount; ++field) {
        const quint32 offset = u32(d->data, record + 2 + 4 * field);
        readings.append(offset ? QString::fromUtf8(stringAt(d->data, offset)) : QString());
    }
    return readings;
}

QChar::Category VexoCharSelectData::generalCategory(uint codePoint)
{
    const quint16 key = ensureLoaded() ? d->key(codePoint) : noKey;
    if (key != noKey) {
        const qsizetype record = findRecord(d->data, header(d->data, NameIndexStart), header(d->data, NameIndexEnd), nameRecordSize, key);
        if (record >= 0) {
            return QChar::Category(u8(d->data, u32(d->data, record + 2)) - 1);
        }
    }
    return QChar::category(char32_t(codePoint));
}

QString VexoCharSelectData::categoryLabel(QChar::Category category)
{
    if (category < 0 || category >= int(std::size(categoryLabels))) {
        return QCoreApplication::translate("VexoCharSelectData", "Unknown");
    }
    return QCoreApplication::translate("VexoCharSelectData", categoryLabels[category]);
}

bool VexoCharSelectData::isPrintableCharacter(uint codePoint)
{
    const QChar::Category category = generalCategory(codePoint);
    return category != QChar::Other_Control && category != QChar::Other_NotAssigned;
}

bool VexoCharSelectData::isShowable(uint codePoint)
{
    return codePoint != 0xFDD0 && codePoint != 0xFDD1 && !isDefaultIgnorable(codePoint) && isPrintableCharacter(codePoint);
}

bool VexoCharSelectData::isCombiningCharacter(uint codePoint)
{
    return sectionTitleOf(codePoint) == QCoreApplication::translate("VexoCharSelectData", "Combining Diacritics", "VexoCharSelect section name");
}

bool VexoCharSelectData::isDefaultIgnorable(uint c)
{
    return c == 0x00AD || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5
        || (c >= 0x180B && c <= 0x180D) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
        || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8);
}

/*!
 * The number of the block that holds the code point; a code point between two blocks counts to the
 * next one. 0 when the database cannot be read or the code point has no key.
 */
int VexoCharSelectData::blockIndexOf(uint codePoint)
{
    if (!ensureLoaded()) {
        return 0;
    }
    const quint16 key = d->key(codePoint);
    if (key == noKey) {
        return 0;
    }
    const quint32 start = header(d->data, BlockTableStart);
    const int count = int((header(d->data, BlockTableEnd) - start) / blockRecordSize);
    for (int block = 0; block < count; ++block) {
        if (u16(d->data, start + block * blockRecordSize + 2) >= key) {
            return block;
        }
    }
    return count - 1;
}

/*!
 * The number of the block that holds the code point, or -1 when none does (a code point without a
 * key, one between two blocks, or a database that cannot be read).
 */
int VexoCharSelectData::blockContaining(uint codePoint)
{
    if (!ensureLoaded()) {
        return -1;
    }
    const quint16 key = d->key(codePoint);
    if (key == noKey) {
        return -1;
    }
    const int block = blockIndexOf(codePoint);
    const qsizetype record = header(d->data, BlockTableStart) + qsizetype(block) * blockRecordSize;
    if (record + blockRecordSize > header(d->data, BlockTableEnd) || u16(d->data, record) > key || u16(d->data, record + 2) < key) {
        return -1;
    }
    return block;
}

QString VexoCharSelectData::blockTitle(int block)
{
    if (!ensureLoaded()) {
        return QString();
    }
    const int count = int((header(d->data, BlockTableEnd) - header(d->data, BlockTableStart)) / blockRecordSize);
    if (block < 0 || block >= count) {
        return QString();
    }
    return translatedText(nthString(d->data, header(d->data, DetailIndexEnd), block), "VexoCharselect unicode block name");
}

QString VexoCharSelectData::blockTitleOf(uint codePoint)
{
    return blockTitle(blockIndexOf(codePoint));
}

QList<uint> VexoCharSelectData::blockCodePoints(int block)
{
    if (!ensureLoaded()) {
        return {};
    }
    const quint32 start = header(d->data, BlockTableStart);
    const int count = int((header(d->data, BlockTableEnd) - start) / blockRecordSize);
    if (block < 0 || block >= count) {
        return {};
    }
    const uint first = u16(d->data, start + block * blockRecordSize);
    const uint last = std::max(first, uint(u16(d->data, start + block * blockRecordSize + 2)));
    QList<uint> codePoints;
    codePoints.reserve(last - first + 1);
    for (uint key = first; key <= last; ++key) {
        codePoints.append(codePointOfKey(quint16(key), d->keyScheme));
    }
    return codePoints;
}

QStringList VexoCharSelectData::sectionTitles()
{
    if (!ensureLoaded()) {
        return {};
    }
    QStringList titles{QCoreApplication::translate("VexoCharSelectData", "All", "VexoCharSelect section name")};
    const qsizetype end = tableEnd(d->data, SectionTableStart);
    for (qsizetype offset = header(d->data, BlockTableEnd); offset < end;) {
        const QByteArrayView name = stringAt(d->data, offset);
        titles.append(translatedText(name, "VexoCharSelect section name"));
        offset += name.size() + 1;
    }
    return titles;
}

int VexoCharSelectData::sectionIndexOfBlock(int block)
{
    if (!ensureLoaded()) {
        return 0;
    }
    const qsizetype end = tableEnd(d->data, SectionTableEnd);
    for (qsizetype offset = header(d->data, SectionTableStart); offset + sectionRecordSize <= end; offset += sectionRecordSize) {
        if (u16(d->data, offset + 2) == block) {
            return u16(d->data, offset) + 1;
        }
    }
    return 0;
}

QString VexoCharSelectData::sectionTitle(int section)
{
    if (section == 0) {
        return QCoreApplication::translate("VexoCharSelectData", "All", "VexoCharselect unicode section name");
    }
    if (!ensureLoaded() || section < 0) {
        return QString();
    }
    const qsizetype end = tableEnd(d->data, SectionTableStart);
    qsizetype offset = header(d->data, BlockTableEnd);
    for (int skip = 1; skip < section && offset < end; ++skip) {
        offset += stringAt(d->data, offset).size() + 1;
    }
    if (offset >= end) {
        return QString();
    }
    return translatedText(stringAt(d->data, offset), "VexoCharselect unicode section name");
}

QString VexoCharSelectData::sectionTitleOf(uint codePoint)
{
    return sectionTitle(sectionIndexOfBlock(blockIndexOf(codePoint)));
}

/*!
 * The blocks of a section in display order; for 0 ("All") every block, grouped by section.
 */
QList<int> VexoCharSelectData::sectionBlockList(int section)
{
    if (!ensureLoaded()) {
        return {};
    }
    const qsizetype start = header(d->data, SectionTableStart);
    const qsizetype end = tableEnd(d->data, SectionTableEnd);
    if (section > (end - start) / sectionRecordSize) {
        return {};
    }
    QList<int> blocks;
    for (qsizetype offset = start; offset + sectionRecordSize <= end; offset += sectionRecordSize) {
        if (section <= 0 || u16(d->data, offset) + 1 == section) {
            blocks.append(u16(d->data, offset + 2));
        }
    }
    return blocks;
}

/*!
 * Rich text showing the character large in the given font; combining marks are shown on their own and
 * between letters, characters that show nothing as a bold note.
 */
QString VexoCharSelectData::glyphHtml(uint codePoint, const QFont &font)
{
    if (!isShowable(codePoint)) {
        return QLatin1String("<b>") + QCoreApplication::translate("VexoCharSelectData", "Non-printable") + QLatin1String("</b>");
    }
    const QString glyph = isCombiningCharacter(codePoint) ? combiningGlyphHtml(codePoint)
                                                          : QLatin1String("&#") + QString::number(codePoint) + QLatin1Char(';');
    return QLatin1String("<font size=\"+4\" face=\"") + font.family().toHtmlEscaped() + QLatin1String("\">") + glyph
        + QLatin1String("</font>");
}

QString VexoCharSelectData::combiningGlyphHtml(uint codePoint)
{
    const QString entity = QLatin1String("&#") + QString::number(codePoint) + QLatin1Char(';');
    return QLatin1String("&nbsp;") + entity + QLatin1String("&nbsp; (ab") + entity + QLatin1String("c)");
}

/*!
 * Finds characters by a query: code points written as U+XXXX, 0xXXXX, bare hexadecimal or decimal come
 * first, in query order, then every character with a name or annotation word starting with each word
 * of the query, by code point. A single character is looked up by its code; a run of C octal escapes
 * ("\303\251") is decoded as UTF-8 first.
 * Takes any text; an empty answer when the database cannot be read.
 */
QList<uint> VexoCharSelectData::searchCharacters(const QString &query)
{
    if (!d->loaded()) {
        return {};
    }
    QString text = query.size() >= 2 ? query.simplified() : query;

    static const QRegularExpression octalEscapes(QStringLiteral("^\\\\[0-7][0-7\\\\]*$"));
    if (octalEscapes.match(text).hasMatch()) {
        QByteArray bytes;
        int value = -1;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const QChar c = i < text.size() ? text.at(i) : QChar();
            if (c >= QLatin1Char('0') && c <= QLatin1Char('7')) {
                // Long digit runs only have to stay out of the byte range, not count exactly.
                value = std::min(value * 8 + (c.unicode() - '0'), 0x10000);
            } else if (value == -1) {
                value = 0;
            } else if (value >= 0 && value <= 255) {
                bytes.append(char(value));
                value = 0;
            }
        }
        text = QString::fromUtf8(bytes);
    }

    QStringList words;
    const QList<uint> codePoints = text.toUcs4();
    if (text.size() > 2 || codePoints.size() != 1) {
        words = splitIntoWords(text);
    } else {
        words.append(codeText(codePoints.first(), 4, QStringLiteral("U+"), 16));
    }
    if (words.isEmpty()) {
        return {};
    }

    static const QRegularExpression hexCode(QStringLiteral("^(?:|u\\+|U\\+|0x|0X)([A-Fa-f0-9]{4,5})$"));
    QList<uint> directHits;
    for (QString &word : words) {
        const QRegularExpressionMatch match = hexCode.match(word);
        if (match.hasMatch()) {
            const QString digits = match.captured(1);
            directHits.append(digits.toUInt(nullptr, 16));
            if (word.size() == 6 || word.size() == 7) {
                word = digits;
            }
        }
        bool isNumber = false;
        const int value = word.toInt(&isNumber);
        if (isNumber && value >= 0 && value <= 0x10FFFF) {
            directHits.append(uint(value));
        }
    }

    // A word that occurs twice narrows the result no further than once.
    QStringList distinctWords;
    for (const QString &word : std::as_const(words)) {
        const QString lower = word.toLower();
        if (!distinctWords.contains(lower)) {
            distinctWords.append(lower);
        }
    }
    KeySet matches;
    d->prefixMatches(distinctWords.first(), &matches);
    for (qsizetype i = 1; i < distinctWords.size() && !matches.isEmpty(); ++i) {
        KeySet wordMatches;
        d->prefixMatches(distinctWords.at(i), &wordMatches);
        matches.intersect(wordMatches);
    }

    QList<uint> result = directHits;
    // Keys grow with their code points in both schemes, so walking the keys gives code point order.
    matches.forEach([this, &directHits, &result](quint16 key) {
        const uint codePoint = codePointOfKey(key, d->keyScheme);
        if (!directHits.contains(codePoint)) {
            result.append(codePoint);
        }
    });
    return result;
}

/*!
 * The words of a text as the search sees them: runs of letters, digits and "+", so that U+00E9 and
 * 0x41 stay one word each.
 */
QStringList VexoCharSelectData::splitIntoWords(const QString &text)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool inWord = i < text.size() && (text.at(i).isLetterOrNumber() || text.at(i) == QLatin1Char('+'));
        if (inWord && start < 0) {
            start = i;
        } else if (!inWord && start >= 0) {
            words.append(text.mid(start, i - start));
            start = -1;
        }
    }
    return words;
}

/*!
 * Builds the word index over the names and annotations of a database file: each word of a name, alias,
 * note and equivalent, and the code of each cross reference, so that searching a code finds the
 * characters that refer to it.
 */
VexoCharSelectData::SearchIndex VexoCharSelectData::buildSearchIndex(const QByteArray &data)
{
    SearchIndex::Builder builder;
    if (data.size() < headerSize) {
        return builder.finish();
    }
    const KeyScheme scheme = keySchemeOf(data);
    const auto indexText = [&builder](quint16 key, const QString &text) {
        const QStringList words = splitIntoWords(text);
        for (const QString &word : words) {
            builder.add(word.toLower(), key);
        }
    };

    const qsizetype namesEnd = tableEnd(data, NameIndexEnd);
    for (qsizetype record = header(data, NameIndexStart); record + nameRecordSize <= namesEnd; record += nameRecordSize) {
        indexText(u16(data, record), QString::fromUtf8(stringAt(data, qsizetype(u32(data, record + 2)) + 1)));
    }

    const qsizetype detailsEnd = tableEnd(data, DetailIndexEnd);
    for (qsizetype record = header(data, DetailIndexStart); record + detailRecordSize <= detailsEnd; record += detailRecordSize) {
        const quint16 key = u16(data, record);
        for (const DetailList list : {Aliases, Notes, ApproximateEquivalents, Equivalents}) {
            const int count = u8(data, record + list + 4);
            if (count) {
                for (const QString &text : stringList(data, u32(data, record + list), count)) {
                    indexText(key, text);
                }
            }
        }
        const int count = u8(data, record + SeeAlso + 4);
        const quint32 offset = u32(data, record + SeeAlso);
        for (int i = 0; i < count; ++i) {
            indexText(key, codeText(codePointOfKey(u16(data, offset + 2 * i), scheme), 4, QString(), 16));
        }
    }
    return builder.finish();
}
