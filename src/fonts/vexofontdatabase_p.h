#ifndef VEXOFONTDATABASE_P_H
#define VEXOFONTDATABASE_P_H

#include <QFont>
#include <QList>
#include <QStringList>

namespace VexoPrivate {

// Every question the fonts family asks about installed fonts goes through this one layer. The
// machines a test runs on differ in their fonts (some have no bitmap families, few fixed-pitch ones),
// so a test installs a fixed family table of its own with setInstance().
class FontDatabase
{
public:
    FontDatabase() = default;
    virtual ~FontDatabase();

    virtual QStringList families() const;
    virtual QStringList styles(const QString &family) const;
    virtual QFont font(const QString &family, const QString &style, int pointSize) const;
    virtual QString styleString(const QFont &font) const;
    virtual bool isFixedPitch(const QString &family, const QString &style = QString()) const;
    virtual bool isBitmapScalable(const QString &family, const QString &style = QString()) const;
    virtual bool isSmoothlyScalable(const QString &family, const QString &style = QString()) const;
    virtual QList<int> smoothSizes(const QString &family, const QString &style) const;
    virtual QFont systemFixedFont() const;

    // The database in use: Qt's, unless a test installed another.
    static const FontDatabase &instance();
    // Installs database, which the caller keeps owning; nullptr goes back to Qt's.
    static void setInstance(const FontDatabase *database);

private:
    Q_DISABLE_COPY(FontDatabase)
};

} // namespace VexoPrivate

#endif
