#include "vexofontaction.h"

#include "vexofontdatabase_p.h"
#include "vexolifetime_p.h"
#include "vexoselectaction_p.h"

#include <QFontComboBox>
#include <QMenu>

class VexoFontActionPrivate : public VexoSelectActionPrivate
{
public:
    explicit VexoFontActionPrivate(VexoFontAction *owner)
        : VexoSelectActionPrivate(owner)
    {
    }
    ~VexoFontActionPrivate() override;

    void initialise(QFontComboBox::FontFilters filters);
    bool selectByPrefix(const QString &prefix);

    // While above 0, the font combo boxes are being set by the action itself.
    int settingFont = 0;
    QFontComboBox::FontFilters fontFilters = QFontComboBox::AllFonts;
};

VexoFontActionPrivate::~VexoFontActionPrivate() = default;

namespace {
QStringList familiesForFilters(QFontComboBox::FontFilters filters)
{
    const VexoPrivate::FontDatabase &database = VexoPrivate::FontDatabase::instance();
    QStringList families = database.families();
    if (filters != QFontComboBox::AllFonts) {
        const bool scalable = filters.testFlag(QFontComboBox::ScalableFonts);
        const bool byScaling = scalable != filters.testFlag(QFontComboBox::NonScalableFonts);
        const bool monospaced = filters.testFlag(QFontComboBox::MonospacedFonts);
        const bool byPitch = monospaced != filters.testFlag(QFontComboBox::ProportionalFonts);
        QStringList kept;
        for (const QString &family : std::as_const(families)) {
            if (byScaling && database.isSmoothlyScalable(family) != scalable) {
                continue;
            }
            if (byPitch && database.isFixedPitch(family) != monospaced) {
                continue;
            }
            kept.append(family);
        }
        families = kept;
    }
    families.sort(Qt::CaseSensitive);
    return families;
}

QFontComboBox::FontFilters filtersForCriteria(unsigned int criteria)
{
    QFontComboBox::FontFilters filters = QFontComboBox::AllFonts;
    if (criteria & 0x01) {
        filters |= QFontComboBox::MonospacedFonts;
    }
    if (criteria & 0x04) {
        filters |= QFontComboBox::ScalableFonts;
    }
    return filters;
}
} // namespace

void VexoFontActionPrivate::initialise(QFontComboBox::FontFilters filters)
{
    fontFilters = filters;
    q->setItems(familiesForFilters(filters));
    q->setEditable(true);
}

bool VexoFontActionPrivate::selectByPrefix(const QString &prefix)
{
    const QStringList names = q->items();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).toLower().startsWith(prefix)) {
            return q->setCurrentItem(i);
        }
    }
    return false;
}

/*!
    \class VexoFontAction
    A select action whose choices are the installed font families. In a tool bar it shows as a
    QFontComboBox; in a menu as a sub-menu of the families. Editable.
*/

/*!
    Makes a font action listing the families that meet \a fontListCriteria: bit 0x01 fixed-pitch
    ones, bit 0x04 smoothly scalable ones; other bits are ignored, 0 lists all. \a parent owns it.
*/
VexoFontAction::VexoFontAction(unsigned int fontListCriteria, QObject *parent)
    : VexoSelectAction(*new VexoFontActionPrivate(this), parent)
{
    d_func()->initialise(filtersForCriteria(fontListCriteria));
}

/*!
    Makes a font action listing every installed family; \a parent owns it.
*/
VexoFontAction::VexoFontAction(QObject *parent)
    : VexoFontAction(0u, parent)
{
}

/*!
    Makes a font action showing \a text and listing every installed family; \a parent owns it.
*/
VexoFontAction::VexoFontAction(const QString &text, QObject *parent)
    : VexoFontAction(0u, parent)
{
    setText(text);
}

/*!
    Makes a font action showing \a icon and \a text and listing every installed family; \a parent
    owns it.
*/
VexoFontAction::VexoFontAction(const QIcon &icon, const QString &text, QObject *parent)
    : VexoFontAction(0u, parent)
{
    setIcon(icon);
    setText(text);
}

/*!
    Destroys the action and the font combo boxes it made.
*/
VexoFontAction::~VexoFontAction()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoFontAction::font
    The chosen family, or an empty string when none is chosen. A family the user chooses is
    reported by textTriggered(); setting it emits nothing.
*/

/*!
    The chosen family, or an empty string when none is chosen.
*/
QString VexoFontAction::font() const
{
    return currentText();
}

/*!
    Chooses \a family, whatever its letter case, in the list and in every font combo box, without
    emitting textTriggered(). A family written with its foundry ("Family [Foundry]") that is listed
    without it selects the plain family, and a plain family selects the first listed one with a
    foundry. A family that is not listed at all keeps the current choice.
*/
void VexoFontAction::setFont(const QString &family)
{
    Q_D(VexoFontAction);
    ++d->settingFont;
    const QList<QWidget *> widgets = createdWidgets();
    for (QWidget *widget : widgets) {
        if (auto *combo = qobject_cast<QFontComboBox *>(widget)) {
            combo->setCurrentFont(QFont(family.toLower()));
        }
    }
    --d->settingFont;

    QString name = family.toLower();
    if (setCurrentAction(name, Qt::CaseInsensitive)) {
        return;
    }
    const QString bracket = QStringLiteral(" [");
    const int at = name.indexOf(bracket);
    if (at >= 0) {
        name.truncate(at);
        if (setCurrentAction(name, Qt::CaseInsensitive)) {
            return;
        }
    }
    d->selectByPrefix(name + bracket);
}

/*!
    Makes a QFontComboBox for \a parent, which owns it, showing the chosen family; a family chosen in
    it is chosen in the action and reported by textTriggered(). A menu gets no widget: it shows the
    families as a sub-menu.
*/
QWidget *VexoFontAction::createWidget(QWidget *parent)
{
    if (qobject_cast<QMenu *>(parent)) {
        return nullptr;
    }
    Q_D(VexoFontAction);
    auto *combo = new QFontComboBox(parent);
    combo->setFontFilters(d->fontFilters);
    combo->setCurrentFont(QFont(font().toLower()));
    connect(combo, &QFontComboBox::currentFontChanged, this, [this](const QFont &chosen) {
        if (d_func()->settingFont > 0) {
            return;
        }
        const QString family = chosen.family();
        setFont(family);
        Q_EMIT textTriggered(family);
    });
    combo->setMinimumWidth(combo->sizeHint().width());
    return combo;
}
