#include "vexocolumnresizer.h"

#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

class FormLayoutWidgetItem;

class VexoColumnResizerPrivate
{
public:
    explicit VexoColumnResizerPrivate(VexoColumnResizer *owner)
        : q(owner)
        , updateTimer(new QTimer(owner))
    {
        updateTimer->setSingleShot(true);
        updateTimer->setInterval(0);
    }

    void scheduleUpdate() { updateTimer->start(); }
    int widestHint() const;
    void updateWidth();
    void forgetWidget(QObject *widget);
    void watchParent(QWidget *widget);

    VexoColumnResizer *const q;
    QTimer *const updateTimer;
    // Kept as QObjects: a widget that is being destroyed, when it leaves, is no QWidget any more.
    QSet<QObject *> widgets;
    QList<FormLayoutWidgetItem *> formItems;
    QList<std::pair<QPointer<QGridLayout>, int>> gridColumns;
    // The parents of watched widgets, counted: a size-hint change of a widget (a label's new text)
    // shows only as a layout request of the widget its layout belongs to.
    QHash<QObject *, int> parents;
    QHash<QObject *, QPointer<QWidget>> parentOf;
    int appliedWidth = -1;
};

/*
    Takes the place of a widget's own item in a form layout, so the column's width can be forced
    without touching the widget's size policy. The form layout owns it.
*/
class FormLayoutWidgetItem : public QWidgetItem
{
public:
    FormLayoutWidgetItem(QWidget *widget, QFormLayout *formLayout, QFormLayout::ItemRole itemRole,
                         VexoColumnResizerPrivate *resizer)
        : QWidgetItem(widget)
        , m_formLayout(formLayout)
        , m_itemRole(itemRole)
        , m_resizer(resizer->q)
        , m_resizerPrivate(resizer)
    {
    }

    // The form layout deletes its items when it dies or loses the widget; the resizer must forget them.
    ~FormLayoutWidgetItem() override
    {
        if (m_resizer) {
            m_resizerPrivate->formItems.removeAll(this);
        }
    }

    QSize sizeHint() const override { return forced(QWidgetItem::sizeHint()); }
    QSize minimumSize() const override { return forced(QWidgetItem::minimumSize()); }
    QSize maximumSize() const override { return forced(QWidgetItem::maximumSize()); }

    void setWidth(int width) { m_width = width; }
    int width() const { return m_width; }
    QFormLayout *formLayout() const { return m_formLayout; }

    void setGeometry(const QRect &rect) override
    {
        QRect r = rect;
        if (m_itemRole == QFormLayout::LabelRole && (m_formLayout->labelAlignment() & Qt::AlignRight)) {
            // The label keeps its natural width against the field, however wide the column is.
            const int natural = widget()->sizeHint().width();
            if (r.width() > natural) {
                if (widget()->layoutDirection() == Qt::RightToLeft) {
                    r.setRight(r.left() + natural - 1);
                } else {
                    r.setLeft(r.right() - natural + 1);
                }
            }
        }
        QWidgetItem::setGeometry(r);
    }

    // Reached only through the resizer that made the item, while it is alive.
    void detach() { m_resizer = nullptr; }

private:
    QSize forced(QSize size) const
    {
        if (m_width != -1) {
            size.setWidth(m_width);
        }
        return size;
    }

    QFormLayout *const m_formLayout;
    int m_width = -1;
    const QFormLayout::ItemRole m_itemRole;
    QPointer<VexoColumnResizer> m_resizer;
    VexoColumnResizerPrivate *const m_resizerPrivate;
};

int VexoColumnResizerPrivate::widestHint() const
{
    int width = 0;
    for (QObject *widget : widgets) {
        width = std::max(width, static_cast<QWidget *>(widget)->sizeHint().width());
    }
    return width;
}

void VexoColumnResizerPrivate::updateWidth()
{
    const int width = widestHint();
    appliedWidth = width;
    for (FormLayoutWidgetItem *item : std::as_const(formItems)) {
        if (item->width() != width) {
            item->setWidth(width);
            item->invalidate();
            // The form layout caches its rows' hints; only an invalidation makes it read them anew.
            item->formLayout()->invalidate();
        }
        item->formLayout()->update();
    }
    for (auto it = gridColumns.begin(); it != gridColumns.end();) {
        if (!it->first) {
            it = gridColumns.erase(it);
            continue;
        }
        if (it->first->columnMinimumWidth(it->second) != width) {
            it->first->setColumnMinimumWidth(it->second, width);
        }
        ++it;
    }
}

void VexoColumnResizerPrivate::watchParent(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    parentOf.insert(widget, parent);
    if (parent && parents[parent]++ == 0) {
        parent->installEventFilter(q);
    }
}

void VexoColumnResizerPrivate::forgetWidget(QObject *widget)
{
    if (!widgets.remove(widget)) {
        return;
    }
    const QPointer<QWidget> parent = parentOf.take(widget);
    if (parent) {
        auto it = parents.find(parent);
        if (it != parents.end() && --it.value() == 0) {
            parents.erase(it);
            parent->removeEventFilter(q);
        }
    }
    scheduleUpdate();
}

/*!
    \class VexoColumnResizer
    Makes one column of several grid or form layouts equally wide, so that their labels line up
    across sibling group boxes. It watches the widgets of that column, takes the widest size hint among
    them and forces that width on every registered column, one event-loop pass after a change.
    Widgets and layouts that are destroyed leave it by themselves.
*/

/*!
    Constructs a resizer with no widgets; \a parent owns it.
*/
VexoColumnResizer::VexoColumnResizer(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<VexoColumnResizerPrivate>(this))
{
    connect(d->updateTimer, &QTimer::timeout, this, [this] {
        d->updateWidth();
    });
}

/*!
    Destroys the resizer. The form items it made stay in their layouts and keep the last width.
*/
VexoColumnResizer::~VexoColumnResizer()
{
    VexoPrivate::deleteChildren(this);
    for (FormLayoutWidgetItem *item : std::as_const(d->formItems)) {
        item->detach();
    }
}

/*!
    Watches \a widget: its size hint takes part in the column width, and its resizes and size-hint
    changes schedule an update. A widget already watched is ignored; a null widget is refused with a
    warning. The resizer does not own the widget; when it is destroyed it is forgotten.
*/
void VexoColumnResizer::addWidget(QWidget *widget)
{
    if (!widget) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoColumnResizer::addWidget: null widget";
        return;
    }
    if (d->widgets.contains(widget)) {
        return;
    }
    d->widgets.insert(widget);
    widget->installEventFilter(this);
    d->watchParent(widget);
    connect(widget, &QObject::destroyed, this, [this](QObject *object) {
        d->forgetWidget(object);
    });
    d->scheduleUpdate();
}

/*!
    Stops watching \a widget and schedules an update; a widget that is not watched is ignored. The
    width already forced on its column stays until the update.
*/
void VexoColumnResizer::removeWidget(QWidget *widget)
{
    if (!widget || !d->widgets.contains(widget)) {
        return;
    }
    widget->removeEventFilter(this);
    disconnect(widget, &QObject::destroyed, this, nullptr);
    d->forgetWidget(widget);
}

/*!
    Adds the widgets in \a column of \a layout and registers the column. A grid layout's column is
    given a minimum width; in a form layout, \a column is the item role (0 label, 1 field, 2
    spanning) and each widget's item is replaced by one that takes the forced width. A negative column,
    a role above 2 or a layout of another kind is refused with a warning.
*/
void VexoColumnResizer::addWidgetsFromLayout(QLayout *layout, int column)
{
    if (column < 0) {
        qCWarning(VEXOWIDGETS_LOG) << "column must be >= 0";
        return;
    }
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            if (item && item->widget()) {
                addWidget(item->widget());
            }
        }
        d->gridColumns.append({grid, column});
        d->scheduleUpdate();
        return;
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        if (column > QFormLayout::SpanningRole) {
            qCWarning(VEXOWIDGETS_LOG) << "column should not be more than" << QFormLayout::SpanningRole
                                       << "for QFormLayout";
            return;
        }
        const auto role = static_cast<QFormLayout::ItemRole>(column);
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *item = form->itemAt(row, role);
            if (!item || !item->widget()) {
                continue;
            }
            QWidget *widget = item->widget();
            form->removeItem(item);
            delete item;
            auto *newItem = new FormLayoutWidgetItem(widget, form, role, d.get());
            form->setItem(row, role, newItem);
            d->formItems.append(newItem);
            addWidget(widget);
        }
        return;
    }
    qCWarning(VEXOWIDGETS_LOG) << "Don't know how to handle layout" << layout;
}

/*!
    Schedules a width update when a watched widget is resized or the layout holding it asks for a new
    layout with a new widest size hint. The event is never consumed.
*/
bool VexoColumnResizer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && d->widgets.contains(watched)) {
        d->scheduleUpdate();
    } else if (event->type() == QEvent::LayoutRequest && d->parents.contains(watched)
               && d->widestHint() != d->appliedWidth) {
        // Only a changed width is worth an update; every update ends in a layout request of its own.
        d->scheduleUpdate();
    }
    return QObject::eventFilter(watched, event);
}
