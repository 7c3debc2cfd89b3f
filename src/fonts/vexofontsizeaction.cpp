#include "vexofontsizeaction.h"

#include "vexolifetime_p.h"
#include "vexoselectaction_p.h"
#include "vexowidgets_debug.h"

#include <QFontDatabase>

#include <algorithm>

class VexoFontSizeActionPrivate : public VexoSelectActionPrivate
{
public:
    explicit VexoFontSizeActionPrivate(VexoFontSizeAction *owner)
        : VexoSelectActionPrivate(owner)
    {
    }
    ~VexoFontSizeActionPrivate() override;

    void initialise();
};

VexoFontSizeActionPrivate::~VexoFontSizeActionPrivate() = default;

void VexoFontSizeActionPrivate::initialise()
{
    q->setEditable(true);
    QStringList sizes;
    const QList<int> standard = QFontDatabase::standardSizes();
    for (const int size : standard) {
        sizes.append(QString::number(size));
    }
    q->setItems(sizes);
}

/*!
    \class VexoFontSizeAction
    A select action whose choices are point sizes, the standard sizes to begin with. A size that is not
    listed joins the list in order when it is set; fontSizeChanged() reports a size the user chose.
    Editable.
*/

/*!
    Makes a font-size action; \a parent owns it.
*/
VexoFontSizeAction::VexoFontSizeAction(QObject *parent)
    : VexoSelectAction(*new VexoFontSizeActionPrivate(this), parent)
{
    d_func()->initialise();
}

/*!
    Makes a font-size action showing \a text; \a parent owns it.
*/
VexoFontSizeAction::VexoFontSizeAction(const QString &text, QObject *parent)
    : VexoFontSizeAction(parent)
{
    setText(text);
}

/*!
    Makes a font-size action showing \a icon and \a text; \a parent owns it.
*/
VexoFontSizeAction::VexoFontSizeAction(const QIcon &icon, const QString &text, QObject *parent)
    : VexoFontSizeAction(parent)
{
    setIcon(icon);
    setText(text);
}

/*!
    Destroys the action.
*/
VexoFontSizeAction::~VexoFontSizeAction()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoFontSizeAction::fontSize
    The chosen size in points, or 0 when none is chosen or the chosen text is no number. A size
    below 1 is refused. fontSizeChanged() reports the sizes the user chooses, not the ones set.
*/

/*!
    \fn void VexoFontSizeAction::fontSizeChanged(int size)
    Emitted with the \a size in points that the user chose.
    Setting the size does not emit it.
*/

/*!
    The chosen size in points, or 0 when none is chosen or the chosen text is no number.
*/
int VexoFontSizeAction::fontSize() const
{
    return currentText().toInt();
}

/*!
    Chooses \a size, in points; a size that is not listed is inserted in order first. A size below 1
    is refused with a warning. Emits nothing: fontSizeChanged() reports the user's choices.
*/
void VexoFontSizeAction::setFontSize(int size)
{
    const QString text = QString::number(size);
    if (size == fontSize()) {
        if (QAction *listed = action(text)) {
            setCurrentAction(listed);
            return;
        }
    }
    if (size < 1) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoFontSizeAction: Size " << size << " is out of range";
        return;
    }
    if (QAction *listed = action(text)) {
        setCurrentAction(listed);
        return;
    }
    QList<int> sizes;
    const QStringList listed = items();
    for (const QString &item : listed) {
        sizes.append(item.toInt());
    }
    sizes.append(size);
    std::sort(sizes.begin(), sizes.end());
    clear();
    for (const int each : std::as_const(sizes)) {
        addAction(QString::number(each));
    }
    setCurrentAction(action(text));
}

/*!
    Emits fontSizeChanged() with the size of \a action, the choice made, before the select action's
    own signals.
*/
void VexoFontSizeAction::slotActionTriggered(QAction *action)
{
    Q_EMIT fontSizeChanged(action->text().toInt());
    VexoSelectAction::slotActionTriggered(action);
}
