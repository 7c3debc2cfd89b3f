/*
 * Answers questions about characters, blocks and sections from one database, loaded by the first
 * call that needs it. Code points become 16-bit record keys, the keys find records, and block and
 * section numbers lead from a character to its titles. Lookups share the loaded bytes and the last
 * detail record found, so even a query can change state, and the methods are not const.
 */
#ifndef VEXOCHARSELECTDATA_P_H
#define VEXOCHARSELECTDATA_P_H

#include "vexowidgets_export.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class VexoCharSelectDataPrivate;

// The process-wide reader of the built-in character database.
class VexoCharSelectData
{
public:
    explicit VexoCharSelectData(const QString &fileName, const QString &indexFileName = QString());
    static std::unique_ptr<VexoCharSelectData> fromBytes(const QByteArray &database);
    ~VexoCharSelectData();

    static VexoCharSelectData *instance();

    bool ensureLoaded();

    // The result can be noKey, which has to be ruled out before it is used for a lookup.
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
    // Runs from the first to the last key of the block, both included, whether or not a character
    // is assigned.
    QList<uint> blockCodePoints(int block);
    QStringList sectionTitles();
    // One more than the section number stored in the table, because 0 stands for "All"; a block
    // without an entry gives 0 too.
    int sectionIndexOfBlock(int block);
    QString sectionTitle(int section);
    QString sectionTitleOf(uint codePoint);
    QList<int> sectionBlockList(int section);

    QList<uint> searchCharacters(const QString &query);

private:
    Q_DISABLE_COPY(VexoCharSelectData)
    std::unique_ptr<VexoCharSelectDataPrivate> const d;
};

#endif
