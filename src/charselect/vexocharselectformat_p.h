#ifndef VEXOCHARSELECTFORMAT_P_H
#define VEXOCHARSELECTFORMAT_P_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

// The layout of the character database file that tools/vexocharselectgen.py writes, and bounded reads
// of it. Every offset comes from the file; a read outside the data gives 0 or an empty string, so a
// damaged file gives wrong answers, never a read outside the data. The data is read in place and need
// not end in a zero byte.
namespace VexoCharSelectFormat
{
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

template<typename T>
T readLittleEndian(const QByteArray &data, qsizetype offset)
{
    // Room for the whole value, not just its first byte.
    if (offset < 0 || offset > data.size() - qsizetype(sizeof(T))) {
        return 0;
    }
    return qFromLittleEndian<T>(data.constData() + offset);
}

inline quint8 u8(const QByteArray &data, qsizetype offset)
{
    return readLittleEndian<quint8>(data, offset);
}

inline quint16 u16(const QByteArray &data, qsizetype offset)
{
    return readLittleEndian<quint16>(data, offset);
}

inline quint32 u32(const QByteArray &data, qsizetype offset)
{
    return readLittleEndian<quint32>(data, offset);
}

inline quint32 header(const QByteArray &data, HeaderSlot slot)
{
    return u32(data, 4 * slot);
}

// Where a table ends as far as the data holds it: a damaged header may promise more, and walking the
// promise record by record would take minutes.
inline qsizetype tableEnd(const QByteArray &data, HeaderSlot slot)
{
    return std::min<qsizetype>(header(data, slot), data.size());
}

// The zero-terminated string at offset, without its terminator; a string cut off by the end of the
// data ends there.
inline QByteArrayView stringAt(const QByteArray &data, qsizetype offset)
{
    if (offset < 0 || offset >= data.size()) {
        return {};
    }
    const char *text = data.constData() + offset;
    return QByteArrayView(text, qsizetype(qstrnlen(text, size_t(data.size() - offset))));
}

// The string that follows `skip` zero-terminated strings from offset on.
inline QByteArrayView nthString(const QByteArray &data, qsizetype offset, int skip)
{
    for (int i = 0; i < skip && offset < data.size(); ++i) {
        offset += stringAt(data, offset).size() + 1;
    }
    return stringAt(data, offset);
}

inline QStringList stringList(const QByteArray &data, qsizetype offset, int count)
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

// A code point as upper-case hexadecimal of at least four digits, as names and cross references write it.
inline QString hexCode(uint value)
{
    return QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

inline KeyScheme keySchemeOf(const QByteArray &data)
{
    // A table that ends before it starts counts as a huge one, which no scheme accepts.
    const quint32 blocks = (header(data, BlockTableEnd) - header(data, BlockTableStart)) / blockRecordSize;
    if (blocks <= 167) {
        return PlainKeys;
    }
    if (blocks >= 174 && blocks <= 180) {
        return RemappedKeys;
    }
    return UnknownKeys;
}

inline uint codePointOfKey(quint16 key, KeyScheme scheme)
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

inline quint16 keyOfCodePoint(uint codePoint, KeyScheme scheme)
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
}

#endif
