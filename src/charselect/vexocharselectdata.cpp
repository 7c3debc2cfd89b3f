#include "vexocharselectdata_p.h"

#include "vexocatalogueloader_p.h"
#include "vexocharselectindex_p.h"
#include "vexocharselectnames_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>

#include <optional>

using namespace VexoCharSelectFormat;

namespace
{
const char resourceName[] = ":/nuvo6/vexocharselect/vexocharselect-data";
const char indexResourceName[] = ":/nuvo6/vexocharselect/vexocharselect-index";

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

// The translation of a text of the file; the translator needs it zero-terminated.
QString translatedText(const char *context, QByteArrayView text, const char *disambiguation)
{
    return QCoreApplication::translate(context, text.toByteArray().constData(), disambiguation);
}

// The bytes of a file, in place where it is an uncompressed resource (whose data is mapped with the
// library and never moves), read into memory otherwise.
QByteArray fileBytes(const QString &fileName)
{
    const QResource resource(fileName);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    }
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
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

    QString fileName;
    // The index written for the file by the generator; without one, it is built on the first search.
    QString indexFileName;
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

// The generator's index when it belongs to this database; otherwise one built from it, once.
const VexoCharSelectSearchIndex &VexoCharSelectDataPrivate::searchIndex()
{
    if (!index && !indexFileName.isEmpty()) {
        VexoCharSelectSearchIndex stored(fileBytes(indexFileName));
        if (stored.isValid() && stored.databaseSize() == quint32(data.size())) {
            index = stored;
        }
    }
    if (!index) {
        index = VexoCharSelectSearchIndex(VexoCharSelectSearchIndex::build(data));
    }
    return *index;
}

/*!
 * The reader of a character database file. The library's one reader, over the built-in resource, is
 * instance(); other objects exist only where a test needs a database of its own. indexFileName names
 * the search index the generator wrote for the file; an index that belongs to another database, or
 * none, is replaced by one built on the first search. Both are read in place where they are
 * uncompressed resources. Nothing is read before the first call that needs the data.
 */
VexoCharSelectData::VexoCharSelectData(const QString &fileName, const QString &indexFileName)
    : d(new VexoCharSelectDataPrivate)
{
    d->fileName = fileName;
    d->indexFileName = indexFileName;
}

/*!
 * A reader of the given bytes, read as they are (a QByteArray::fromRawData() is not copied); for tests
 * and the fuzzer, which hand it damaged databases.
 */
std::unique_ptr<VexoCharSelectData> VexoCharSelectData::fromBytes(const QByteArray &database)
{
    std::unique_ptr<VexoCharSelectData> data(new VexoCharSelectData(QString(), QString()));
    data->d->given = database;
    return data;
}

VexoCharSelectData::~VexoCharSelectData() = default;

VexoCharSelectData *VexoCharSelectData::instance()
{
    static VexoCharSelectData data(QString::fromLatin1(resourceName), QString::fromLatin1(indexResourceName));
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
        d->data = fileBytes(d->fileName);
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
    if (const std::optional<QString> name = VexoCharSelectNames::rangeName(c)) {
        return *name;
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

/*!
 * The general category the database gives a character; Qt's own for one it lacks, and for a damaged
 * entry.
 */
QChar::Category VexoCharSelectData::generalCategory(uint codePoint)
{
    const quint16 key = ensureLoaded() ? d->key(codePoint) : noKey;
    if (key != noKey) {
        const qsizetype record = findRecord(d->data, header(d->data, NameIndexStart), header(d->data, NameIndexEnd), nameRecordSize, key);
        // Stored as the category plus one; a damaged value outside the enumeration is not one.
        const int stored = record >= 0 ? u8(d->data, u32(d->data, record + 2)) : 0;
        if (stored >= 1 && stored <= QChar::Symbol_Other + 1) {
            return QChar::Category(stored - 1);
        }
    }
    return QChar::category(char32_t(codePoint));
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

// The file marks combining marks only by the section of their block, so the translated titles are
// compared; both sides translate the same text, which keeps the answer the same in every language.
bool VexoCharSelectData::isCombiningCharacter(uint codePoint)
{
    return sectionTitleOf(codePoint) == QCoreApplication::translate("VexoCharSelectData", "Combining Diacritics", "VexoCharSelect section name");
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
    // The generator lists the names in vexocharselectblocknames_p.h, in this context of their own.
    return translatedText("VexoCharSelectBlock", nthString(d->data, header(d->data, DetailIndexEnd), block), nullptr);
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
        titles.append(translatedText("VexoCharSelectData", name, "VexoCharSelect section name"));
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
    return translatedText("VexoCharSelectData", stringAt(d->data, offset), "VexoCharselect unicode section name");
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
 * Finds characters by a query: code points written as U+XXXX, 0xXXXX, bare hexadecimal or decimal come
 * first, in query order, then every character with a name or annotation word starting with each word
 * of the query, by code point. A single character is looked up by its code; a run of C octal escapes
 * ("\303\251") is decoded as UTF-8 first. Takes any text; an empty answer when the database cannot be
 * read.
 */
QList<uint> VexoCharSelectData::searchCharacters(const QString &query)
{
    if (!ensureLoaded()) {
        return {};
    }
    return d->searchIndex().search(query, d->keyScheme);
}
