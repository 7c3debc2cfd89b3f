#ifndef VEXOCHARSELECTINDEX_P_H
#define VEXOCHARSELECTINDEX_P_H

#include "vexocharselectformat_p.h"
#include "vexowidgets_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The word index over the names and annotations of the character database: the lower-case words in
// UTF-8 byte order, each with the sorted record keys of the characters whose texts contain it. The
// generator writes it beside the database and the library compiles it in; it is read in place, like
// the database, so a process pays neither for building it nor for a copy of it.
//
// Layout, little-endian: u32 size of the database it describes, u32 word count N, N + 1 u32 word starts
// (byte offsets into the word text), N + 1 u32 key starts (indexes into the keys), the word text, the
// u16 keys.
class VexoCharSelectSearchIndex
{
public:
    VexoCharSelectSearchIndex() = default;
    explicit VexoCharSelectSearchIndex(const QByteArray &bytes);

    // The index of a database, in the layout above; what the generator writes for the built-in one.
    static QByteArray build(const QByteArray &database);
    // The words of a text as the search sees them.
    static QStringList splitIntoWords(const QString &text);

    bool isValid() const;
    quint32 databaseSize() const;
    int wordCount() const;
    QByteArrayView word(int index) const;
    // The first word not less than prefix (UTF-8 byte order), or wordCount().
    int lowerBound(QByteArrayView prefix) const;

    // The answer to a query, as VexoCharSelectData::searchCharacters() describes it.
    QList<uint> search(const QString &query, VexoCharSelectFormat::KeyScheme scheme) const;

private:
    quint32 wordStart(int index) const;
    quint32 keyStart(int index) const;
    template<typename KeySet>
    void markPrefixMatches(QByteArrayView prefix, KeySet *keys) const;

    QByteArray m_bytes;
    int m_count = 0;
    qsizetype m_text = 0;
    qsizetype m_keys = 0;
};

#endif
