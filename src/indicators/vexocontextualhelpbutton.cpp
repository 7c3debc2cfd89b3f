#include "vexocontextualhelpbutton.h"

#include "vexopaletteicon_p.h"
#include "vexolifetime_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QWidgetAction>

class VexoContextualHelpButtonPrivate
{
public:
    QLabel *helpLabel = nullptr;
    QPointer<const QWidget> heightHintWidget;
    QString defaultName;
};

namespace
{
QString accessibleNameText()
{
    return QCoreApplication::translate("QObject", "Contextual Help", "@action:button accessible name");
}
}

/*!
    \class VexoContextualHelpButton
    \brief A small help button that shows a help text as tool tip and, when pressed, in a pop-up.

    The help text may hold markup and links, which open in the system's browser. Space or Return
    opens the pop-up from the keyboard, as a click does. Without an icon theme the library's own
    question mark, in the palette's text colour, stands in for "help-contextual".
*/

/*!
    Creates a help button for \a contextualHelpText as a child of \a parent. While
    \a heightHintWidget lives, the button is as high as that widget's size hint (a line edit beside
    it, say); the button does not own it.
*/
VexoContextualHelpButton::VexoContextualHelpButton(const QString &contextualHelpText,
                                                   const QWidget *heightHintWidget, QWidget *parent)
    : QToolButton(parent)
    , d(std::make_unique<VexoContextualHelpButtonPrivate>())
{
    d->heightHintWidget = heightHintWidget;
    setIcon(VexoPaletteIcon::icon(QStringLiteral("help-contextual"), QStringLiteral(":/icons/help-contextual.svg"), palette()));
    setAutoRaise(true);
    setCursor(Qt::WhatsThisCursor);
    d->defaultName = accessibleNameText();
    setAccessibleName(d->defaultName);
    setAttribute(Qt::WA_CustomWhatsThis);
    auto *action = new QWidgetAction(this);
    addAction(action);
    setPopupMode(QToolButton::InstantPopup);
    d->helpLabel = new QLabel(this);
    d->helpLabel->setObjectName(QStringLiteral("helpLabel"));
    d->helpLabel->setWordWrap(true);
    d->helpLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    d->helpLabel->setOpenExternalLinks(true);
    action->setDefaultWidget(d->helpLabel);
    setContextualHelpText(contextualHelpText);
}

/*!
    Creates a help button without text or height-hint widget as a child of \a parent.
*/
VexoContextualHelpButton::VexoContextualHelpButton(QWidget *parent)
    : VexoContextualHelpButton(QString(), nullptr, parent)
{
}

/*!
    Destroys the button.
*/
VexoContextualHelpButton::~VexoContextualHelpButton()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoContextualHelpButton::contextualHelpText
    The help text, plain or rich, that the button shows as its tool tip and in the pop-up it opens;
    assistive technology reads it as plain text (the accessible description). Empty by default.
    contextualHelpTextChanged() notifies a change.
*/

/*!
    \fn void VexoContextualHelpButton::contextualHelpTextChanged(const QString &newContextualHelpText)
    Emitted once when the help text changes, with the new text \a newContextualHelpText.
*/

/*!
    The help text, as shown in the pop-up.
*/
QString VexoContextualHelpButton::contextualHelpText() const
{
    return d->helpLabel->text();
}

/*!
    Sets the help text to \a contextualHelpText (plain or rich text) for tool tip and pop-up;
    assistive technology reads it as plain text. Emits contextualHelpTextChanged() when it changed.
*/
void VexoContextualHelpButton::setContextualHelpText(const QString &contextualHelpText)
{
    if (contextualHelpText == toolTip() && contextualHelpText == d->helpLabel->text()) {
        return;
    }
    setToolTip(contextualHelpText);
    setAccessibleDescription(QTextDocumentFragment::fromHtml(contextualHelpText).toPlainText());
    d->helpLabel->setText(contextualHelpText);
    Q_EMIT contextualHelpTextChanged(contextualHelpText);
}

/*!
    The widget whose height the button takes, or null once it is destroyed.
*/
const QWidget *VexoContextualHelpButton::heightHintWidget() const
{
    return d->heightHintWidget;
}

/*!
    Makes the button as high as \a heightHintWidget's size hint while that widget lives; null goes
    back to the button's own height.
*/
void VexoContextualHelpButton::setHeightHintWidget(const QWidget *heightHintWidget)
{
    d->heightHintWidget = heightHintWidget;
    updateGeometry();
}

/*!
    The tool button's own size hint, as high as the height-hint widget's while it lives.
*/
QSize VexoContextualHelpButton::sizeHint() const
{
    QSize hint = QToolButton::sizeHint();
    if (d->heightHintWidget) {
        hint.setHeight(d->heightHintWidget->sizeHint().height());
    }
    return hint;
}

/*!
    \reimp Follows palette (the fallback icon) and language changes.
*/
void VexoContextualHelpButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        setIcon(VexoPaletteIcon::icon(QStringLiteral("help-contextual"), QStringLiteral(":/icons/help-contextual.svg"), palette()));
    } else if (event->type() == QEvent::LanguageChange) {
        const bool ownName = accessibleName() == d->defaultName;
        d->defaultName = accessibleNameText();
        if (ownName) {
            setAccessibleName(d->defaultName);
        }
    }
}
