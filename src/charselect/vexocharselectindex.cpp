#include "vexocharselectindex_p.h"

#include <QRegularExpression>
#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <map>

using namespace VexoCharSelectFormat;

namespace
{
constexpr qsizetype fixedPart = 8;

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
}

/*!
 * Reads an index in place; the bytes are not copied. Bytes too short for the tables their counts
 * promise give an invalid, empty index; single entries are read within the bytes whatever they say.
 */
VexoCharSelectSearchIndex::VexoCharSelectSearchIndex(const QByteArray &bytes)
    : m_bytes(bytes)
{
    const quint32 count = u32(m_bytes, 4);
    // Each word takes a word start and a key start, and the tables have one entry more than words.
    if (m_bytes.size() < fixedPart || qsizetype(count) > (m_bytes.size() - fixedPart) / 8 - 1) {
        m_bytes.clear();
        return;
    }
    m_count = int(count);
    m_text = fixedPart + 8 * (qsizetype(count) + 1);
    m_keys = m_text + wordStart(m_count);
    if (m_keys > m_bytes.size() || qsizetype(keyStart(m_count)) > (m_bytes.size() - m_keys) / 2) {
        m_bytes.clear();
        m_count = 0;
    }
}

/*!
 * Builds the index of a database file: each word of a name, alias, note and equivalent, and the code of
 * each cross reference, so that searching a code finds the characters that refer to it. The generator
 * writes the same bytes for the built-in database.
 */
QByteArray VexoCharSelectSearchIndex::build(const QByteArray &data)
{
    std::map<QByteArray, QList<quint16>> lists;
    if (data.size() >= headerSize) {
        const KeyScheme scheme = keySchemeOf(data);
        const auto indexText = [&lists](quint16 key, const QString &text) {
            const QStringList words = splitIntoWords(text);
            for (const QString &word : words) {
                lists[word.toLower().toUtf8()].append(key);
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
                indexText(key, hexCode(codePointOfKey(u16(data, offset + 2 * i), scheme)));
            }
        }
    }

    QByteArray text;
    QList<quint16> keys;
    QList<quint32> wordStarts;
    QList<quint32> keyStarts;
    for (auto &[word, wordKeys] : lists) {
        std::sort(wordKeys.begin(), wordKeys.end());
        wordKeys.erase(std::unique(wordKeys.begin(), wordKeys.end()), wordKeys.end());
        wordStarts.append(quint32(text.size()));
        keyStarts.append(quint32(keys.size()));
        text += word;
        keys += wordKeys;
    }
    wordStarts.append(quint32(text.size()));
    keyStarts.append(quint32(keys.size()));

    QByteArray out;
    out.reserve(fixedPart + 8 * wordStarts.size() + text.size() + 2 * keys.size());
    appendU32(&out, quint32(data.size()));
    appendU32(&out, quint32(lists.size()));
    for (const quint32 start : std::as_const(wordStarts)) {
        appendU32(&out, start);
    }
    for (const quint32 start : std::as_const(keyStarts)) {
        appendU32(&out, start);
    }
    out += text;
    for (const quint16 key : std::as_const(keys)) {
        appendU16(&out, key);
    }
    return out;
}

/*!
 * The words of a text as the search sees them: runs of letters, digits and "+", so that U+00E9 and
 * 0x41 stay one word each. Characters beyond U+FFFF end a word, as their surrogates are no letters.
 */
QStringList VexoCharSelectSearchIndex::splitIntoWords(const QString &text)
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

bool VexoCharSelectSearchIndex::isValid() const
{
    return !m_bytes.isEmpty();
}

quint32 VexoCharSelectSearchIndex::databaseSize() const
{
    return u32(m_bytes, 0);
}

int VexoCharSelectSearchIndex::wordCount() const
{
    return m_count;
}

quint32 VexoCharSelectSearchIndex::wordStart(int index) const
{
    return u32(m_bytes, fixedPart + 4 * qsizetype(index));
}

quint32 VexoCharSelectSearchIndex::keyStart(int index) const
{
    return u32(m_bytes, fixedPart + 4 * (qsizetype(m_count) + 1) + 4 * qsizetype(index));
}

QByteArrayView VexoCharSelectSearchIndex::word(int index) const
{
    const qsizetype textSize = m_keys - m_text;
    const qsizetype start = std::min<qsizetype>(wordStart(index), textSize);
    const qsizetype end = std::clamp<qsizetype>(wordStart(index + 1), start, textSize);
    return QByteArrayView(m_bytes.constData() + m_text + start, end - start);
}

int VexoCharSelectSearchIndex::lowerBound(QByteArrayView prefix) const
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

// Marks the keys of every word that starts with the given lower-case UTF-8 prefix.
template<typename Keys>
void VexoCharSelectSearchIndex::markPrefixMatches(QByteArrayView prefix, Keys *keys) const
{
    const qsizetype keyCount = (m_bytes.size() - m_keys) / 2;
    for (int i = lowerBound(prefix); i < wordCount() && word(i).startsWith(prefix); ++i) {
        const qsizetype end = std::min<qsizetype>(keyStart(i + 1), keyCount);
        for (qsizetype key = keyStart(i); key < end; ++key) {
            keys->set(u16(m_bytes, m_keys + 2 * key));
        }
    }
}

/*!
 * Finds characters by a query: code points written as U+XXXX, 0xXXXX, bare hexadecimal or decimal come
 * first, in query order, then every character with a name or annotation word starting with each word
 * of the query, by code point. A single character is looked up by its code; a run of C octal escapes
 * ("\303\251") is decoded as UTF-8 first. Takes any text.
 */
QList<uint> VexoCharSelectSearchIndex::search(const QString &query, KeyScheme scheme) const
{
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
        words.append(QStringLiteral("U+") + hexCode(codePoints.first()));
    }
    if (words.isEmpty()) {
        return {};
    }

    static const QRegularExpression hexCodeWord(QStringLiteral("^(?:|u\\+|U\\+|0x|0X)([A-Fa-f0-9]{4,5})$"));
    QList<uint> directHits;
    for (QString &word : words) {
        const QRegularExpressionMatch match = hexCodeWord.match(word);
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
    QList<QByteArray> distinctWords;
    for (const QString &word : std::as_const(words)) {
        const QByteArray lower = word.toLower().toUtf8();
        if (!distinctWords.contains(lower)) {
            distinctWords.append(lower);
        }
    }
    KeySet matches;
    markPrefixMatches(distinctWords.first(), &matches);
    for (qsizetype i = 1; i < distinctWords.size() && !matches.isEmpty(); ++i) {
        KeySet wordMatches;
        markPrefixMatches(distinctWords.at(i), &wordMatches);
        matches.intersect(wordMatches);
    }

    QList<uint> result = directHits;
    // Keys grow with their code points in both schemes, so walking the keys gives code point order.
    matches.forEach([scheme, &directHits, &result](quint16 key) {
        const uint codePoint = codePointOfKey(key, scheme);
        if (!directHits.contains(codePoint)) {
            result.append(codePoint);
        }
    });
    return result;
}
