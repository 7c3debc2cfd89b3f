#include "vexopagedialog.h"
#include "vexopagedialog_p.h"

#include "vexopagewidget.h"
#include "vexopagewidgetitem.h"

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

void VexoPageDialogPrivate::init(VexoPageWidget *widget)
{
    pageWidget = widget ? widget : new VexoPageWidget(q);
    pageWidget->setParent(q);
    buttonBox = new QDialogButtonBox(q);
    buttonBox->setObjectName(QStringLiteral("buttonbox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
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
    the button box.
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
    , d_ptr(&dd)
{
    d_ptr->init(widget);
}

VexoPageDialog::~VexoPageDialog() = default;

void VexoPageDialog::setFaceType(FaceType faceType)
{
    if (d_ptr->pageWidget) {
        d_ptr->pageWidget->setFaceType(static_cast<VexoPageView::FaceType>(faceType));
    }
    layout()->setContentsMargins(0, 0, 0, 0);
}

VexoPageWidgetItem *VexoPageDialog::addPage(QWidget *widget, const QString &name)
{
    return d_ptr->pageWidget ? d_ptr->pageWidget->addPage(widget, name) : nullptr;
}

void VexoPageDialog::addPage(VexoPageWidgetItem *item)
{
    if (d_ptr->pageWidget) {
        d_ptr->pageWidget->addPage(item);
    }
}

VexoPageWidgetItem *VexoPageDialog::insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name)
{
    return d_ptr->pageWidget ? d_ptr->pageWidget->insertPage(before, widget, name) : nullptr;
}

void VexoPageDialog::insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item)
{
    if (d_ptr->pageWidget) {
        d_ptr->pageWidget->insertPage(before, item);
    }
}

VexoPageWidgetItem *VexoPageDialog::addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    return d_ptr->pageWidget ? d_ptr->pageWidget->addSubPage(parent, widget, name) : nullptr;
}

void VexoPageDialog::addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item)
{
    if (d_ptr->pageWidget) {
        d_ptr->pageWidget->addSubPage(parent, item);
    }
}

void VexoPageDialog::removePage(VexoPageWidgetItem *item)
{
    if (d_ptr->pageWidget) {
        d_ptr->pageWidget->removePage(item);
    }
}

void VexoPageDialog::setCurrentPage(VexoPageWidgetItem *item)
{
    if (d_ptr->pageWidget) {
        d_ptr->pageWidget->setCurrentPage(item);
    }
}

VexoPageWidgetItem *VexoPageDialog::currentPage() const
{
    return d_ptr->pageWidget ? d_ptr->pageWidget->currentPage() : nullptr;
}

void VexoPageDialog::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    if (d_ptr->buttonBox) {
        d_ptr->buttonBox->setStandardButtons(buttons);
    }
}

QPushButton *VexoPageDialog::button(QDialogButtonBox::StandardButton which) const
{
    return d_ptr->buttonBox ? d_ptr->buttonBox->button(which) : nullptr;
}

void VexoPageDialog::addActionButton(QAbstractButton *button)
{
    if (d_ptr->buttonBox) {
        d_ptr->buttonBox->addButton(button, QDialogButtonBox::ActionRole);
    }
}

VexoPageWidget *VexoPageDialog::pageWidget()
{
    return d_ptr->pageWidget;
}

const VexoPageWidget *VexoPageDialog::pageWidget() const
{
    return d_ptr->pageWidget;
}

// Deletes the previous page widget, but keeps the button box that sat in it as footer.
void VexoPageDialog::setPageWidget(VexoPageWidget *widget)
{
    if (widget == d_ptr->pageWidget) {
        return;
    }
    if (VexoPageWidget *const old = d_ptr->pageWidget) {
        if (d_ptr->buttonBox && old->pageFooter() == d_ptr->buttonBox) {
            old->setPageFooter(nullptr);
            d_ptr->buttonBox->setParent(this);
        }
        d_ptr->pageWidget = nullptr;
        delete old;
    }
    d_ptr->pageWidget = widget;
    if (widget) {
        widget->setParent(this);
    }
    d_ptr->relayout();
}

QDialogButtonBox *VexoPageDialog::buttonBox()
{
    return d_ptr->buttonBox;
}

const QDialogButtonBox *VexoPageDialog::buttonBox() const
{
    return d_ptr->buttonBox;
}

// Deletes the previous button box; null leaves the dialog without buttons.
void VexoPageDialog::setButtonBox(QDialogButtonBox *box)
{
    if (box == d_ptr->buttonBox) {
        return;
    }
    QDialogButtonBox *const old = d_ptr->buttonBox;
    d_ptr->buttonBox = box;
    if (d_ptr->pageWidget && old && d_ptr->pageWidget->pageFooter() == old) {
        d_ptr->pageWidget->setPageFooter(nullptr);
    }
    delete old;
    if (box) {
        box->setParent(this);
    }
    d_ptr->relayout();
}
