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

/*!
    Creates an assistant with a page widget of its own, child of \a parent with the window \a flags.
    The button box holds Back, Next, Finish, Cancel and Help; the face is Plain, so that one page is
    shown at a time and the pages are walked with the buttons only.
*/
VexoAssistantDialog::VexoAssistantDialog(QWidget *parent, Qt::WindowFlags flags)
    : VexoPageDialog(*new VexoAssistantDialogPrivate(this), nullptr, parent, flags)
{
    d_func()->initButtons();
}

/*!
    Creates an assistant around \a widget, which the dialog takes over; a null \a widget gives the
    dialog a page widget of its own. Otherwise as the constructor above; the page widget's face is set
    to Plain.
*/
VexoAssistantDialog::VexoAssistantDialog(VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : VexoPageDialog(*new VexoAssistantDialogPrivate(this), widget, parent, flags)
{
    d_func()->initButtons();
}

/*!
    Destroys the assistant with its page widget, its pages and their widgets.
*/
VexoAssistantDialog::~VexoAssistantDialog()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Marks \a page as \a valid or not. From a page that is not valid, Next and Finish are disabled and
    next() does nothing; Back stays available. The mark goes with the page when it is deleted. A null
    \a page is refused with a warning.
*/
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

/*!
    Whether \a page counts as valid: true unless setValid() marked it otherwise, also for null and for
    pages the dialog does not hold.
*/
bool VexoAssistantDialog::isValid(VexoPageWidgetItem *page) const
{
    return d_func()->valid.value(page, true);
}

/*!
    Marks \a page as \a appropriate or not. Back and Next step over pages that are not appropriate
    (Next still walks into their sub-pages); Finish takes the place of Next when no appropriate page
    follows. The current page stays shown even when it is marked not appropriate. The mark goes
    with the page when it is deleted. A null \a page is refused with a warning.
*/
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

/*!
    Whether \a page counts as appropriate: true unless setAppropriate() marked it otherwise.
*/
bool VexoAssistantDialog::isAppropriate(VexoPageWidgetItem *page) const
{
    return d_func()->appropriate.value(page, true);
}

/*!
    The Back button, owned by the button box; null once the button box was replaced or deleted.
*/
QPushButton *VexoAssistantDialog::backButton() const
{
    return d_func()->backButton;
}

/*!
    The Next button, the default button while a page follows the current one. Owned by the button
    box; null once the button box was replaced or deleted.
*/
QPushButton *VexoAssistantDialog::nextButton() const
{
    return d_func()->nextButton;
}

/*!
    The Finish button, enabled on the last appropriate page when that page is valid; it accepts the
    dialog. Owned by the button box; null once the button box was replaced or deleted.
*/
QPushButton *VexoAssistantDialog::finishButton() const
{
    return d_func()->finishButton;
}

/*!
    Shows the previous appropriate page: the previous sibling (not its sub-pages), else the parent
    page. On the first page, does nothing. Subclasses may reimplement it to veto or redirect the
    step; the Back button calls it.
*/
void VexoAssistantDialog::back()
{
    VexoAssistantDialogPrivate *const d = d_func();
    const QModelIndex previous = d->previousPage(d->currentIndex());
    if (previous.isValid()) {
        setCurrentPage(d->pageModel()->item(previous));
    }
}

/*!
    Shows the next appropriate page, walking depth first: the first sub-page, else the next sibling;
    the walk does not climb back up to the next sibling of a parent. On the last page it accepts the
    dialog instead, but only when that page is valid. Subclasses may reimplement it to veto or
    redirect the step; the Next button calls it.
*/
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

/*!
    \reimp
    Brings the enabled state of Back, Next and Finish up to date before the dialog appears.
*/
void VexoAssistantDialog::showEvent(QShowEvent *event)
{
    d_func()->updateButtons();
    VexoPageDialog::showEvent(event);
}
