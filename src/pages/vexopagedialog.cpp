#include "vexopagedialog.h"
#include "vexopagedialog_p.h"

#include "vexolifetime_p.h"
#include "vexopagewidget.h"
#include "vexopagewidgetitem.h"
#include "vexostandardguiitem.h"
#include "vexowidgets_debug.h"

#include <QPushButton>
#include <QVBoxLayout>

// setFaceType() hands the dialog's face over to the page view as it is.
static_assert(int(VexoPageDialog::Auto) == int(VexoPageView::Auto) && int(VexoPageDialog::Plain) == int(VexoPageView::Plain)
              && int(VexoPageDialog::List) == int(VexoPageView::List) && int(VexoPageDialog::Tree) == int(VexoPageView::Tree)
              && int(VexoPageDialog::Tabbed) == int(VexoPageView::Tabbed) && int(VexoPageDialog::FlatList) == int(VexoPageView::FlatList));

VexoPageDialogPrivate::VexoPageDialogPrivate(VexoPageDialog *dialog)
    : q(dialog)
{
}

VexoPageDialogPrivate::~VexoPageDialogPrivate()
{
}

void VexoPageDialogPrivate::assignStandardItems()
{
    if (!buttonBox) {
        return;
    }
    static const std::pair<QDialogButtonBox::StandardButton, VexoStandardGuiItem::StandardItem> items[] = {
        {QDialogButtonBox::Ok, VexoStandardGuiItem::Ok},
        {QDialogButtonBox::Cancel, VexoStandardGuiItem::Cancel},
        {QDialogButtonBox::Help, VexoStandardGuiItem::Help},
        {QDialogButtonBox::Apply, VexoStandardGuiItem::Apply},
        {QDialogButtonBox::Close, VexoStandardGuiItem::Close},
        {QDialogButtonBox::Save, VexoStandardGuiItem::Save},
        {QDialogButtonBox::Discard, VexoStandardGuiItem::Discard},
        {QDialogButtonBox::Reset, VexoStandardGuiItem::Reset},
        {QDialogButtonBox::RestoreDefaults, VexoStandardGuiItem::Defaults},
    };
    for (const auto &[which, item] : items) {
        if (QPushButton *const button = buttonBox->button(which)) {
            VexoStandardGuiItem::assign(button, item);
        }
    }
}

void VexoPageDialogPrivate::init(VexoPageWidget *widget)
{
    pageWidget = widget ? widget : new VexoPageWidget(q);
    pageWidget->setParent(q);
    buttonBox = new QDialogButtonBox(q);
    buttonBox->setObjectName(QStringLiteral("buttonbox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    assignStandardItems();
    relayout();
}

void VexoPageDialogPrivate::relayout()
{
    delete q->layout();
    auto *layout = new QVBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);

    if (pageWidget) {
        if (forwardedPageWidget != pageWidget) {
            QObject::connect(pageWidget, &VexoPageWidget::currentPageChanged, q, &VexoPageDialog::currentPageChanged);
            QObject::connect(pageWidget, &VexoPageWidget::pageRemoved, q, &VexoPageDialog::pageRemoved);
            forwardedPageWidget = pageWidget;
        }
        layout->addWidget(pageWidget);
        pageWidget->show();
    } else {
        layout->addStretch();
    }

    if (buttonBox) {
        if (connectedButtonBox != buttonBox) {
            QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &QDialog::accept);
            QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject);
            connectedButtonBox = buttonBox;
        }
        if (pageWidget) {
            pageWidget->setPageFooter(buttonBox);
        } else {
            layout->addWidget(buttonBox);
            buttonBox->show();
        }
    }
}

/*!
    \class VexoPageDialog
    A dialog of pages: a VexoPageWidget with a button box (OK and Cancel at first) under the page
    area. The page operations are forwarded to the page widget; the dialog owns the page widget and
    the button box. The standard buttons carry the library's own texts (VexoStandardGuiItem).
*/

/*!
    \enum VexoPageDialog::FaceType
    How the pages are offered; the values are those of VexoPageView::FaceType.
    \value Auto Chosen from the pages: Plain for fewer than two, Tree when a page has sub-pages, else
    List. Looked at again whenever pages come or go.
    \value Plain One page at a time, without navigation.
    \value List A list of the top-level pages beside the page, with a search field.
    \value Tree A tree of the pages and their sub-pages beside the page, with a search field.
    \value Tabbed A tab per top-level page that has a widget; the page header is not shown.
    \value FlatList Every page, sub-pages included, in one flat list, with a search field.
*/

/*!
    \fn void VexoPageDialog::currentPageChanged(VexoPageWidgetItem *current, VexoPageWidgetItem *before)
    Forwarded from the page widget: \a current is now shown instead of \a before. Either is null when
    no page was or is shown. Follows the page widget that setPageWidget() installs.
*/

/*!
    \fn void VexoPageDialog::pageRemoved(VexoPageWidgetItem *page)
    Forwarded from the page widget: \a page is about to be removed and deleted; it can still be read.
*/

/*!
    \var VexoPageDialog::d_vexo
    The dialog's private record, which subclasses extend through the protected constructor.
*/

/*!
    Creates a page dialog with a page widget of its own and OK and Cancel buttons, child of
    \a parent with the window \a flags. OK accepts the dialog, Cancel rejects it.
*/
VexoPageDialog::VexoPageDialog(QWidget *parent, Qt::WindowFlags flags)
    : VexoPageDialog(*new VexoPageDialogPrivate(this), nullptr, parent, flags)
{
}

/*!
    Creates a page dialog around \a widget, which the dialog takes over (reparents and owns); a null
    \a widget gives the dialog a page widget of its own. Otherwise as the constructor above.
*/
VexoPageDialog::VexoPageDialog(VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : VexoPageDialog(*new VexoPageDialogPrivate(this), widget, parent, flags)
{
}

/*!
    For subclasses that extend the private record: the dialog takes \a dd over. \a widget,
    \a parent and \a flags as in the public constructors.
*/
VexoPageDialog::VexoPageDialog(VexoPageDialogPrivate &dd, VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_vexo(&dd)
{
    d_vexo->init(widget);
}

/*!
    Destroys the dialog with its page widget, its pages and their widgets, and its button box.
*/
VexoPageDialog::~VexoPageDialog()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Sets how the page widget offers the pages; see VexoPageView::setFaceType(). The default is Auto.
    Without a page widget, nothing changes.
*/
void VexoPageDialog::setFaceType(FaceType faceType)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->setFaceType(static_cast<VexoPageView::FaceType>(faceType));
    }
    // The layout has no margins already; setting them again keeps a layout installed in between to
    // the dialog's look.
    layout()->setContentsMargins(0, 0, 0, 0);
}

/*!
    Creates a page for \a widget named \a name and appends it at the top level; see
    VexoPageWidgetModel::addPage(). Returns the page, or null when the dialog has no page widget.
*/
VexoPageWidgetItem *VexoPageDialog::addPage(QWidget *widget, const QString &name)
{
    return d_vexo->pageWidget ? d_vexo->pageWidget->addPage(widget, name) : nullptr;
}

/*!
    Appends \a item at the top level and takes it over; refused pages as in
    VexoPageWidgetModel::addPage(). Without a page widget, nothing happens and \a item stays the
    caller's.
*/
void VexoPageDialog::addPage(VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->addPage(item);
    }
}

/*!
    Creates a page for \a widget named \a name and inserts it in front of \a before. Returns the
    page (the caller's if \a before is unknown), or null when the dialog has no page widget.
*/
VexoPageWidgetItem *VexoPageDialog::insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name)
{
    return d_vexo->pageWidget ? d_vexo->pageWidget->insertPage(before, widget, name) : nullptr;
}

/*!
    Inserts \a item in front of \a before, as in VexoPageWidgetModel::insertPage(). Without a page
    widget, nothing happens.
*/
void VexoPageDialog::insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->insertPage(before, item);
    }
}

/*!
    Creates a page for \a widget named \a name and appends it as the last sub-page of \a parent.
    Returns the page (the caller's if \a parent is unknown), or null when the dialog has no page
    widget.
*/
VexoPageWidgetItem *VexoPageDialog::addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    return d_vexo->pageWidget ? d_vexo->pageWidget->addSubPage(parent, widget, name) : nullptr;
}

/*!
    Appends \a item as the last sub-page of \a parent, as in VexoPageWidgetModel::addSubPage().
    Without a page widget, nothing happens.
*/
void VexoPageDialog::addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->addSubPage(parent, item);
    }
}

/*!
    Removes \a item with its sub-pages and deletes them with their widgets; pageRemoved() comes
    first. See VexoPageWidget::removePage().
*/
void VexoPageDialog::removePage(VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->removePage(item);
    }
}

/*!
    Shows \a item; a page that the dialog does not hold, null included, changes nothing.
*/
void VexoPageDialog::setCurrentPage(VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->setCurrentPage(item);
    }
}

/*!
    The page on show, or null when none is shown or the dialog has no page widget.
*/
VexoPageWidgetItem *VexoPageDialog::currentPage() const
{
    return d_vexo->pageWidget ? d_vexo->pageWidget->currentPage() : nullptr;
}

/*!
    Replaces the standard buttons of the button box with \a buttons (OK and Cancel at first), with
    the library's own texts and icons; action buttons stay. Without a button box, nothing happens.
*/
void VexoPageDialog::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    if (d_vexo->buttonBox) {
        d_vexo->buttonBox->setStandardButtons(buttons);
        d_vexo->assignStandardItems();
    }
}

/*!
    The standard button \a which of the button box, or null when the box has none or there is no
    box. The button box owns it.
*/
QPushButton *VexoPageDialog::button(QDialogButtonBox::StandardButton which) const
{
    return d_vexo->buttonBox ? d_vexo->buttonBox->button(which) : nullptr;
}

/*!
    Adds \a button to the button box with the action role; the box takes it over. A null button is
    refused with a warning; without a button box, the button stays the caller's.
*/
void VexoPageDialog::addActionButton(QAbstractButton *button)
{
    if (!button) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoPageDialog::addActionButton: refusing a null button";
        return;
    }
    if (d_vexo->buttonBox) {
        d_vexo->buttonBox->addButton(button, QDialogButtonBox::ActionRole);
    }
}

/*!
    The page widget, owned by the dialog; null after setPageWidget(nullptr).
*/
VexoPageWidget *VexoPageDialog::pageWidget()
{
    return d_vexo->pageWidget;
}

/*!
    The page widget, owned by the dialog; null after setPageWidget(nullptr).
*/
const VexoPageWidget *VexoPageDialog::pageWidget() const
{
    return d_vexo->pageWidget;
}

/*!
    Puts \a widget in place of the page widget and takes it over; the previous page widget is
    deleted with its pages, but the button box that sat in it as footer moves to the new one.
    currentPageChanged() and pageRemoved() then follow the new widget. Null leaves the dialog without
    pages, with the button box at the bottom.
*/
void VexoPageDialog::setPageWidget(VexoPageWidget *widget)
{
    if (widget == d_vexo->pageWidget) {
        return;
    }
    if (VexoPageWidget *const old = d_vexo->pageWidget) {
        if (d_vexo->buttonBox && old->pageFooter() == d_vexo->buttonBox) {
            old->setPageFooter(nullptr);
            d_vexo->buttonBox->setParent(this);
        }
        d_vexo->pageWidget = nullptr;
        delete old;
    }
    d_vexo->pageWidget = widget;
    if (widget) {
        widget->setParent(this);
    }
    d_vexo->relayout();
}

/*!
    The button box, owned by the dialog; null after setButtonBox(nullptr).
*/
QDialogButtonBox *VexoPageDialog::buttonBox()
{
    return d_vexo->buttonBox;
}

/*!
    The button box, owned by the dialog; null after setButtonBox(nullptr).
*/
const QDialogButtonBox *VexoPageDialog::buttonBox() const
{
    return d_vexo->buttonBox;
}

/*!
    Puts \a box in place of the button box and takes it over; the previous box is deleted with its
    buttons. The new box's accepted() and rejected() accept and reject the dialog. Null leaves the
    dialog without buttons.
*/
void VexoPageDialog::setButtonBox(QDialogButtonBox *box)
{
    if (box == d_vexo->buttonBox) {
        return;
    }
    QDialogButtonBox *const old = d_vexo->buttonBox;
    d_vexo->buttonBox = box;
    if (d_vexo->pageWidget && old && d_vexo->pageWidget->pageFooter() == old) {
        d_vexo->pageWidget->setPageFooter(nullptr);
    }
    delete old;
    if (box) {
        box->setParent(this);
    }
    d_vexo->relayout();
}
