/*
 * Builds the contents of a message box in a plain widget: an icon beside the message text, with an
 * optional item list, check box and details group. The constructor measures the text against the
 * dialog's screen and picks a plain, wrapped or squeezed label, placed in a scroll area when it is
 * tall. Optional parts need their add call before their set call, addList() before setItems() and
 * addDetails() before setDetails(), since the setters use the widgets the add calls make. The
 * caller places mainWidget and the details layout in the dialog itself.
 */
#include "vexomessageboxbody_p.h"
#include "vexocollapsiblegroupbox.h"
#include "vexosqueezedtextlabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace VexoPrivate
{
QIcon messageBoxIcon(QMessageBox::Icon kind, QWidget *widget)
{
    QStyle *style = widget ? widget->style() : QApplication::style();
    switch (kind) {
    case QMessageBox::Information:
        return style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, widget);
    case QMessageBox::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget);
    case QMessageBox::Critical:
        return style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, widget);
    case QMessageBox::Question:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, widget);
    case QMessageBox::NoIcon:
        break;
    }
    return QIcon();
}

// The third argument of translate() is part of the lookup key, so changing it, like changing the
// text, loses the existing translations.
QString messageBoxCaption(QMessageBox::Icon kind)
{
    switch (kind) {
    case QMessageBox::Information:
        return QCoreApplication::translate("VexoMessageBox", "Information", "@title:window");
    case QMessageBox::Warning:
        return QCoreApplication::translate("VexoMessageBox", "Warning", "@title:window");
    case QMessageBox::Critical:
        return QCoreApplication::translate("VexoMessageBox", "Error", "@title:window");
    case QMessageBox::Question:
        return QCoreApplication::translate("VexoMessageBox", "Question", "@title:window");
    case QMessageBox::NoIcon:
        break;
    }
    return QString();
}

namespace
{
// On a screen 1920 wide, text wider than 960 is wrapped. If an unbreakable run still keeps the
// wrapped label wider than 1632, a squeezed label replaces it and has to be given the link and
// interaction settings afresh. The builder reads the squeezed result and then does not fix the
// dialog's size from its size hint.
QLabel *createMessageLabel(const QString &text, QWidget *parent, int screenWidth, Qt::TextInteractionFlags flags,
                           bool openExternalLinks, bool *squeezed)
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

// Word-wrapping one paragraph takes time that grows with the square of its length (minutes for a
// megabyte without spaces), so longer paragraphs are broken into blocks of this many characters,
// where the view would have had to wrap them anyway.
constexpr int LongestDetailsBlock = 4096;

// A paragraph of 10000 characters becomes blocks of 4096, 4096 and 1808. The breaks are real ones
// in the document, so text copied from the view contains them. The edit block groups all
// insertions into one change, and with undo off none of them is recorded.
void breakLongBlocks(QTextDocument *document)
{
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The last position of a block is its separator; the remainder of a split is the next block,
        // which the loop breaks again.
        if (block.length() - 1 > LongestDetailsBlock) {
            cursor.setPosition(block.position() + LongestDetailsBlock);
            cursor.insertBlock();
        }
    }
    cursor.endEditBlock();
}

void makeWindowTransparent(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    widget->setPalette(palette);
}
}

MessageBoxBody::MessageBoxBody(QWidget *dialog, const QString &text, Qt::TextInteractionFlags flags,
                               bool openExternalLinks)
    : m_dialog(dialog)
    , m_screen(dialog->screen()->geometry())
    , m_horizontalSpacing(dialog->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing))
    , m_flags(flags)
    , m_openExternalLinks(openExternalLinks)
{
    mainWidget = new QWidget(dialog);
    mainLayout = new QVBoxLayout(mainWidget);
    mainLayout->setSpacing(mainWidget->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing) * 2);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    messageLayout = new QHBoxLayout;
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->setSpacing(-1);
    mainLayout->addLayout(messageLayout, 5);

    iconLabel = new QLabel(mainWidget);
    iconLabel->hide();
    iconLayout = new QVBoxLayout;
    iconLayout->addStretch(1);
    iconLayout->addWidget(iconLabel);
    iconLayout->addStretch(5);
    messageLayout->addLayout(iconLayout, 0);
    messageLayout->addSpacing(m_horizontalSpacing);

    messageLabel = createMessageLabel(text, mainWidget, m_screen.width(), flags, openExternalLinks, &squeezed);
    // QScrollArea::setWidget() turns on background filling for the label, so without a transparent
    // Window colour a tall message would be painted on a filled rectangle.
    makeWindowTransparent(messageLabel);
    // On a screen 1080 high, a label of more than 360 scrolls. A set scrollArea also tells the
    // builder to add no stretch and not to fix the dialog's size.
    if (messageLabel->sizeHint().height() > m_screen.height() / 3) {
        scrollArea = new QScrollArea(mainWidget);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        makeWindowTransparent(scrollArea->viewport());
        scrollArea->setWidget(messageLabel);
        messageLayout->addWidget(scrollArea, 5);
    } else {
        messageLayout->addWidget(messageLabel, 5);
    }
}

void MessageBoxBody::setIcon(const QIcon &icon)
{
    QStyleOption option;
    option.initFrom(mainWidget);
    const int size = mainWidget->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, mainWidget);
    iconLabel->setPixmap(icon.pixmap(QSize(size, size), mainWidget->devicePixelRatioF()));
    iconLabel->show();
}

void MessageBoxBody::addList()
{
    listWidget = new QListWidget(mainWidget);
    listWidget->hide();
    // The message row has stretch 5, so the list is weighted 50 to 5 when the text is shown whole,
    // but only 10 to 5 when the text scrolls and can use spare height too.
    mainLayout->addWidget(listWidget, scrollArea ? 10 : 50);
}

void MessageBoxBody::setItems(const QStringList &items)
{
    listWidget->setVisible(!items.isEmpty());
    if (items.isEmpty()) {
        return;
    }
    messageLabel->setWordWrap(true);
    listWidget->clear();
    listWidget->addItems(items);

    QStyleOptionViewItem option;
    option.initFrom(listWidget);
    const QFontMetrics metrics(option.font);
    // Starts from the present width, so short items never narrow the list. The minimum set below
    // is capped at 85 percent of the screen, 1632 on a screen 1920 wide.
    int width = listWidget->width();
    for (const QString &item : items) {
        width = qMax(width, metrics.boundingRect(item).width());
    }
    // The scroll bar's height, not its width, is what the list has always been given as room for
    // its frame and bar; changing it would make every list box of an application change width.
    width += listWidget->width() - listWidget->viewport()->width() + listWidget->verticalScrollBar()->height();
    listWidget->setMinimumWidth(qMin(width, qRound(0.85 * m_screen.width())));
    listWidget->setSelectionMode(QListWidget::NoSelection);
    // The Minimum policy keeps the text from being squeezed below its size hint when the list
    // competes for height.
    messageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void MessageBoxBody::addCheckBox()
{
    checkBox = new QCheckBox(mainWidget);
    checkBox->hide();
    mainLayout->addWidget(checkBox);
}

// The returned layout has no parent yet, so the caller must add it to one. The builder puts it in
// the dialog's own layout, below mainWidget, which is why the group is a child of the dialog.
QHBoxLayout *MessageBoxBody::addDetails()
{
    auto *detailsLayout = new QHBoxLayout;
    // Lines the details up with the message text.
    detailsLayout->addSpacing(iconLayout->sizeHint().width() + m_horizontalSpacing * 2);
    detailsGroup = new VexoCollapsibleGroupBox(m_dialog);
    detailsGroup->setTitle(QCoreApplication::translate("VexoMessageBox", "Details"));
    detailsGroup->hide();
    // ensureDetailsLabel() and ensureDetailsBrowser() cast the group's layout to QVBoxLayout
    // without a check, so its type must not change here alone.
    new QVBoxLayout(detailsGroup);
    detailsLayout->addWidget(detailsGroup);
    return detailsLayout;
}

QLabel *MessageBoxBody::ensureDetailsLabel()
{
    if (!detailsLabel) {
        detailsLabel = new QLabel(detailsGroup);
        detailsLabel->setOpenExternalLinks(m_openExternalLinks);
        detailsLabel->setTextInteractionFlags(m_flags);
        detailsLabel->setWordWrap(true);
        static_cast<QVBoxLayout *>(detailsGroup->layout())->addWidget(detailsLabel, 50);
    }
    return detailsLabel;
}

QTextBrowser *MessageBoxBody::ensureDetailsBrowser()
{
    if (!detailsBrowser) {
        detailsBrowser = new QTextBrowser(detailsGroup);
        // The browser never follows a link itself: a file: link would replace the details with a
        // local file. Its openExternalLinks flag only says whether a click opens the link outside.
        detailsBrowser->setOpenLinks(false);
        detailsBrowser->setOpenExternalLinks(m_openExternalLinks);
        detailsBrowser->setReadOnly(true);
        detailsBrowser->setMinimumHeight(detailsBrowser->fontMetrics().lineSpacing() * 11);
        QTextBrowser *browser = detailsBrowser;
        // The flag is read at each click, so a later setOpenExternalLinks() takes effect without a
        // new connection.
        QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl &url) {
            if (browser->openExternalLinks()) {
                QDesktopServices::openUrl(url);
            }
        });
        static_cast<QVBoxLayout *>(detailsGroup->layout())->addWidget(detailsBrowser, 50);
    }
    return detailsBrowser;
}

void MessageBoxBody::createDetailsWidgets()
{
    ensureDetailsLabel()->hide();
    ensureDetailsBrowser()->hide();
}

void MessageBoxBody::setDetails(const QString &details)
{
    detailsGroup->setVisible(!details.isEmpty());
    // Text of exactly the limit still goes to the label. Whichever widget is not used is cleared
    // and hidden if it exists, so setDetails() can be called again with text of either size.
    if (details.length() > MessageBoxLongDetailsLength) {
        if (detailsLabel) {
            detailsLabel->clear();
            detailsLabel->hide();
        }
        QTextBrowser *browser = ensureDetailsBrowser();
        browser->setText(details);
        // Has to follow setText(), which replaces the whole document and with it any earlier
        // breaks.
        breakLongBlocks(browser->document());
        browser->show();
    } else {
        QLabel *label = ensureDetailsLabel();
        label->setText(details);
        label->setMinimumSize(label->sizeHint());
        label->show();
        if (detailsBrowser) {
            detailsBrowser->clear();
            detailsBrowser->hide();
        }
    }
}

void MessageBoxBody::setOpenExternalLinks(bool openExternalLinks)
{
    // Kept for a details label or browser that is created only later.
    m_openExternalLinks = openExternalLinks;
    messageLabel->setOpenExternalLinks(openExternalLinks);
    if (detailsLabel) {
        detailsLabel->setOpenExternalLinks(openExternalLinks);
    }
    if (detailsBrowser) {
        detailsBrowser->setOpenExternalLinks(openExternalLinks);
    }
}

QString MessageBoxBody::messageText() const
{
    // Asks the label's type, so a squeezed label gives back the full message through fullText().
    const auto *squeezedLabel = qobject_cast<const VexoSqueezedTextLabel *>(messageLabel);
    return squeezedLabel ? squeezedLabel->fullText() : messageLabel->text();
}
}
