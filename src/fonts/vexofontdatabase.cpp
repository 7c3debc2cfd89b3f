/*
 * Answers font queries by forwarding them to QFontDatabase through virtual methods, which a
 * subclass can override. Callers get the object from instance(), which prefers the one given to
 * setInstance() over a built-in default.
 */
#include "vexofontdatabase_p.h"

#include <QFontDatabase>

namespace {
// Borrowed, never deleted here: the installed object must stay alive until setInstance() replaces
// it.
const VexoPrivate::FontDatabase *installedDatabase = nullptr;
}

VexoPrivate::FontDatabase::~FontDatabase() = default;

QStringList VexoPrivate::FontDatabase::families() const
{
    return QFontDatabase::families();
}

QStringList VexoPrivate::FontDatabase::styles(const QString &family) const
{
    return QFontDatabase::styles(family);
}

QFont VexoPrivate::FontDatabase::font(const QString &family, const QString &style, int pointSize) const
{
    return QFontDatabase::font(family, style, pointSize);
}

QString VexoPrivate::FontDatabase::styleString(const QFont &font) const
{
    return QFontDatabase::styleString(font);
}

bool VexoPrivate::FontDatabase::isFixedPitch(const QString &family, const QString &style) const
{
    return QFontDatabase::isFixedPitch(family, style);
}

bool VexoPrivate::FontDatabase::isBitmapScalable(const QString &family, const QString &style) const
{
    return QFontDatabase::isBitmapScalable(family, style);
}

bool VexoPrivate::FontDatabase::isSmoothlyScalable(const QString &family, const QString &style) const
{
    return QFontDatabase::isSmoothlyScalable(family, style);
}

QList<int> VexoPrivate::FontDatabase::smoothSizes(const QString &family, const QString &style) const
{
    return QFontDatabase::smoothSizes(family, style);
}

QFont VexoPrivate::FontDatabase::systemFixedFont() const
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

const VexoPrivate::FontDatabase &VexoPrivate::FontDatabase::instance()
{
    // Built on the first call, even if another database is installed, so it doesn't depend on
    // static initialisation order.
    static const FontDatabase qtDatabase;
    // The choice is made on each call; a reference kept from before setInstance() still leads to
    // the earlier database.
    return installedDatabase ? *installedDatabase : qtDatabase;
}

void VexoPrivate::FontDatabase::setInstance(const FontDatabase *database)
{
    installedDatabase = database;
}
