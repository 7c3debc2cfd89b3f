/*
 * Answers font queries from a map held in memory rather than from the installed fonts.
 * Constructing an object passes it to setInstance and destroying it passes nullptr, so a test
 * declares one ahead of the dialog or action that should see the table, and it is destroyed after
 * them. Lookups use QMap::value, which gives a default Family for a name the table lacks.
 */
#ifndef VEXOFIXEDFONTDATABASE_H
#define VEXOFIXEDFONTDATABASE_H

#include "vexofontdatabase_p.h"

#include <QMap>

// A fixed family table in place of the machine's fonts, installed for the object's life: bitmap and
// scalable families, fixed-pitch ones, families with foundries, and a style the database lists but
// maps onto another one.
class VexoFixedFontDatabase : public VexoPrivate::FontDatabase
{
public:
    struct Family {
        QStringList styles;
        bool fixed = false;
        bool smooth = true;
        QList<int> sizes; // of a bitmap family
    };

    explicit VexoFixedFontDatabase(const QMap<QString, Family> &table = standardTable())
        : m_table(table)
    {
        // The destructor hands over nullptr and not the previous instance, so objects whose lives
        // overlap do not nest.
        setInstance(this);
    }
    ~VexoFixedFontDatabase() override { setInstance(nullptr); }

    static QMap<QString, Family> standardTable()
    {
        QMap<QString, Family> table;
        table.insert(QStringLiteral("Sans Serif"), {{QStringLiteral("Regular")}, false, true, {}});
        table.insert(QStringLiteral("Serif"), {{QStringLiteral("Regular"), QStringLiteral("Italic")}, false, true, {}});
        table.insert(QStringLiteral("Alpha"),
                     {{QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Regular")}, false, true, {}});
        table.insert(QStringLiteral("Zeta"), {{QStringLiteral("Regular"), QStringLiteral("Oblique")}, false, true, {}});
        table.insert(QStringLiteral("Ghost"), {{QStringLiteral("Regular"), QStringLiteral("Phantom")}, false, true, {}});
        table.insert(QStringLiteral("Empty"), {{}, false, true, {}});
        // The sizes are out of order on purpose of the data: smoothSizes returns 12, 8, 10 just as
        // stored, and the caller sees them unsorted.
        table.insert(QStringLiteral("Courier [Adobe]"),
                     {{QStringLiteral("Regular"), QStringLiteral("Oblique")}, true, false, {12, 8, 10}});
        table.insert(QStringLiteral("Courier [Bitstream]"), {{QStringLiteral("Regular")}, true, true, {}});
        table.insert(QStringLiteral("Mono"), {{QStringLiteral("Regular"), QStringLiteral("Bold")}, true, true, {}});
        // A bitmap family that is not fixed pitch, so a fixed-pitch filter must leave it out
        // although its name starts like Mono.
        table.insert(QStringLiteral("Monaco"), {{QStringLiteral("Regular")}, false, false, {9, 11}});
        return table;
    }

    // QMap keeps its keys sorted, so the list runs from Alpha to Zeta whatever the order of the
    // inserts.
    QStringList families() const override { return m_table.keys(); }
    QStringList styles(const QString &family) const override { return m_table.value(family).styles; }
    QFont font(const QString &family, const QString &style, int pointSize) const override
    {
        QFont font(family, pointSize);
        // The phantom style is listed but the database hands out its regular face for it.
        const QString kept = style == QLatin1String("Phantom") ? QStringLiteral("Regular") : style;
        // For Ghost with Phantom the font carries the style name Regular, so styleString returns
        // something other than the style asked for.
        font.setStyleName(kept);
        font.setWeight(kept.contains(QLatin1String("Bold")) ? QFont::Bold : QFont::Normal);
        font.setStyle(kept.contains(QLatin1String("Italic"))    ? QFont::StyleItalic
                          : kept.contains(QLatin1String("Oblique")) ? QFont::StyleOblique
                                                                    : QFont::StyleNormal);
        return font;
    }
    QString styleString(const QFont &font) const override { return font.styleName(); }
    bool isFixedPitch(const QString &family, const QString & = QString()) const override
    {
        return m_table.value(family).fixed;
    }
    bool isBitmapScalable(const QString &family, const QString & = QString()) const override
    {
        return m_table.contains(family) && !m_table.value(family).smooth;
    }
    bool isSmoothlyScalable(const QString &family, const QString & = QString()) const override
    {
        // An unknown family reads as a default Family, whose smooth is true, so it counts as
        // smoothly scalable here and as not bitmap scalable above.
        return m_table.value(family).smooth;
    }
    QList<int> smoothSizes(const QString &family, const QString &) const override { return m_table.value(family).sizes; }
    QFont systemFixedFont() const override { return QFont(QStringLiteral("Mono"), 10); }

private:
    QMap<QString, Family> m_table;
};

#endif
