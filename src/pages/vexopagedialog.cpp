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
VexoPageDialog::VexoPageDialog(QWidget *parent, Qt::WindowFlags flags)
    : VexoPageDialog(*new VexoPageDialogPrivate(this), nullptr, parent, flags)
{
}

VexoPageDialog::VexoPageDialog(VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : VexoPageDialog(*new VexoPageDialogPrivate(this), widget, parent, flags)
{
}

VexoPageDialog::VexoPageDialog(VexoPageDialogPrivate &dd, VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_vexo(&dd)
{
    d_vexo->init(widget);
}

VexoPageDialog::~VexoPageDialog()
{
    VexoPrivate::deleteChildren(this);
}

void VexoPageDialog::setFaceType(FaceType faceType)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->setFaceType(static_cast<VexoPageView::FaceType>(faceType));
    }
    // The layout has no margins already; setting them again keeps a layout installed in between to
    // the dialog's look.
    layout()->setContentsMargins(0, 0, 0, 0);
}

VexoPageWidgetItem *VexoPageDialog::addPage(QWidget *widget, const QString &name)
{
    return d_vexo->pageWidget ? d_vexo->pageWidget->addPage(widget, name) : nullptr;
}

void VexoPageDialog::addPage(VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->addPage(item);
    }
}

VexoPageWidgetItem *VexoPageDialog::insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name)
{
    return d_vexo->pageWidget ? d_vexo->pageWidget->insertPage(before, widget, name) : nullptr;
}

void VexoPageDialog::insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->insertPage(before, item);
    }
}

VexoPageWidgetItem *VexoPageDialog::addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    return d_vexo->pageWidget ? d_vexo->pageWidget->addSubPage(parent, widget, name) : nullptr;
}

void VexoPageDialog::addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->addSubPage(parent, item);
    }
}

void VexoPageDialog::removePage(VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->removePage(item);
    }
}

void VexoPageDialog::setCurrentPage(VexoPageWidgetItem *item)
{
    if (d_vexo->pageWidget) {
        d_vexo->pageWidget->setCurrentPage(item);
    }
}

VexoPageWidgetItem *VexoPageDialog::currentPage() const
{
    return d_vexo->pageWidget ? d_vexo->pageWidget->currentPage() : nullptr;
}

void VexoPageDialog::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    if (d_vexo->buttonBox) {
        d_vexo->buttonBox->setStandardButtons(buttons);
        d_vexo->assignStandardItems();
    }
}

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

VexoPageWidget *VexoPageDialog::pageWidget()
{
    return d_vexo->pageWidget;
}

const VexoPageWidget *VexoPageDialog::pageWidget() const
{
    return d_vexo->pageWidget;
}

// Deletes the previous page widget, but keeps the button box that sat in it as footer.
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

QDialogButtonBox *VexoPageDialog::buttonBox()
{
    return d_vexo->buttonBox;
}

const QDialogButtonBox *VexoPageDialog::buttonBox() const
{
    return d_vexo->buttonBox;
}

// Deletes the previous button box; null leaves the dialog without buttons.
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
