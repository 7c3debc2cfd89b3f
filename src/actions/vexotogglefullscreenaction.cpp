#include "vexotogglefullscreenaction.h"
#include "vexotoggleaction_p.h"

#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QWidget>

class VexoToggleFullScreenActionPrivate : public VexoToggleActionPrivate
{
public:
    using VexoToggleActionPrivate::VexoToggleActionPrivate;

    // The application owns the window; it may go before the action does.
    QPointer<QWidget> window;
};

/*!
    \class VexoToggleFullScreenAction
    A toggle action for switching a window to full screen and back, with the library's text, tool
    tip and "view-fullscreen" icon. Once it watches a window (setWindow()), its checked state follows
    the window's real state, also when the window manager changes it. It never changes the window by
    itself: connect toggled() to a slot that calls setFullScreen().
*/

/*!
    Makes the action without a window to watch; \a parent owns it.
*/
VexoToggleFullScreenAction::VexoToggleFullScreenAction(QObject *parent)
    : VexoToggleAction(*new VexoToggleFullScreenActionPrivate(this), parent)
{
    setText(QCoreApplication::translate("VexoToggleFullScreenAction", "F&ull Screen Mode", "@action:inmenu"));
    setIconText(QCoreApplication::translate("VexoToggleFullScreenAction", "Full Screen", "@action:intoolbar"));
    setToolTip(QCoreApplication::translate("VexoToggleFullScreenAction", "Display the window in full screen",
                                           "@info:tooltip"));
    setIcon(QIcon::fromTheme(QStringLiteral("view-fullscreen")));
}

/*!
    Makes the action and watches \a window (see setWindow()); \a parent owns the action.
*/
VexoToggleFullScreenAction::VexoToggleFullScreenAction(QWidget *window, QObject *parent)
    : VexoToggleFullScreenAction(parent)
{
    setWindow(window);
}

/*!
    Destroys the action; the watched window is left as it is.
*/
VexoToggleFullScreenAction::~VexoToggleFullScreenAction()
{
    VexoPrivate::deleteChildren(this);
    Q_D(VexoToggleFullScreenAction);
    if (d->window) {
        d->window->removeEventFilter(this);
    }
}

/*!
    Watches \a window from now on instead of the previous one, which is left alone; null watches
    nothing. The action does not own the window, and forgets it when it is destroyed. The checked state
    is not changed here: it follows the next change of the window's state.
*/
void VexoToggleFullScreenAction::setWindow(QWidget *window)
{
    Q_D(VexoToggleFullScreenAction);
    if (d->window == window) {
        return;
    }
    if (d->window) {
        d->window->removeEventFilter(this);
    }
    d->window = window;
    if (window) {
        window->installEventFilter(this);
    }
}

/*!
    Adds Qt::WindowFullScreen to the state of \a window when \a set is true and removes it otherwise,
    keeping the other state flags (so a maximised window is maximised again after full screen). A null
    window is refused with a warning.
*/
void VexoToggleFullScreenAction::setFullScreen(QWidget *window, bool set)
{
    if (!window) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoToggleFullScreenAction::setFullScreen: no window";
        return;
    }
    const Qt::WindowStates state = window->windowState();
    window->setWindowState(set ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
}

/*!
    Triggers the action when the watched window enters or leaves full screen and the checked state
    says otherwise, so toggled() and triggered() report the change. Never consumes an event.
*/
bool VexoToggleFullScreenAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(VexoToggleFullScreenAction);
    if (event->type() == QEvent::WindowStateChange && d->window && watched == d->window
        && d->window->isFullScreen() != isChecked()) {
        trigger();
    }
    return VexoToggleAction::eventFilter(watched, event);
}

/*!
    Does what the toggle action does on \a checked; the window is changed by the application.
*/
void VexoToggleFullScreenAction::slotToggled(bool checked)
{
    VexoToggleAction::slotToggled(checked);
}
