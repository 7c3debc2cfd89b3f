#include "vexotoolbarlabelaction.h"

#include "vexolifetime_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QToolBar>

class VexoToolBarLabelActionPrivate
{
public:
    explicit VexoToolBarLabelActionPrivate(VexoToolBarLabelAction *owner)
        : q(owner)
    {
    }

    // The labels still alive, one per tool bar; each belongs to its tool bar.
    QList<QLabel *> labels();
    QWidget *buddyWidgetFor(const QLabel *label) const;

    VexoToolBarLabelAction *const q;
    QPointer<QAction> buddy;
    QList<QPointer<QLabel>> labelPointers;
};

QList<QLabel *> VexoToolBarLabelActionPrivate::labels()
{
    labelPointers.removeAll(nullptr);
    QList<QLabel *> alive;
    alive.reserve(labelPointers.size());
    for (const QPointer<QLabel> &label : std::as_const(labelPointers)) {
        alive.append(label.data());
    }
    return alive;
}

/*
    The buddy's widget in the label's own tool bar, so that each label's mnemonic reaches the widget
    beside it; when the buddy is not in that tool bar, its widget in the first tool bar that has one.
*/
QWidget *VexoToolBarLabelActionPrivate::buddyWidgetFor(const QLabel *label) const
{
    if (!buddy) {
        return nullptr;
    }
    if (auto *own = qobject_cast<QToolBar *>(label->parentWidget())) {
        if (QWidget *widget = own->widgetForAction(buddy)) {
            return widget;
        }
    }
    const QList<QObject *> objects = buddy->associatedObjects();
    for (QObject *object : objects) {
        if (auto *toolBar = qobject_cast<QToolBar *>(object)) {
            if (QWidget *widget = toolBar->widgetForAction(buddy)) {
                return widget;
            }
        }
    }
    return nullptr;
}

/*!
    \class VexoToolBarLabelAction
    An action that shows its text as a label in tool bars, one label per tool bar. With a buddy
    action, the accelerator of the text moves the focus to the buddy's widget in the same tool bar (a
    "&Find:" label before a search field). In menus it is an ordinary entry.
*/

/*!
    Makes a label action showing \a text; \a parent owns it.
*/
VexoToolBarLabelAction::VexoToolBarLabelAction(const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(std::make_unique<VexoToolBarLabelActionPrivate>(this))
{
    setText(text);
}

/*!
    Makes a label action showing \a text whose labels are buddies of \a buddy's widgets (see
    setBuddy()); \a parent owns it.
*/
VexoToolBarLabelAction::VexoToolBarLabelAction(QAction *buddy, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(std::make_unique<VexoToolBarLabelActionPrivate>(this))
{
    setBuddy(buddy);
    setText(text);
}

/*!
    Destroys the action and, with it, its labels.
*/
VexoToolBarLabelAction::~VexoToolBarLabelAction()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Makes \a buddy the action whose widget the labels lead to, in each tool bar the widget of the
    buddy there (or, where the buddy is missing, its widget in another tool bar). The action does not
    own the buddy and forgets it when it is destroyed. Null removes the buddy; the labels keep the
    widgets they lead to until they are polished again.
*/
void VexoToolBarLabelAction::setBuddy(QAction *buddy)
{
    d->buddy = buddy;
    if (!buddy) {
        return;
    }
    const QList<QLabel *> labels = d->labels();
    for (QLabel *label : labels) {
        if (QWidget *widget = d->buddyWidgetFor(label)) {
            label->setBuddy(widget);
        }
    }
}

/*!
    The buddy action; null when there is none or when it was destroyed.
*/
QAction *VexoToolBarLabelAction::buddy() const
{
    return d->buddy.data();
}

/*!
    \fn void VexoToolBarLabelAction::textChanged(const QString &newText)
    Emitted once with \a newText when the action's text changes, after the labels show it.
*/

/*!
    Relabels the tool-bar labels when the action's text changes and emits textChanged() once with the
    new text.
*/
bool VexoToolBarLabelAction::event(QEvent *event)
{
    if (event->type() == QEvent::ActionChanged) {
        const QList<QLabel *> labels = d->labels();
        bool changed = false;
        for (QLabel *label : labels) {
            if (label->text() != text()) {
                label->setText(text());
                changed = true;
            }
        }
        if (changed) {
            Q_EMIT textChanged(text());
        }
    }
    return QWidgetAction::event(event);
}

/*!
    Looks for the buddy's widget again when a label is polished, for a buddy added to the tool bar
    after the label. Never consumes an event.
*/
bool VexoToolBarLabelAction::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PolishRequest && d->buddy) {
        if (auto *label = qobject_cast<QLabel *>(watched); label && d->labelPointers.contains(label)) {
            if (QWidget *widget = d->buddyWidgetFor(label)) {
                label->setBuddy(widget);
            }
        }
    }
    return QWidgetAction::eventFilter(watched, event);
}

/*!
    Makes the label for a tool bar \a parent: it shows the action's text, lined up with the start of
    the text in the application's direction. Any other parent gets no widget and shows a plain entry.
*/
QWidget *VexoToolBarLabelAction::createWidget(QWidget *parent)
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar) {
        return QWidgetAction::createWidget(parent);
    }
    auto *label = new QLabel(toolBar);
    label->setBackgroundRole(QPalette::Button);
    // Absolute, or Qt would mirror the right alignment of a right-to-left application back to the left.
    const Qt::Alignment side = QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(Qt::AlignVCenter | side | Qt::AlignAbsolute);
    label->setText(text());
    label->adjustSize();
    label->installEventFilter(this);
    d->labelPointers.append(label);
    if (QWidget *widget = d->buddyWidgetFor(label)) {
        label->setBuddy(widget);
    }
    return label;
}
