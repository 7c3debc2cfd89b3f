/*
 * Builds the gallery page for message boxes, message bars, titles, an eliding label and
 * collapsible boxes, each family in a group box of its own. createMessagesPage() stacks the boxes
 * that the section functions return. The larger sections are driven by local tables: a loop turns
 * each entry into a button or a widget, so a new example is usually one more entry. No state is
 * kept outside the widgets; lambdas hold copies of what they need, because they run long after the
 * function that made them has returned. Texts go through MessagesPage::tr(), since these are free
 * functions without a tr() of their own.
 */
#include "gallerypages.h"

#include <VexoCollapsibleGroupBox>
#include <VexoMessageBox>
#include <VexoMessageDialog>
#include <VexoMessageWidget>
#include <VexoSqueezedTextLabel>
#include <VexoTitleWidget>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace
{
// The context the page's texts are translated in.
class MessagesPage
{
    // Adds a static tr() to a class that is never instantiated. The class name is the context
    // under which translations are looked up, so renaming it would detach the existing ones.
    Q_DECLARE_TR_FUNCTIONS(MessagesPage)
};
}

// Message boxes: one button per family, some of them with a remembered answer, and a way back.
static QWidget *createMessageBoxesSection(QWidget *page)
{
    auto *group = new QGroupBox(MessagesPage::tr("Message boxes"));
    auto *grid = new QGridLayout(group);
    // Created before the table, because the lambdas below keep its pointer and write each result
    // into it.
    auto *answer = new QLabel(MessagesPage::tr("Answer: none yet"), group);
    // Turns a result code into readable words. A code without an entry in the table is shown as
    // its plain number, so an unexpected result stays visible.
    const auto show = [answer](int code) {
        const QHash<int, QString> names{{VexoMessageBox::Ok, MessagesPage::tr("Ok")},
                                               {VexoMessageBox::Cancel, MessagesPage::tr("Cancel")},
                                               {VexoMessageBox::FirstAction, MessagesPage::tr("first action")},
                                               {VexoMessageBox::SecondAction, MessagesPage::tr("second action")},
                                               {VexoMessageBox::Continue, MessagesPage::tr("Continue")}};
        answer->setText(MessagesPage::tr("Answer: %1").arg(names.value(code, QString::number(code))));
    };
    const VexoGuiItem save = VexoStandardGuiItem::save();
    const VexoGuiItem discard = VexoStandardGuiItem::discard();
    QStringList files;
    // Pads the number to two digits, giving report-01.odt to report-60.odt. The long-list examples
    // pass all sixty.
    for (int i = 1; i <= 60; ++i) {
        files.append(QStringLiteral("/home/user/Documents/report-%1.odt").arg(i, 2, 10, QLatin1Char('0')));
    }
    const QString details = MessagesPage::tr("The server answered:\n\n503 Service Unavailable\n\nTry again later.");

    // Each entry pairs a button's text with the action it runs. The lambdas capture by value:
    // save, discard, files and details are locals of this function and would be dangling
    // references by the time a button is clicked.
    const QList<std::pair<QString, std::function<void()>>> entries{
        {MessagesPage::tr("Question"), [=] {
             show(VexoMessageBox::questionTwoActions(page, MessagesPage::tr("Save the changes to \"notes.txt\"?"),
                                                     QString(), save, discard));
         }},
        {MessagesPage::tr("Question, remembered"), [=] {
             // The last argument is the name under which the answer is remembered. The names in
             // this table differ from one another; give a new entry its own, so that it does not
             // share an answer with another box.
             show(VexoMessageBox::questionTwoActions(page, MessagesPage::tr("Save the changes to \"notes.txt\"?"),
                                                     QString(), save, discard, QStringLiteral("galleryQuestion")));
         }},
        {MessagesPage::tr("Question with Cancel"), [=] {
             show(VexoMessageBox::questionTwoActionsCancel(page, MessagesPage::tr("Close the document?"), QString(),
                                                           save, discard));
         }},
        {MessagesPage::tr("Question, long list"), [=] {
             show(VexoMessageBox::questionTwoActionsList(page, MessagesPage::tr("Save these documents?"), files,
                                                         QString(), save, discard));
         }},
        {MessagesPage::tr("Warning"), [=] {
             show(VexoMessageBox::warningTwoActions(page, MessagesPage::tr("The file is open elsewhere. Overwrite it?"),
                                                    QString(), VexoStandardGuiItem::overwrite(),
                                                    VexoStandardGuiItem::cancel()));
         }},
        {MessagesPage::tr("Warning, remembered"), [=] {
             // The options come after the name in the argument list. The flags are combined first
             // and then converted to the Options type as a whole.
             show(VexoMessageBox::warningTwoActions(page, MessagesPage::tr("The file is open elsewhere. Overwrite it?"),
                                                    QString(), VexoStandardGuiItem::overwrite(),
                                                    VexoStandardGuiItem::cancel(), QStringLiteral("galleryWarning"),
                                                    VexoMessageBox::Options(VexoMessageBox::SendNotification
                                                                            | VexoMessageBox::SafeDefaultButton)));
         }},
        {MessagesPage::tr("Continue or cancel"), [=] {
             show(VexoMessageBox::warningContinueCancel(page, MessagesPage::tr("Deleting cannot be undone.")));
         }},
        {MessagesPage::tr("Continue, remembered"), [=] {
             show(VexoMessageBox::warningContinueCancel(page, MessagesPage::tr("Deleting cannot be undone."), QString(),
                                                        VexoStandardGuiItem::cont(), VexoStandardGuiItem::cancel(),
                                                        QStringLiteral("galleryContinue")));
         }},
        {MessagesPage::tr("Continue, long list"), [=] {
             show(VexoMessageBox::warningContinueCancelList(page, MessagesPage::tr("Delete these documents?"), files,
                                                            QString(), VexoStandardGuiItem::del()));
         }},
        {MessagesPage::tr("Continue, with details"), [=] {
             // The details are the last argument, so every argument before them has to be spelled
             // out here.
             show(VexoMessageBox::warningContinueCancelDetailed(
                 page, MessagesPage::tr("The upload failed. Keep the local copy?"), QString(),
                 VexoStandardGuiItem::cont(), VexoStandardGuiItem::cancel(), QString(),
                 VexoMessageBox::SendNotification, details));
         }},
        {MessagesPage::tr("Warning with Cancel"), [=] {
             show(VexoMessageBox::warningTwoActionsCancel(page, MessagesPage::tr("Replace the newer file?"), QString(),
                                                          VexoStandardGuiItem::overwrite(),
                                                          VexoGuiItem(MessagesPage::tr("&Keep Both"))));
         }},
        {MessagesPage::tr("Information"), [=] {
             VexoMessageBox::information(page, MessagesPage::tr("The export has finished."));
             // No result is taken from the call above, so Ok is reported by hand once it returns.
             // The other information and error entries do the same.
             show(VexoMessageBox::Ok);
         }},
        {MessagesPage::tr("Information, remembered"), [=] {
             VexoMessageBox::information(page, MessagesPage::tr("Tip: drag a tab out to open a new window."),
                                         QString(), QStringLiteral("galleryInformation"));
             // Runs whether or not the box was actually shown, so the label reads Ok even when a
             // remembered choice kept it away.
             show(VexoMessageBox::Ok);
         }},
        {MessagesPage::tr("Error"), [=] {
             VexoMessageBox::error(page, MessagesPage::tr("The file could not be read."));
             show(VexoMessageBox::Ok);
         }},
        {MessagesPage::tr("Error, long list"), [=] {
             VexoMessageBox::errorList(page, MessagesPage::tr("These files could not be read:"), files);
             show(VexoMessageBox::Ok);
         }},
        {MessagesPage::tr("Error, with details"), [=] {
             VexoMessageBox::detailedError(page, MessagesPage::tr("The upload failed."), details);
             show(VexoMessageBox::Ok);
         }},
        {MessagesPage::tr("Message dialog"), [=] {
             // Unlike the other entries, this one builds the dialog itself and gets no answer back
             // from a call. open() returns at once, and the result arrives later through
             // finished().
             auto *dialog = new VexoMessageDialog(VexoMessageDialog::WarningContinueCancelType,
                                                  MessagesPage::tr("Empty the wastebin?"), page);
             // Nothing here keeps the pointer after open(), so the dialog has to delete itself
             // when it is closed.
             dialog->setAttribute(Qt::WA_DeleteOnClose);
             dialog->setCaption(QString());
             dialog->setIcon(QIcon());
             // Continue and Cancel come with the type; only the action's own words replace them.
             dialog->setButtons(VexoGuiItem(MessagesPage::tr("&Empty Wastebin"), QStringLiteral("trash-empty")));
             // Takes only the first five names, report-01 to report-05.
             dialog->setListWidgetItems(files.mid(0, 5));
             dialog->setDetails(details);
             dialog->setDontAskAgainText(MessagesPage::tr("Do not ask again"));
             // finished() carries the result code, which show() takes as its argument, so the
             // answer is worded like those of the other boxes. It is connected before open() so
             // that no result can be missed.
             QObject::connect(dialog, &QDialog::finished, answer, show);
             dialog->open();
         }},
        {MessagesPage::tr("Re-enable all remembered answers"), [=] {
             VexoMessageBox::enableAllMessages();
             // There is no result code to look up here, so the label is written directly.
             answer->setText(MessagesPage::tr("All remembered answers cleared"));
         }},
    };
    int index = 0;
    for (const auto &[title, action] : entries) {
        auto *button = new QPushButton(title, group);
        // connect() keeps its own copy of the action, so the table may go away when this function
        // returns.
        QObject::connect(button, &QPushButton::clicked, group, action);
        // Fills three columns row by row: index 4 lands in row 1, column 1. The 18 entries take up
        // rows 0 to 5.
        grid->addWidget(button, index / 3, index % 3);
        ++index;
    }
    // rowCount() is read after the loop and gives the first free row, here 6. The label stays
    // below the buttons however many entries the table has.
    grid->addWidget(answer, grid->rowCount(), 0, 1, 3);
    return group;
}

// One live bar per message type, each with its own actions, and buttons that slide them in and out.
static QWidget *createMessageBarsSection()
{
    auto *section = new QGroupBox(MessagesPage::tr("Message bars"));
    auto *layout = new QVBoxLayout(section);

    // Describes one bar. The struct is local because only the loop below reads it.
    struct Bar {
        VexoMessageWidget::MessageType type;
        QString text;
        QStringList actions;
        QStyle::StandardPixmap icon;
    };
    const QList<Bar> bars = {
        {VexoMessageWidget::Positive, MessagesPage::tr("The document was saved."), {MessagesPage::tr("Open Folder")},
         QStyle::SP_DialogApplyButton},
        {VexoMessageWidget::Information,
         MessagesPage::tr("A newer version is available. <a href=\"notes\">Read the release notes</a>."),
         {MessagesPage::tr("Update"), MessagesPage::tr("Later")}, QStyle::SP_MessageBoxInformation},
        {VexoMessageWidget::Warning, MessagesPage::tr("The disk is almost full."), {}, QStyle::SP_MessageBoxWarning},
        {VexoMessageWidget::Error,
         MessagesPage::tr("The connection to the server was lost while the changes were being sent. Check the "
                        "network and try again; nothing has been lost, the changes are kept until then."),
         {MessagesPage::tr("Retry")}, QStyle::SP_MessageBoxCritical},
    };

    QList<VexoMessageWidget *> messages;
    for (const Bar &bar : bars) {
        // Created without a parent; adding it to the layout further down makes it a child of the
        // section, which then owns it.
        auto *message = new VexoMessageWidget(bar.text);
        message->setMessageType(bar.type);
        message->setIcon(section->style()->standardIcon(bar.icon));
        // Only the error's text is long enough to need several lines; the other bars stay on one.
        message->setWordWrap(bar.type == VexoMessageWidget::Error);
        for (const QString &text : bar.actions) {
            // The bar is the parent of its actions, so they are deleted together with it.
            message->addAction(new QAction(text, message));
        }
        layout->addWidget(message);
        messages.append(message);
    }

    auto *positions = new VexoMessageWidget(MessagesPage::tr("A header bar spans the width and draws one line."));
    positions->setPosition(VexoMessageWidget::Header);
    positions->setCloseButtonVisible(false);
    layout->addWidget(positions);
    // Joins the list so that the two buttons move this bar as well. It has no close button, which
    // leaves "Hide animated" as the way to dismiss it on this page.
    messages.append(positions);

    auto *buttons = new QHBoxLayout;
    auto *showButton = new QPushButton(MessagesPage::tr("Show animated"));
    auto *hideButton = new QPushButton(MessagesPage::tr("Hide animated"));
    buttons->addWidget(showButton);
    buttons->addWidget(hideButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The lambda copies the list at this point, so every bar must have been appended before. That
    // makes five: four from the table and the header bar.
    QObject::connect(showButton, &QPushButton::clicked, section, [messages] {
        for (VexoMessageWidget *message : messages) {
            message->animatedShow();
        }
    });
    QObject::connect(hideButton, &QPushButton::clicked, section, [messages] {
        for (VexoMessageWidget *message : messages) {
            message->animatedHide();
        }
    });
    return section;
}

// A title of each type, with a comment line, and one that hides itself again.
static QWidget *createTitlesSection()
{
    auto *section = new QGroupBox(MessagesPage::tr("Title widgets"));
    auto *layout = new QVBoxLayout(section);

    // One row of the table. A null comment means the title has no second line.
    struct Title {
        VexoTitleWidget::MessageType type;
        QString text;
        QString comment;
    };
    const QList<Title> titles = {
        {VexoTitleWidget::TitlePlain, MessagesPage::tr("Appearance"), QString()},
        {VexoTitleWidget::TitleInfo, MessagesPage::tr("Accounts"), MessagesPage::tr("Two accounts are set up.")},
        {VexoTitleWidget::TitleWarning, MessagesPage::tr("Backup"), MessagesPage::tr("The last backup is a week old.")},
        {VexoTitleWidget::TitleError, MessagesPage::tr("Password"), MessagesPage::tr("The password is wrong.")},
    };
    int level = 1;
    for (const Title &title : titles) {
        auto *widget = new VexoTitleWidget;
        // level++ passes the old value, so the four titles get levels 1 to 4 in table order.
        widget->setLevel(level++);
        widget->setText(title.text, title.type);
        // QString() is null, so the first entry skips this call and its comment is never set.
        if (!title.comment.isNull()) {
            widget->setComment(title.comment, title.type);
        }
        layout->addWidget(widget);
    }

    auto *autoHide = new VexoTitleWidget;
    // The timeout is in milliseconds. The comment text below speaks of three seconds, so change
    // the two together.
    autoHide->setAutoHideTimeout(3000);
    autoHide->setText(MessagesPage::tr("Saved"), VexoTitleWidget::TitleInfo);
    autoHide->setComment(MessagesPage::tr("This title hides after three seconds or when clicked."));
    // Hidden explicitly, because a child that is not would be shown along with the page. Only the
    // button below brings it up.
    autoHide->hide();
    auto *showButton = new QPushButton(MessagesPage::tr("Show a title that hides itself"));
    QObject::connect(showButton, &QPushButton::clicked, autoHide, &QWidget::show);
    layout->addWidget(autoHide);
    layout->addWidget(showButton, 0, Qt::AlignLeft);
    return section;
}

// Drag the splitter handle to see the lines elide and come back.
static QWidget *createSqueezedLabelSection()
{
    auto *section = new QGroupBox(MessagesPage::tr("Squeezed label"));
    auto *layout = new QVBoxLayout(section);
    auto *splitter = new QSplitter;
    // The newline makes two lines of very different kinds: a path, which is not translated, and a
    // sentence, which is.
    auto *label = new VexoSqueezedTextLabel(
        QStringLiteral("/home/user/Documents/Projects/2026/Quarterly reports/Final/summary-with-all-figures.odt\n")
        + MessagesPage::tr("A second line that is long enough to be elided in the middle when the pane is narrow"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFrameShape(QFrame::StyledPanel);
    auto *other = new QLabel(MessagesPage::tr("Other pane"));
    other->setAlignment(Qt::AlignCenter);
    splitter->addWidget(label);
    splitter->addWidget(other);
    // The sizes follow the order in which the panes were added. QSplitter shares out the real
    // width in this proportion, so the label gets 260 of 460 parts, a little over half.
    splitter->setSizes({260, 200});
    layout->addWidget(splitter);

    auto *modes = new QHBoxLayout;
    const QList<QPair<QString, Qt::TextElideMode>> elideModes = {
        {MessagesPage::tr("Elide left"), Qt::ElideLeft},
        {MessagesPage::tr("Elide middle"), Qt::ElideMiddle},
        {MessagesPage::tr("Elide right"), Qt::ElideRight},
    };
    for (const auto &mode : elideModes) {
        auto *button = new QPushButton(mode.first);
        // The mode is copied into the lambda under its own name, as the table entry it comes from
        // does not outlive this function.
        QObject::connect(button, &QPushButton::clicked, label, [label, elideMode = mode.second] {
            label->setTextElideMode(elideMode);
        });
        modes->addWidget(button);
    }
    // Takes the spare width, so the three buttons stay together at the left.
    modes->addStretch();
    layout->addLayout(modes);
    return section;
}

// A collapsed box of settings; its fields leave the tab chain while it is closed.
static QWidget *createCollapsibleSection()
{
    auto *section = new QGroupBox(MessagesPage::tr("Collapsible group box"));
    auto *layout = new QVBoxLayout(section);
    auto *box = new VexoCollapsibleGroupBox;
    box->setTitle(MessagesPage::tr("&Advanced options"));
    // Giving the form the box as its parent installs it as the box's layout, so the fields added
    // below become the box's children and are opened and closed with it.
    auto *form = new QFormLayout(box);
    form->addRow(MessagesPage::tr("Proxy:"), new QLineEdit(QStringLiteral("proxy.example.org")));
    form->addRow(MessagesPage::tr("Port:"), new QSpinBox);
    form->addRow(new QCheckBox(MessagesPage::tr("Use for all protocols")));
    // One field stands before the box and one after it, so that pressing Tab shows whether the
    // fields inside are being skipped.
    layout->addWidget(new QLineEdit(MessagesPage::tr("Tab past the box while it is collapsed")));
    layout->addWidget(box);
    layout->addWidget(new QLineEdit(MessagesPage::tr("and into it once it is expanded")));

    auto *details = new VexoCollapsibleGroupBox;
    details->setTitle(MessagesPage::tr("&Details"));
    auto *detailsLayout = new QVBoxLayout(details);
    auto *browser = new QTextBrowser;
    browser->setPlainText(MessagesPage::tr("Details open with the box, as a message box shows them."));
    // A text browser normally grows into whatever space is free. The fixed height keeps the opened
    // box small.
    browser->setFixedHeight(60);
    detailsLayout->addWidget(browser);
    // Opened from code, so its content can be seen at once. The box above is left in its initial
    // state.
    details->setExpanded(true);
    layout->addWidget(details);
    return section;
}

// Sections stack top to bottom; each family of message widgets has one.
QWidget *createMessagesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // Only this section needs the page itself, as the parent for the boxes it opens. Its buttons
    // are children of the page, so the pointer held by their lambdas stays valid for as long as
    // they can be clicked.
    layout->addWidget(createMessageBoxesSection(page));
    layout->addWidget(createMessageBarsSection());
    layout->addWidget(createTitlesSection());
    layout->addWidget(createSqueezedLabelSection());
    layout->addWidget(createCollapsibleSection());
    // Collects the spare height at the bottom, so the sections keep their natural height in a tall
    // window.
    layout->addStretch();
    return page;
}
