#include "vexomultitabbar.h"
#include "vexomultitabbar_p.h"

#include "vexolifetime_p.h"
#include "vexomultitabbarbutton.h"
#include "vexomultitabbartab.h"

#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

VexoMultiTabBarInternal::VexoMultiTabBarInternal(QWidget *parent, VexoMultiTabBar::VexoMultiTabBarPosition pos)
    : QFrame(parent)
{
    const bool horizontal = pos == VexoMultiTabBar::Top || pos == VexoMultiTabBar::Bottom;
    boxLayout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(0);
    boxLayout->addStretch();
    setFrameStyle(NoFrame);
    setBackgroundRole(QPalette::Window);
    position = pos;
}

VexoMultiTabBarInternal::~VexoMultiTabBarInternal()
{
    VexoPrivate::deleteChildren(this);
}

// Presses on the empty strip belong to the bar (a main window's context menu, for one).
void VexoMultiTabBarInternal::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

VexoMultiTabBarTab *VexoMultiTabBarInternal::tab(int id) const
{
    for (VexoMultiTabBarTab *t : tabs) {
        if (t->id() == id) {
            return t;
        }
    }
    return nullptr;
}

int VexoMultiTabBarInternal::appendTab(const QIcon &icon, int id, const QString &text)
{
    auto *t = new VexoMultiTabBarTab(icon, text, id, this, position, style);
    tabs.append(t);
    // A tab the application deletes leaves the list with it.
    connect(t, &QObject::destroyed, this, [this, t] {
        tabs.removeAll(t);
    });
    boxLayout->insertWidget(boxLayout->count() - 1, t);
    t->show();
    return 0;
}

void VexoMultiTabBarInternal::removeTab(int id)
{
    for (VexoMultiTabBarTab *t : std::as_const(tabs)) {
        if (t->id() == id) {
            delete t;
            return;
        }
    }
}

void VexoMultiTabBarInternal::setPosition(VexoMultiTabBar::VexoMultiTabBarPosition pos)
{
    position = pos;
    for (VexoMultiTabBarTab *t : std::as_const(tabs)) {
        t->setPosition(pos);
    }
}

void VexoMultiTabBarInternal::setStyle(VexoMultiTabBar::VexoMultiTabBarStyle tabStyle)
{
    style = tabStyle;
    for (VexoMultiTabBarTab *t : std::as_const(tabs)) {
        t->setStyle(tabStyle);
    }
}

class VexoMultiTabBarPrivate
{
public:
    VexoMultiTabBarInternal *internal = nullptr;
    QBoxLayout *layout = nullptr;
    QFrame *separator = nullptr;
    QList<VexoMultiTabBarButton *> buttons;
    VexoMultiTabBar::VexoMultiTabBarPosition position = VexoMultiTabBar::Left;
};

/*!
    \class VexoMultiTabBar
    A strip along one edge of a main window holding any number of independently checkable tabs
    (typically toggling tool views) and, ahead of them, icon buttons with pop-up menus. On the left and
    right edges tab labels run vertically: upwards on the left, downwards on the right, the other way
    round in a right-to-left layout. In the VSNET style a tab shows only its icon until it is checked;
    in the ZEPH3ICON style it always shows its elided label too. The bar owns its tabs and buttons.
    Tabs and buttons take no keyboard focus, as tool-view switches do: an "&" in a tab's label gives
    it an Alt shortcut that toggles it, and applications may bind shortcuts of their own to setTab().
*/

/*!
    \enum VexoMultiTabBar::VexoMultiTabBarPosition
    The edge of the window the bar stands on.
    \value Left The left edge; tab labels run upwards.
    \value Right The right edge; tab labels run downwards.
    \value Top The top edge; tab labels run horizontally.
    \value Bottom The bottom edge; tab labels run horizontally.
*/

/*!
    \enum VexoMultiTabBar::VexoMultiTabBarStyle
    How the tabs show their labels.
    \value VSNET A tab shows only its icon until it is checked, then its label too.
    \value ZEPH3ICON A tab always shows its icon and its label, elided where space is short.
    \value STYLELAST No style of its own; paints as VSNET.
*/

/*!
    \property VexoMultiTabBar::position
    The edge the bar stands on, which decides the direction of the tab labels. Default the position
    given at construction, Left with the parent-only constructor; changes are notified by
    positionChanged().
*/

/*!
    \property VexoMultiTabBar::tabStyle
    How the tabs show their labels. Default VSNET; changes are notified by tabStyleChanged().
*/

/*!
    \fn void VexoMultiTabBar::positionChanged(VexoMultiTabBar::VexoMultiTabBarPosition position)
    Emitted when the bar moves to another edge, with the new \a position.
*/

/*!
    \fn void VexoMultiTabBar::tabStyleChanged(VexoMultiTabBar::VexoMultiTabBarStyle style)
    Emitted when the tab style changes, with the new \a style.
*/

/*!
    Constructs a bar for the edge \a position. The direction of its layouts follows from the position
    given here and does not change with setPosition() later.
*/
VexoMultiTabBar::VexoMultiTabBar(VexoMultiTabBarPosition position, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoMultiTabBarPrivate>())
{
    const bool horizontal = position == Top || position == Bottom;
    if (horizontal) {
        d->layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        d->layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);

    d->internal = new VexoMultiTabBarInternal(this, position);
    d->internal->setPosition(position);
    d->internal->setStyle(VSNET);
    d->layout->insertWidget(0, d->internal);

    d->separator = new QFrame(this);
    d->separator->setObjectName(QStringLiteral("separator"));
    d->separator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    d->separator->setLineWidth(2);
    d->separator->setFixedHeight(4);
    d->separator->hide();
    d->layout->insertWidget(0, d->separator);

    d->position = position;
}

/*!
    Constructs a bar for the left edge.
*/
VexoMultiTabBar::VexoMultiTabBar(QWidget *parent)
    : VexoMultiTabBar(Left, parent)
{
}

/*!
    Destroys the bar with its tabs and buttons.
*/
VexoMultiTabBar::~VexoMultiTabBar()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Adds an icon button with the identifier \a id ahead of the buttons already there, so the newest
    comes first, and shows the separator. \a popup, if not null, becomes the button's menu; the bar
    does not own it. The text is not drawn, since buttons carry only their icon: it becomes the
    button's tool tip and accessible name. Returns 0.
*/
int VexoMultiTabBar::appendButton(const QIcon &icon, int id, QMenu *popup, const QString &text)
{
    auto *b = new VexoMultiTabBarButton(icon, QString(), id, this);
    // Not drawn, but what a tool tip and assistive technology tell of an icon-only button.
    b->setToolTip(text);
    b->setAccessibleName(text);
    b->setFixedWidth(b->height());
    b->setMenu(popup);
    d->buttons.append(b);
    connect(b, &QObject::destroyed, this, [this, b] {
        d->buttons.removeAll(b);
    });
    d->layout->insertWidget(0, b);
    b->show();
    d->separator->show();
    return 0;
}

/*!
    Removes the first button with the identifier \a id and deletes it later; the separator hides with
    the last button. An unknown id does nothing.
*/
void VexoMultiTabBar::removeButton(int id)
{
    for (int i = 0; i < d->buttons.count(); ++i) {
        if (d->buttons.at(i)->id() == id) {
            d->buttons.takeAt(i)->deleteLater();
            break;
        }
    }
    if (d->buttons.isEmpty()) {
        d->separator->hide();
    }
}

/*!
    Adds a checkable tab with the identifier \a id after the tabs already there. \a text is its label
    and tool tip. Returns 0.
*/
int VexoMultiTabBar::appendTab(const QIcon &icon, int id, const QString &text)
{
    return d->internal->appendTab(icon, id, text);
}

/*!
    Deletes the first tab with the identifier \a id at once; an unknown id does nothing.
*/
void VexoMultiTabBar::removeTab(int id)
{
    d->internal->removeTab(id);
}

/*!
    Checks or unchecks the first tab with the identifier \a id; an unknown id does nothing.
*/
void VexoMultiTabBar::setTab(int id, bool state)
{
    if (VexoMultiTabBarTab *t = tab(id)) {
        t->setState(state);
    }
}

/*!
    Returns whether the first tab with the identifier \a id is checked; false when there is none.
*/
bool VexoMultiTabBar::isTabRaised(int id) const
{
    const VexoMultiTabBarTab *t = tab(id);
    return t && t->isChecked();
}

/*!
    Returns the first button with the identifier \a id, or null. The bar keeps owning it.
*/
VexoMultiTabBarButton *VexoMultiTabBar::button(int id) const
{
    for (VexoMultiTabBarButton *b : std::as_const(d->buttons)) {
        if (b->id() == id) {
            return b;
        }
    }
    return nullptr;
}

/*!
    Returns the first tab with the identifier \a id, or null. The bar keeps owning it.
*/
VexoMultiTabBarTab *VexoMultiTabBar::tab(int id) const
{
    return d->internal->tab(id);
}

/*!
    Sets the edge the bar stands on, which decides the reading direction of the tab labels, and hands
    it to every tab. The default is the position given at construction (Left by default).
*/
void VexoMultiTabBar::setPosition(VexoMultiTabBarPosition position)
{
    if (d->position == position) {
        return;
    }
    d->position = position;
    d->internal->setPosition(position);
    Q_EMIT positionChanged(position);
}

/*!
    Returns the edge the bar stands on.
*/
VexoMultiTabBar::VexoMultiTabBarPosition VexoMultiTabBar::position() const
{
    return d->position;
}

/*!
    Sets the tab style and hands it to every tab; the default is VSNET. STYLELAST is no style of its
    own and paints as VSNET.
*/
void VexoMultiTabBar::setStyle(VexoMultiTabBarStyle style)
{
    if (d->internal->style == style) {
        return;
    }
    d->internal->setStyle(style);
    Q_EMIT tabStyleChanged(style);
}

/*!
    Returns the tab style.
*/
VexoMultiTabBar::VexoMultiTabBarStyle VexoMultiTabBar::tabStyle() const
{
    return d->internal->style;
}

/*!
    Updates the geometry after a change of font; \a oldFont is not used.
*/
void VexoMultiTabBar::fontChange(const QFont &oldFont)
{
    Q_UNUSED(oldFont)
    updateGeometry();
}

/*!
    Paints the bar's background as the style paints a widget.
*/
void VexoMultiTabBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

/*!
    Shows the separator when at least one button is visible, else hides it.
*/
void VexoMultiTabBar::updateSeparator()
{
    bool visible = false;
    for (VexoMultiTabBarButton *b : std::as_const(d->buttons)) {
        if (b->isVisibleTo(this)) {
            visible = true;
            break;
        }
    }
    d->separator->setVisible(visible);
}
