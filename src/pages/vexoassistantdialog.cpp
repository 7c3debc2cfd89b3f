#include "vexoassistantdialog.h"

#include "vexolifetime_p.h"
#include "vexopagedialog_p.h"
#include "vexopagewidgetitem.h"
#include "vexopagewidgetmodel.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QHash>
#include <QPushButton>
#include <QStyle>

class VexoAssistantDialogPrivate : public VexoPageDialogPrivate
{
public:
    explicit VexoAssistantDialogPrivate(VexoAssistantDialog *dialog)
        : VexoPageDialogPrivate(dialog)
    {
    }

    void initButtons();
    VexoAssistantDialog *assistant() const;
    VexoPageWidgetModel *pageModel() const;
    QModelIndex currentIndex() const;
    bool isAppropriate(const QModelIndex &index) const;
    QModelIndex nextPage(const QModelIndex &index) const;
    QModelIndex previousPage(const QModelIndex &index) const;
    void updateButtons();
    void watch(VexoPageWidgetItem *page);

    QHash<VexoPageWidgetItem *, bool> valid;
    QHash<VexoPageWidgetItem *, bool> appropriate;
    QPointer<QPushButton> backButton;
    QPointer<QPushButton> nextButton;
    QPointer<QPushButton> finishButton;
};

VexoAssistantDialog *VexoAssistantDialogPrivate::assistant() const
{
    return static_cast<VexoAssistantDialog *>(q);
}

void VexoAssistantDialogPrivate::initButtons()
{
    VexoAssistantDialog *const dialog = assistant();
    dialog->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    const bool rightToLeft = dialog->layoutDirection() == Qt::RightToLeft;

    // Themes name the arrows; without a theme the style's own arrows stand in, chosen by the dialog's
    // direction rather than the application's.
    QStyle *const style = dialog->style();
    const QIcon leftArrow = style->standardIcon(QStyle::SP_ArrowLeft, nullptr, dialog);
    const QIcon rightArrow = style->standardIcon(QStyle::SP_ArrowRight, nullptr, dialog);

    backButton = new QPushButton(QCoreApplication::translate("VexoAssistantDialog", "&Back", "@action:button go back"));
    backButton->setToolTip(QCoreApplication::translate("VexoAssistantDialog", "Go back one step", "@info:tooltip"));
    backButton->setIcon(rightToLeft ? QIcon::fromTheme(QStringLiteral("go-next"), rightArrow) : QIcon::fromTheme(QStringLiteral("go-previous"), leftArrow));
    QObject::connect(backButton, &QPushButton::clicked, dialog, &VexoAssistantDialog::back);
    buttonBox->addButton(backButton, QDialogButtonBox::ActionRole);

    nextButton = new QPushButton(QCoreApplication::translate("VexoAssistantDialog", "Next", "@action:button Opposite to Back"));
    nextButton->setIcon(rightToLeft ? QIcon::fromTheme(QStringLiteral("go-previous"), leftArrow) : QIcon::fromTheme(QStringLiteral("go-next"), rightArrow));
    nextButton->setDefault(true);
    QObject::connect(nextButton, &QPushButton::clicked, dialog, &VexoAssistantDialog::next);
    buttonBox->addButton(nextButton, QDialogButtonBox::ActionRole);

    // An action like Back and Next, so that every button layout keeps it right after Next (an accept
    // button goes before the actions in some); it accepts the dialog itself.
    finishButton = new QPushButton(QCoreApplication::translate("VexoAssistantDialog", "Finish", "@action:button"));
    finishButton->setIcon(QIcon::fromTheme(QStringLiteral("dialog-ok-apply"), style->standardIcon(QStyle::SP_DialogApplyButton, nullptr, dialog)));
    QObject::connect(finishButton, &QPushButton::clicked, dialog, &QDialog::accept);
    buttonBox->addButton(finishButton, QDialogButtonBox::ActionRole);

    dialog->setFaceType(VexoPageDialog::Plain);
    QObject::connect(dialog, &VexoPageDialog::currentPageChanged, dialog, [this] {
        updateButtons();
    });
    // Pages added or removed after the first one change where Next and Back lead.
    if (VexoPageWidgetModel *const pages = pageModel()) {
        QObject::connect(pages, &QAbstractItemModel::layoutChanged, dialog, [this] {
            updateButtons();
        });
    }
}

// Read afresh each time: the page widget may have been replaced.
VexoPageWidgetModel *VexoAssistantDialogPrivate::pageModel() const
{
    return pageWidget ? qobject_cast<VexoPageWidgetModel *>(pageWidget->model()) : nullptr;
}

QModelIndex VexoAssistantDialogPrivate::currentIndex() const
{
    VexoPageWidgetModel *const pages = pageModel();
    return pages ? pages->index(pageWidget->currentPage()) : QModelIndex();
}

bool VexoAssistantDialogPrivate::isAppropriate(const QModelIndex &index) const
{
    return appropriate.value(pageModel()->item(index), true);
}

// Depth first: the first sub-page, else the next sibling; the walk does not climb back up to a
// parent's next sibling. Pages that are not appropriate are stepped over.
QModelIndex VexoAssistantDialogPrivate::nextPage(const QModelIndex &index) const
{
    VexoPageWidgetModel *const pages = pageModel();
    if (!pages) {
        return QModelIndex();
    }
    QModelIndex page = index;
    for (;;) {
        QModelIndex candidate = pages->index(0, 0, page);
        if (!candidate.isValid()) {
            if (!page.isValid()) {
                return QModelIndex();
            }
            candidate = pages->index(page.row() + 1, 0, page.parent());
        }
        if (!candidate.isValid()) {
            return QModelIndex();
        }
        if (isAppropriate(candidate)) {
            return candidate;
        }
        page = candidate;
    }
}

// The previous sibling, else the parent; the previous sibling's sub-pages are not visited.
QModelIndex VexoAssistantDialogPrivate::previousPage(const QModelIndex &index) const
{
    VexoPageWidgetModel *const pages = pageModel();
    if (!pages) {
        return QModelIndex();
    }
    QModelIndex page = index;
    for (;;) {
        if (!page.isValid()) {
            return QModelIndex();
        }
        const QModelIndex candidate = page.row() > 0 ? pages->index(page.row() - 1, 0, page.parent()) : page.parent();
        if (!candidate.isValid()) {
            return QModelIndex();
        }
        if (isAppropriate(candidate)) {
            return candidate;
        }
        page = candidate;
    }
}

void VexoAssistantDialogPrivate::updateButtons()
{
    const QModelIndex current = currentIndex();
    const QModelIndex next = nextPage(current);
    const QModelIndex previous = previousPage(current);
    VexoPageWidgetModel *const pages = pageModel();
    const bool ok = valid.value(pages ? pages->item(current) : nullptr, true);
    if (finishButton) {
        finishButton->setEnabled(!next.isValid() && ok);
        finishButton->setDefault(!next.isValid());
    }
    if (nextButton) {
        nextButton->setEnabled(next.isValid() && ok);
        nextButton->setDefault(next.isValid());
    }
    if (backButton) {
        backButton->setEnabled(previous.isValid());
    }
}

// Marks of a page go with the page, however it is removed.
void VexoAssistantDialogPrivate::watch(VexoPageWidgetItem *page)
{
    if (valid.contains(page) || appropriate.contains(page)) {
        return;
    }
    QObject::connect(page, &QObject::destroyed, q, [this, page] {
        valid.remove(page);
        appropriate.remove(page);
    });
}

/*!
    \class VexoAssistantDialog
    A page dialog run as a step-by-step assistant: one page at a time, with Back, Next and Finish
    buttons. Pages marked not appropriate are stepped over; from a page marked not valid the user
    cannot go on. Pages count as valid and appropriate until marked otherwise.
*/
VexoAssistantDialog::VexoAssistantDialog(QWidget *parent, Qt::WindowFlags flags)
    : VexoPageDialog(*new VexoAssistantDialogPrivate(this), nullptr, parent, flags)
{
    d_func()->initButtons();
}

VexoAssistantDialog::VexoAssistantDialog(VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : VexoPageDialog(*new VexoAssistantDialogPrivate(this), widget, parent, flags)
{
    d_func()->initButtons();
}

VexoAssistantDialog::~VexoAssistantDialog()
{
    VexoPrivate::deleteChildren(this);
}

void VexoAssistantDialog::setValid(VexoPageWidgetItem *page, bool valid)
{
    VexoAssistantDialogPrivate *const d = d_func();
    if (!page) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoAssistantDialog::setValid: refusing a null page";
        return;
    }
    d->watch(page);
    d->valid.insert(page, valid);
    if (page == currentPage()) {
        d->updateButtons();
    }
}

bool VexoAssistantDialog::isValid(VexoPageWidgetItem *page) const
{
    return d_func()->valid.value(page, true);
}

void VexoAssistantDialog::setAppropriate(VexoPageWidgetItem *page, bool appropriate)
{
    VexoAssistantDialogPrivate *const d = d_func();
    if (!page) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoAssistantDialog::setAppropriate: refusing a null page";
        return;
    }
    d->watch(page);
    d->appropriate.insert(page, appropriate);
    d->updateButtons();
}

bool VexoAssistantDialog::isAppropriate(VexoPageWidgetItem *page) const
{
    return d_func()->appropriate.value(page, true);
}

QPushButton *VexoAssistantDialog::backButton() const
{
    return d_func()->backButton;
}

QPushButton *VexoAssistantDialog::nextButton() const
{
    return d_func()->nextButton;
}

QPushButton *VexoAssistantDialog::finishButton() const
{
    return d_func()->finishButton;
}

void VexoAssistantDialog::back()
{
    VexoAssistantDialogPrivate *const d = d_func();
    const QModelIndex previous = d->previousPage(d->currentIndex());
    if (previous.isValid()) {
        setCurrentPage(d->pageModel()->item(previous));
    }
}

// On the last page, accepts the dialog, but only from a page that is valid.
void VexoAssistantDialog::next()
{
    VexoAssistantDialogPrivate *const d = d_func();
    const QModelIndex current = d->currentIndex();
    const QModelIndex following = d->nextPage(current);
    if (following.isValid()) {
        setCurrentPage(d->pageModel()->item(following));
    } else if (current.isValid() && isValid(d->pageModel()->item(current))) {
        accept();
    }
}

void VexoAssistantDialog::showEvent(QShowEvent *event)
{
    d_func()->updateButtons();
    VexoPageDialog::showEvent(event);
}
