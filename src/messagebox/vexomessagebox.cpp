#include "vexomessagebox.h"
#include "vexocollapsiblegroupbox.h"
#include "vexomessagebox_p.h"
#include "vexosqueezedtextlabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <utility>

namespace VexoMessageBox
{
int (*VexoMessageBox_exec_hook)(QDialog *dialog) = nullptr;

QLabel *createMessageLabel(const QString &text, QWidget *parent, int screenWidth, bool openExternalLinks,
                           Qt::TextInteractionFlags flags, bool *squeezed)
{
    QLabel *label = new QLabel(text, parent);
    label->setOpenExternalLinks(openExternalLinks);
    label->setTextInteractionFlags(flags);
    *squeezed = false;
    if (label->sizeHint().width() > screenWidth * 0.5) {
        label->setWordWrap(true);
        if (label->sizeHint().width() > screenWidth * 0.85) {
            delete label;
            label = new VexoSqueezedTextLabel(text, parent);
            label->setOpenExternalLinks(openExternalLinks);
            label->setTextInteractionFlags(flags);
            *squeezed = true;
        }
    }
    return label;
}

void fitListWidth(QListWidget *list, const QStringList &items, int screenWidth)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    const QFontMetrics metrics(option.font);
    int width = list->width();
    for (const QString &item : items) {
        width = qMax(width, metrics.boundingRect(item).width());
    }
    width += list->width() - list->viewport()->width() + list->verticalScrollBar()->height();
    list->setMinimumWidth(qMin(width, qRound(0.85 * screenWidth)));
}

void makeTransientForForeignWindow(QDialog *dialog, WId parentId)
{
    dialog->setAttribute(Qt::WA_NativeWindow, true);
    if (QWindow *foreign = QWindow::fromWinId(parentId)) {
        QObject::connect(dialog, &QObject::destroyed, foreign, &QObject::deleteLater);
        if (QWindow *handle = dialog->windowHandle()) {
            handle->setTransientParent(foreign);
        }
    }
}

DialogButtonsHelper::DialogButtonsHelper(QDialog *dialog, QDialogButtonBox *buttonBox)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_buttonBox(buttonBox)
{
}

void DialogButtonsHelper::onButtonClicked(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton code = m_buttonBox->standardButton(button);
    if (code != QDialogButtonBox::NoButton) {
        m_dialog->done(code);
    }
}
}

namespace
{
void applyLinkOptions(QLabel *label, bool openExternalLinks)
{
    label->setOpenExternalLinks(openExternalLinks);
    label->setTextInteractionFlags(openExternalLinks ? Qt::TextBrowserInteraction : Qt::TextSelectableByMouse);
}

// The browser never follows a link itself: a file: link would replace the details with a local file.
QTextBrowser *createDetailsBrowser(const QString &details, bool openExternalLinks)
{
    auto *browser = new QTextBrowser;
    browser->setOpenLinks(false);
    browser->setReadOnly(true);
    browser->setText(details);
    browser->setMinimumHeight(browser->fontMetrics().lineSpacing() * 11);
    if (openExternalLinks) {
        QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl &url) {
            QDesktopServices::openUrl(url);
        });
    }
    return browser;
}

QIcon styleIcon(QDialog *dialog, QMessageBox::Icon icon)
{
    QStyle *style = dialog ? dialog->style() : QApplication::style();
    switch (icon) {
    case QMessageBox::Information:
        return style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, dialog);
    case QMessageBox::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, dialog);
    case QMessageBox::Critical:
        return style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, dialog);
    case QMessageBox::Question:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, dialog);
    case QMessageBox::NoIcon:
        break;
    }
    return QIcon();
}
}

namespace VexoMessageBox
{
/*!
    Fills \a dialog with the message-box body around \a buttonBox and runs it modally. Returns the
    standard-button value of the clicked button, 0 when the dialog was closed otherwise, the exec hook's
    result when one is set, and 0 with SkipExec. Without the hook and SkipExec the dialog is deleted
    before this returns; \a checkState, when given, is the check box's initial and final state.
*/
int createVexoMessageBox(QDialog *dialog, QDialogButtonBox *buttonBox, const QIcon &icon, const QString &text,
                         const QStringList &items, const QString &checkText, bool *checkState, Options options,
                         const QString &details, QMessageBox::Icon notificationKind)
{
    QPointer<QDialog> guard(dialog);
    if (!isNotifyInterfaceLoaded()) {
        // Loading the integration plug-in may install catalogues, and the language change that follows
        // would give the button box's standard buttons their stock texts back.
        QList<std::pair<QPointer<QAbstractButton>, QString>> buttonTexts;
        const QList<QAbstractButton *> buttons = buttonBox->buttons();
        for (QAbstractButton *button : buttons) {
            buttonTexts.append({button, button->text()});
        }
        notifyInterface();
        QCoreApplication::processEvents();
        if (!guard) {
            return 0;
        }
        for (const auto &[button, buttonText] : std::as_const(buttonTexts)) {
            if (button) {
                button->setText(buttonText);
            }
        }
    }

    auto *helper = new DialogButtonsHelper(dialog, buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::clicked, helper, &DialogButtonsHelper::onButtonClicked);

    const bool openExternalLinks = options & OpenExternalLinks;
    auto *mainWidget = new QWidget(dialog);
    auto *mainLayout = new QVBoxLayout(mainWidget);
    const int verticalSpacing = mainWidget->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    const int horizontalSpacing = mainWidget->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    mainLayout->setSpacing(verticalSpacing * 2);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    buttonBox->setParent(dialog);

    auto *hLayout = new QHBoxLayout;
    hLayout->setContentsMargins(0, 0, 0, 0);
    hLayout->setSpacing(-1);
    mainLayout->addLayout(hLayout, 5);

    auto *iconLabel = new QLabel(mainWidget);
    if (!icon.isNull()) {
        QStyleOption option;
        option.initFrom(mainWidget);
        const int size = mainWidget->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, mainWidget);
        iconLabel->setPixmap(icon.pixmap(QSize(size, size), mainWidget->devicePixelRatioF()));
    }
    auto *iconLayout = new QVBoxLayout;
    iconLayout->addStretch(1);
    iconLayout->addWidget(iconLabel);
    iconLayout->addStretch(5);
    hLayout->addLayout(iconLayout, 0);
    hLayout->addSpacing(horizontalSpacing);

    const QRect screen = dialog->screen()->geometry();
    bool usingSqueezedLabel = false;
    QLabel *messageLabel = createMessageLabel(text, mainWidget, screen.width(), openExternalLinks,
                                              openExternalLinks ? Qt::TextBrowserInteraction : Qt::TextSelectableByMouse,
                                              &usingSqueezedLabel);
    QPalette messagePalette = messageLabel->palette();
    messagePalette.setColor(QPalette::Window, Qt::transparent);
    messageLabel->setPalette(messagePalette);

    QScrollArea *messageScrollArea = nullptr;
    if (messageLabel->sizeHint().height() > screen.height() / 3) {
        messageScrollArea = new QScrollArea(mainWidget);
        messageScrollArea->setFrameShape(QFrame::NoFrame);
        messageScrollArea->setWidgetResizable(true);
        QPalette viewportPalette = messageScrollArea->viewport()->palette();
        viewportPalette.setColor(QPalette::Window, Qt::transparent);
        messageScrollArea->viewport()->setPalette(viewportPalette);
        messageScrollArea->setWidget(messageLabel);
        hLayout->addWidget(messageScrollArea, 5);
    } else {
        hLayout->addWidget(messageLabel, 5);
    }

    QListWidget *listWidget = nullptr;
    if (!items.isEmpty()) {
        messageLabel->setWordWrap(true);
        listWidget = new QListWidget(mainWidget);
        listWidget->addItems(items);
        fitListWidth(listWidget, items, screen.width());
        mainLayout->addWidget(listWidget, messageScrollArea ? 10 : 50);
        listWidget->setSelectionMode(QListWidget::NoSelection);
        messageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    } else if (!messageScrollArea) {
        mainLayout->addStretch(15);
    }

    QPointer<QCheckBox> checkBox;
    if (!checkText.isEmpty()) {
        checkBox = new QCheckBox(checkText, mainWidget);
        mainLayout->addWidget(checkBox);
        if (checkState) {
            checkBox->setChecked(*checkState);
        }
    }

    auto *topLayout = new QVBoxLayout(dialog);
    topLayout->addWidget(mainWidget);

    if (!details.isEmpty()) {
        auto *detailsLayout = new QHBoxLayout;
        detailsLayout->addSpacing(iconLayout->sizeHint().width() + horizontalSpacing * 2);
        auto *detailsGroup = new VexoCollapsibleGroupBox;
        detailsGroup->setTitle(QCoreApplication::translate("VexoMessageBox", "Details"));
        auto *detailsGroupLayout = new QVBoxLayout(detailsGroup);
        if (details.length() > 511) {
            detailsGroupLayout->addWidget(createDetailsBrowser(details, openExternalLinks), 50);
        } else {
            auto *detailsLabel = new QLabel(details);
            applyLinkOptions(detailsLabel, openExternalLinks);
            detailsLabel->setWordWrap(true);
            detailsLabel->setMinimumSize(detailsLabel->sizeHint());
            detailsGroupLayout->addWidget(detailsLabel, 50);
        }
        if (items.isEmpty()) {
            mainLayout->setStretchFactor(hLayout, 10);
        }
        detailsLayout->addWidget(detailsGroup);
        topLayout->addLayout(detailsLayout);
        helper->details = detailsGroup;
    }

    topLayout->addWidget(buttonBox);
    topLayout->setSizeConstraint(QLayout::SetFixedSize);

    if (!messageScrollArea && !listWidget && !usingSqueezedLabel && details.isEmpty()) {
        dialog->setFixedSize(dialog->sizeHint() + QSize(10, 10));
    }

    if (options & SafeDefaultButton) {
        QPushButton *safeButton = buttonBox->button(QDialogButtonBox::Cancel);
        if (!safeButton || !safeButton->isEnabled()) {
            safeButton = buttonBox->button(QDialogButtonBox::No);
        }
        if (safeButton && safeButton->isEnabled()) {
            safeButton->setDefault(true);
            safeButton->setFocus(Qt::OtherFocusReason);
        }
    }

    if (options & SendNotification) {
        QString message = text;
        if (!items.isEmpty()) {
            message += QLatin1Char('\n') + items.join(QLatin1Char('\n'));
        }
        notifyInterface()->notifyMessage(notificationKind, message, dialog->window());
    }

    if (VexoMessageBox_exec_hook) {
        return VexoMessageBox_exec_hook(dialog);
    }
    if (options & SkipExec) {
        return 0;
    }
    const int result = dialog->exec();
    if (checkBox && checkState) {
        *checkState = checkBox->isChecked();
    }
    delete guard.data();
    return result;
}

int createVexoMessageBox(QDialog *dialog, QDialogButtonBox *buttonBox, QMessageBox::Icon icon, const QString &text,
                         const QStringList &items, const QString &checkText, bool *checkState, Options options,
                         const QString &details)
{
    return createVexoMessageBox(dialog, buttonBox, styleIcon(dialog, icon), text, items, checkText, checkState,
                                options, details, icon);
}
}

namespace
{
using namespace VexoMessageBox;

// A dialog for a parent known only by its native window id: a widget of ours when the id is one,
// otherwise a dialog kept above the foreign window.
QDialog *createDialogForWindowId(WId parentId)
{
    QWidget *parent = QWidget::find(parentId);
    auto *dialog = new QDialog(parent, Qt::Dialog);
    if (!parent && parentId) {
        makeTransientForForeignWindow(dialog, parentId);
    }
    return dialog;
}

QDialog *createDialog(QWidget *parent)
{
    return new QDialog(parent);
}

void prepareDialog(QDialog *dialog, const QString &title, const QString &defaultTitle, const QString &objectName,
                   Options options)
{
    dialog->setWindowTitle(title.isEmpty() ? defaultTitle : title);
    dialog->setObjectName(objectName);
    if (options & ModalToWindow) {
        dialog->setWindowModality(Qt::WindowModal);
    }
    dialog->setModal(true);
}

QDialogButtonBox *createButtonBox(QDialog *dialog, QDialogButtonBox::StandardButtons buttons)
{
    auto *buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setStandardButtons(buttons);
    return buttonBox;
}

QString dontAskAgainText(const QString &answerKey)
{
    return answerKey.isEmpty() ? QString()
                               : QCoreApplication::translate("VexoMessageBox", "Do not ask again", "@option:check");
}

struct Family {
    QMessageBox::Icon icon;
    QString defaultTitle;
    QString objectName;
};

Family questionFamily(const QString &objectName)
{
    return {QMessageBox::Question, QCoreApplication::translate("VexoMessageBox", "Question", "@title:window"),
            objectName};
}

Family warningFamily(const QString &objectName)
{
    return {QMessageBox::Warning, QCoreApplication::translate("VexoMessageBox", "Warning", "@title:window"),
            objectName};
}

int twoActions(QDialog *dialog, const Family &family, const QString &text, const QStringList &items,
               const QString &title, const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
               const QString &answerKey, Options options)
{
    auto result = static_cast<ButtonCode>(0);
    if (!shouldBeShownTwoActions(answerKey, result)) {
        delete dialog;
        return result;
    }
    prepareDialog(dialog, title, family.defaultTitle, family.objectName, options);
    QDialogButtonBox *buttonBox = createButtonBox(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Yes), firstAction);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::No), secondAction);

    bool checked = false;
    const int button = createVexoMessageBox(dialog, buttonBox, family.icon, text, items, dontAskAgainText(answerKey),
                                            &checked, options, QString());
    result = button == QDialogButtonBox::Yes ? FirstAction : SecondAction;
    if (checked) {
        saveDontShowAgainTwoActions(answerKey, result);
    }
    return result;
}

int twoActionsCancel(QDialog *dialog, const Family &family, const QString &text, const QStringList &items,
                     const QString &title, const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                     const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    auto result = static_cast<ButtonCode>(0);
    if (!shouldBeShownTwoActions(answerKey, result)) {
        delete dialog;
        return result;
    }
    prepareDialog(dialog, title, family.defaultTitle, family.objectName, options);
    QDialogButtonBox *buttonBox =
        createButtonBox(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Yes), firstAction);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::No), secondAction);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), cancelAction);

    bool checked = false;
    const int button = createVexoMessageBox(dialog, buttonBox, family.icon, text, items, dontAskAgainText(answerKey),
                                            &checked, options, QString());
    if (button == QDialogButtonBox::Yes) {
        result = FirstAction;
    } else if (button == QDialogButtonBox::No) {
        result = SecondAction;
    } else {
        return Cancel;
    }
    if (checked) {
        saveDontShowAgainTwoActions(answerKey, result);
    }
    return result;
}

int continueCancel(QDialog *dialog, const QString &text, const QStringList &items, const QString &title,
                   const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction, const QString &answerKey,
                   Options options, const QString &details)
{
    if (!shouldBeShownContinue(answerKey)) {
        delete dialog;
        return Continue;
    }
    prepareDialog(dialog, title, QCoreApplication::translate("VexoMessageBox", "Warning", "@title:window"),
                  QStringLiteral("warningYesNo"), options);
    QDialogButtonBox *buttonBox = createButtonBox(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Yes), continueAction);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::No), cancelAction);

    bool checked = false;
    const int button = createVexoMessageBox(dialog, buttonBox, QMessageBox::Warning, text, items,
                                            dontAskAgainText(answerKey), &checked, options, details);
    if (button != QDialogButtonBox::Yes) {
        return Cancel;
    }
    if (checked) {
        saveDontShowAgainContinue(answerKey);
    }
    return Continue;
}

QString errorTitle()
{
    return QCoreApplication::translate("VexoMessageBox", "Error", "@title:window");
}

// okItem null keeps the button box's own text on Ok.
void errorBox(QDialog *dialog, const QString &text, const QStringList &items, const QString &title,
              const VexoGuiItem *okItem, Options options)
{
    prepareDialog(dialog, title, errorTitle(), QStringLiteral("error"), options);
    QDialogButtonBox *buttonBox = createButtonBox(dialog, QDialogButtonBox::Ok);
    if (okItem) {
        VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), *okItem);
    }
    createVexoMessageBox(dialog, buttonBox, QMessageBox::Critical, text, items, QString(), nullptr, options,
                         QString());
}

void detailedErrorBox(QDialog *dialog, const QString &text, const QString &details, const QString &title,
                      const VexoGuiItem &okItem, Options options)
{
    prepareDialog(dialog, title, errorTitle(), QStringLiteral("error"), options);
    auto *buttonBox = new QDialogButtonBox(dialog);
    QPushButton *okButton = buttonBox->addButton(QDialogButtonBox::Ok);
    VexoGuiItem::assign(okButton, okItem);
    okButton->setFocus(Qt::OtherFocusReason);
    createVexoMessageBox(dialog, buttonBox, QMessageBox::Critical, text, {}, QString(), nullptr, options, details);
}

void informationBox(QDialog *dialog, const QString &text, const QStringList &items, const QString &title,
                    const QString &answerKey, Options options)
{
    if (!shouldBeShownContinue(answerKey)) {
        delete dialog;
        return;
    }
    prepareDialog(dialog, title, QCoreApplication::translate("VexoMessageBox", "Information", "@title:window"),
                  QStringLiteral("information"), options);
    QDialogButtonBox *buttonBox = createButtonBox(dialog, QDialogButtonBox::Ok);
    const QString checkText = answerKey.isEmpty()
        ? QString()
        : QCoreApplication::translate("VexoMessageBox", "Do not show this message again", "@option:check");
    bool checked = false;
    createVexoMessageBox(dialog, buttonBox, QMessageBox::Information, text, items, checkText, &checked, options,
                         QString());
    // Whatever closed it, the user has read the message.
    if (checked) {
        saveDontShowAgainContinue(answerKey);
    }
}

int dispatchMessageBox(const std::function<QDialog *()> &makeDialog, DialogType type, const QString &text,
                       const QString &title, const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                       const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    switch (type) {
    case QuestionTwoActionsDialog:
        return twoActions(makeDialog(), questionFamily(QStringLiteral("questionTwoActions")), text, {}, title,
                          firstAction, secondAction, answerKey, options);
    case WarningTwoActionsDialog:
        return twoActions(makeDialog(), warningFamily(QStringLiteral("warningTwoActionsList")), text, {}, title,
                          firstAction, secondAction, answerKey, options);
    case WarningContinueCancelDialog:
        return continueCancel(makeDialog(), text, {}, title, VexoGuiItem(firstAction.text()), cancelAction,
                              answerKey, options, QString());
    case WarningTwoActionsCancelDialog:
        return twoActionsCancel(makeDialog(), warningFamily(QStringLiteral("warningTwoActionsCancel")), text, {},
                                title, firstAction, secondAction, cancelAction, answerKey, options);
    case QuestionTwoActionsCancelDialog:
        return twoActionsCancel(makeDialog(), questionFamily(QStringLiteral("QuestionTwoActionsCancel")), text, {},
                                title, firstAction, secondAction, cancelAction, answerKey, options);
    case InformationDialog:
        informationBox(makeDialog(), text, {}, title, answerKey, options);
        return Ok;
    case ErrorDialog:
        errorBox(makeDialog(), text, {}, title, nullptr, options);
        return Ok;
    }
    return Cancel;
}
}

namespace VexoMessageBox
{
/*!
    Asks a question with two answers. Returns FirstAction for the first, SecondAction for the second
    and for any other way of closing the box. With an \a answerKey a remembered answer is returned at
    once, and the user may ask for the chosen answer to be remembered.
*/
int questionTwoActions(QWidget *parent, const QString &text, const QString &title, const VexoGuiItem &firstAction,
                       const VexoGuiItem &secondAction, const QString &answerKey, Options options)
{
    return twoActions(createDialog(parent), questionFamily(QStringLiteral("questionTwoActions")), text, {}, title,
                      firstAction, secondAction, answerKey, options);
}

int questionTwoActionsWId(WId parentId, const QString &text, const QString &title, const VexoGuiItem &firstAction,
                          const VexoGuiItem &secondAction, const QString &answerKey, Options options)
{
    return twoActions(createDialogForWindowId(parentId), questionFamily(QStringLiteral("questionTwoActions")), text,
                      {}, title, firstAction, secondAction, answerKey, options);
}

int questionTwoActionsList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                           const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                           const QString &answerKey, Options options)
{
    return twoActions(createDialog(parent), questionFamily(QStringLiteral("questionTwoActions")), text, items,
                      title, firstAction, secondAction, answerKey, options);
}

int questionTwoActionsListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                              const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                              const QString &answerKey, Options options)
{
    return twoActions(createDialogForWindowId(parentId), questionFamily(QStringLiteral("questionTwoActions")), text,
                      items, title, firstAction, secondAction, answerKey, options);
}

/*!
    Asks a question with two answers and Cancel. Returns FirstAction, SecondAction, or Cancel for
    Cancel and any other way of closing the box; Cancel is never remembered.
*/
int questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                             const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                             const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialog(parent), questionFamily(QStringLiteral("QuestionTwoActionsCancel")), text,
                            {}, title, firstAction, secondAction, cancelAction, answerKey, options);
}

int questionTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialogForWindowId(parentId),
                            questionFamily(QStringLiteral("QuestionTwoActionsCancel")), text, {}, title, firstAction,
                            secondAction, cancelAction, answerKey, options);
}

int warningTwoActions(QWidget *parent, const QString &text, const QString &title, const VexoGuiItem &firstAction,
                      const VexoGuiItem &secondAction, const QString &answerKey, Options options)
{
    return twoActions(createDialog(parent), warningFamily(QStringLiteral("warningTwoActionsList")), text, {}, title,
                      firstAction, secondAction, answerKey, options);
}

int warningTwoActionsWId(WId parentId, const QString &text, const QString &title, const VexoGuiItem &firstAction,
                         const VexoGuiItem &secondAction, const QString &answerKey, Options options)
{
    return twoActions(createDialogForWindowId(parentId), warningFamily(QStringLiteral("warningTwoActionsList")),
                      text, {}, title, firstAction, secondAction, answerKey, options);
}

int warningTwoActionsList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                          const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                          const QString &answerKey, Options options)
{
    return twoActions(createDialog(parent), warningFamily(QStringLiteral("warningTwoActionsList")), text, items,
                      title, firstAction, secondAction, answerKey, options);
}

int warningTwoActionsListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                             const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                             const QString &answerKey, Options options)
{
    return twoActions(createDialogForWindowId(parentId), warningFamily(QStringLiteral("warningTwoActionsList")),
                      text, items, title, firstAction, secondAction, answerKey, options);
}

/*!
    Warns and asks whether to go on. Returns Continue or Cancel; only Continue is remembered, and a
    remembered Continue skips the box.
*/
int warningContinueCancel(QWidget *parent, const QString &text, const QString &title,
                          const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                          const QString &answerKey, Options options)
{
    return continueCancel(createDialog(parent), text, {}, title, continueAction, cancelAction, answerKey, options,
                          QString());
}

int warningContinueCancelWId(WId parentId, const QString &text, const QString &title,
                             const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                             const QString &answerKey, Options options)
{
    return continueCancel(createDialogForWindowId(parentId), text, {}, title, continueAction, cancelAction,
                          answerKey, options, QString());
}

int warningContinueCancelList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                              const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                              const QString &answerKey, Options options)
{
    return continueCancel(createDialog(parent), text, items, title, continueAction, cancelAction, answerKey,
                          options, QString());
}

int warningContinueCancelListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                                 const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                                 const QString &answerKey, Options options)
{
    return continueCancel(createDialogForWindowId(parentId), text, items, title, continueAction, cancelAction,
                          answerKey, options, QString());
}

int warningContinueCancelDetailed(QWidget *parent, const QString &text, const QString &title,
                                  const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                                  const QString &answerKey, Options options, const QString &details)
{
    return continueCancel(createDialog(parent), text, {}, title, continueAction, cancelAction, answerKey, options,
                          details);
}

int warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                            const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                            const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialog(parent), warningFamily(QStringLiteral("warningTwoActionsCancel")), text, {},
                            title, firstAction, secondAction, cancelAction, answerKey, options);
}

int warningTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                               const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                               const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialogForWindowId(parentId),
                            warningFamily(QStringLiteral("warningTwoActionsCancel")), text, {}, title, firstAction,
                            secondAction, cancelAction, answerKey, options);
}

int warningTwoActionsCancelList(QWidget *parent, const QString &text, const QStringList &items,
                                const QString &title, const VexoGuiItem &firstAction,
                                const VexoGuiItem &secondAction, const VexoGuiItem &cancelAction,
                                const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialog(parent), warningFamily(QStringLiteral("warningTwoActionsCancel")), text,
                            items, title, firstAction, secondAction, cancelAction, answerKey, options);
}

int warningTwoActionsCancelListWId(WId parentId, const QString &text, const QStringList &items,
                                   const QString &title, const VexoGuiItem &firstAction,
                                   const VexoGuiItem &secondAction, const VexoGuiItem &cancelAction,
                                   const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialogForWindowId(parentId),
                            warningFamily(QStringLiteral("warningTwoActionsCancel")), text, items, title,
                            firstAction, secondAction, cancelAction, answerKey, options);
}

/*!
    Shows the family chosen by \a type. A continue/cancel warning takes only the text of
    \a firstAction for its Continue button. An unknown type shows nothing and returns Cancel.
*/
int messageBox(QWidget *parent, DialogType type, const QString &text, const QString &title,
               const VexoGuiItem &firstAction, const VexoGuiItem &secondAction, const VexoGuiItem &cancelAction,
               const QString &answerKey, Options options)
{
    return dispatchMessageBox([parent] { return createDialog(parent); }, type, text, title, firstAction,
                              secondAction, cancelAction, answerKey, options);
}

int messageBoxWId(WId parentId, DialogType type, const QString &text, const QString &title,
                  const VexoGuiItem &firstAction, const VexoGuiItem &secondAction, const VexoGuiItem &cancelAction,
                  const QString &answerKey, Options options)
{
    return dispatchMessageBox([parentId] { return createDialogForWindowId(parentId); }, type, text, title,
                              firstAction, secondAction, cancelAction, answerKey, options);
}

void error(QWidget *parent, const QString &text, const QString &title, Options options)
{
    const VexoGuiItem ok = VexoStandardGuiItem::ok();
    errorBox(createDialog(parent), text, {}, title, &ok, options);
}

void error(QWidget *parent, const QString &text, const QString &title, const VexoGuiItem &okItem, Options options)
{
    errorBox(createDialog(parent), text, {}, title, &okItem, options);
}

void errorWId(WId parentId, const QString &text, const QString &title, Options options)
{
    const VexoGuiItem ok = VexoStandardGuiItem::ok();
    errorBox(createDialogForWindowId(parentId), text, {}, title, &ok, options);
}

void errorWId(WId parentId, const QString &text, const QString &title, const VexoGuiItem &okItem, Options options)
{
    errorBox(createDialogForWindowId(parentId), text, {}, title, &okItem, options);
}

void errorList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
               Options options)
{
    errorBox(createDialog(parent), text, items, title, nullptr, options);
}

void errorListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                  Options options)
{
    errorBox(createDialogForWindowId(parentId), text, items, title, nullptr, options);
}

void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title,
                   Options options)
{
    detailedErrorBox(createDialog(parent), text, details, title, VexoStandardGuiItem::ok(), options);
}

void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title,
                   const VexoGuiItem &okItem, Options options)
{
    detailedErrorBox(createDialog(parent), text, details, title, okItem, options);
}

void detailedErrorWId(WId parentId, const QString &text, const QString &details, const QString &title,
                      Options options)
{
    detailedErrorBox(createDialogForWindowId(parentId), text, details, title, VexoStandardGuiItem::ok(), options);
}

void detailedErrorWId(WId parentId, const QString &text, const QString &details, const QString &title,
                      const VexoGuiItem &okItem, Options options)
{
    detailedErrorBox(createDialogForWindowId(parentId), text, details, title, okItem, options);
}

/*!
    Shows an information. With an \a answerKey the user may choose not to see it again, which holds
    however the box is then closed.
*/
void information(QWidget *parent, const QString &text, const QString &title, const QString &answerKey,
                 Options options)
{
    informationBox(createDialog(parent), text, {}, title, answerKey, options);
}

void informationWId(WId parentId, const QString &text, const QString &title, const QString &answerKey,
                    Options options)
{
    informationBox(createDialogForWindowId(parentId), text, {}, title, answerKey, options);
}

void informationList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                     const QString &answerKey, Options options)
{
    informationBox(createDialog(parent), text, items, title, answerKey, options);
}

void informationListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                        const QString &answerKey, Options options)
{
    informationBox(createDialogForWindowId(parentId), text, items, title, answerKey, options);
}
}
