#ifndef VEXOCHARSELECTDATA_P_H
#define VEXOCHARSELECTDATA_P_H

#include "vexowidgets_export.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class QFont;
class VexoCharSelectDataPrivate;

// The word index over the names and annotations of the database: an ordered map from a lower-case word
// to the record keys of the characters whose texts contain it, once per occurrence. All words live in
// one buffer and all keys in one array, so the index stays smaller than the database it describes.
class VEXOWIDGETS_AUTOTEST_EXPORT VexoCharSelectSearchIndex
{
public:
    // Adds every occurrence in order; words may come in any order.
    class Builder
    {
    public:
        void add(const QString &word, quint16 key);
        VexoCharSelectSearchIndex finish();

    private:
        QHash<QString, QList<quint16>> m_lists;
    };

    int wordCount() const;
    QStringView word(int index) const;
    const quint16 *keysBegin(int index) const;
    const quint16 *keysEnd(int index) const;
    // The first word not less than prefix (UTF-16 order), or wordCount().
    int lowerBound(QStringView prefix) const;
    // Bytes held on the heap by the index.
    qsizetype memoryUsage() const;

private:
    QString m_words;               // all words, back to back
    QList<quint32> m_wordStarts;   // word i is m_words[m_wordStarts[i], m_wordStarts[i + 1])
    QList<quint32> m_keyStarts;    // its keys are m_keys[m_keyStarts[i], m_keyStarts[i + 1])
    QList<quint16> m_keys;
};

// The process-wide reader of the built-in character database.
class VEXOWIDGETS_AUTOTEST_EXPORT VexoCharSelectData
{
public:
    using SearchIndex = VexoCharSelectSearchIndex;

    // Reads the given file instead of the built-in resource; for tests of damaged databases.
    explicit VexoCharSelectData(const QString &fileName);
    static std::unique_ptr<VexoCharSelectData> fromBytes(const QByteArray &database);
    ~VexoCharSelectData();

    static VexoCharSelectData *instance();

    bool ensureLoaded();

    quint16 toRecordKey(uint codePoint);
    uint fromRecordKey(quint16 key);
    static QString codeText(uint value, int width, const QString &prefix, int base);

    QString characterName(uint codePoint);
    QStringList aliasNames(uint codePoint);
    QStringList annotationNotes(uint codePoint);
    QStringList approximateEquivalentTexts(uint codePoint);
    QStringList equivalentTexts(uint codePoint);
    QList<uint> crossReferenceCodePoints(uint codePoint);
    static QList<uint> hangulJamoDecomposition(uint codePoint);
    QStringList ideographReadings(uint codePoint);

    QChar::Category generalCategory(uint codePoint);
    static QString categoryLabel(QChar::Category category);
    bool isPrintableCharacter(uint codePoint);
    bool isShowable(uint codePoint);
    bool isCombiningCharacter(uint codePoint);
    static bool isDefaultIgnorable(uint codePoint);

    int blockIndexOf(uint codePoint);
    int blockContaining(uint codePoint);
    QString blockTitle(int block);
    QString blockTitleOf(uint codePoint);
    QList<uint> blockCodePoints(int block);
    QStringList sectionTitles();
    int sectionIndexOfBlock(int block);
    QString sectionTitle(int section);
    QString sectionTitleOf(uint codePoint);
    QList<int> sectionBlockList(int section);

    QString glyphHtml(uint codePoint, const QFont &font);
    static QString combiningGlyphHtml(uint codePoint);

    QList<uint> searchCharacters(const QString &query);

    static QStringList splitIntoWords(const QString &text);
    static SearchIndex buildSearchIndex(const QByteArray &data);

private:
    Q_DISABLE_COPY(VexoCharSelectData)
    std::unique_ptr<VexoCharSelectDataPrivate> const d;
};

#endif
