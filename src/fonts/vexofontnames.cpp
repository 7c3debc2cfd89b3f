/*
 * Splits a font name into family and foundry at the first square bracket, then translates the
 * parts separately and joins them for display.
 */
#include "vexofontnames_p.h"

#include <QCoreApplication>

void VexoPrivate::splitFamilyAndFoundry(const QString &name, QString &family, QString &foundry)
{
    const int open = name.indexOf(QLatin1Char('['));
    if (open < 0) {
        family = name.trimmed();
        foundry.clear();
        return;
    }
    family = name.left(open).trimmed();
    const int close = name.indexOf(QLatin1Char(']'), open + 1);
    // For "Mono [Acme]", open is 5 and close 10, so four characters are taken from index 6.
    // Without a closing bracket the length -1 takes everything to the end.
    foundry = name.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
}

QString VexoPrivate::displayedFamilyName(const QString &name)
{
    QString family;
    QString foundry;
    splitFamilyAndFoundry(name, family, foundry);
    // Family and foundry names are translated one by one, so a catalogue may give a name in the
    // script of its language.
    const QString shownFamily =
        QCoreApplication::translate("FontHelpers", family.toUtf8().constData(), "@item Font name");
    if (!foundry.isEmpty()) {
        const QString shownFoundry =
            QCoreApplication::translate("FontHelpers", foundry.toUtf8().constData(), "@item Font foundry");
        // Both names go in with one arg() call, so a "%2" inside the family name isn't taken for a
        // placeholder.
        return QCoreApplication::translate("FontHelpers", "%1 [%2]", "@item Font name [foundry]")
            .arg(shownFamily, shownFoundry);
    }
    return QCoreApplication::translate("FontHelpers", "%1", "@item Font name").arg(shownFamily);
}
