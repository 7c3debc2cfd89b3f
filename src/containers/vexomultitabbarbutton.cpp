#include "vexomultitabbarbutton.h"

#include "vexolifetime_p.h"
#include "vexomultitabbar.h"

#include <QPainter>
#include <QStyleOptionButton>

class VexoMultiTabBarButtonPrivate
{
public:
    int id = 0;
};

/*!
    \class VexoMultiTabBarButton
    A flat icon button of a multi tab bar, identified by an id that its clicked(int) signal carries. It
    takes no focus, like the tool-view switches it stands beside.
*/

/*!
    Constructs a button with \a icon, \a text and the identifier \a id as a child of \a parent.
*/
VexoMultiTabBarButton::VexoMultiTabBarButton(const QIcon &icon, const QString &text, int id, QWidget *parent)
    : QPushButton(icon, text, parent)
    , d(std::make_unique<VexoMultiTabBarButtonPrivate>())
{
    d->id = id;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    connect(this, &QAbstractButton::clicked, this, &VexoMultiTabBarButton::slotClicked);
}

/*!
    \fn void VexoMultiTabBarButton::clicked(int id)
    Emitted when the button is clicked, with its identifier \a id; it comes after
    QAbstractButton::clicked(bool).
*/

/*!
    Destroys the button.
*/
VexoMultiTabBarButton::~VexoMultiTabBarButton()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the identifier given at construction.
*/
int VexoMultiTabBarButton::id() const
{
    return d->id;
}

/*!
    Sets the button's text (for a tab, its label).
*/
void VexoMultiTabBarButton::setText(const QString &text)
{
    QPushButton::setText(text);
}

/*!
    Updates the geometry and emits clicked(int) with the identifier.
*/
void VexoMultiTabBarButton::slotClicked()
{
    updateGeometry();
    Q_EMIT clicked(d->id);
}

/*!
    Paints the button flat, with its icon.
*/
void VexoMultiTabBarButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOptionButton option;
    option.initFrom(this);
    option.icon = icon();
    option.iconSize = iconSize();
    option.features = QStyleOptionButton::Flat;
    if (isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    QPainter painter(this);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

/*!
    Lets the bar show its separator when the button shows.
*/
void VexoMultiTabBarButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    if (auto *bar = qobject_cast<VexoMultiTabBar *>(parentWidget())) {
        bar->updateSeparator();
    }
}

/*!
    Lets the bar hide its separator when no button is left visible.
*/
void VexoMultiTabBarButton::hideEvent(QHideEvent *event)
{
    QPushButton::hideEvent(event);
    if (auto *bar = qobject_cast<VexoMultiTabBar *>(parentWidget())) {
        bar->updateSeparator();
    }
}
