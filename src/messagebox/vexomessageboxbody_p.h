#ifndef VEXOMESSAGEBOXBODY_P_H
#define VEXOMESSAGEBOXBODY_P_H

#include <QIcon>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QScrollArea;
class QTextBrowser;
class QVBoxLayout;
class QWidget;
class VexoCollapsibleGroupBox;

namespace VexoPrivate
{
// Details longer than this many characters go into a scrollable browser, shorter ones into a label.
constexpr int MessageBoxLongDetailsLength = 511;

// The style's standard icon for a message kind, asked for widget (the application's style without
// one); null for NoIcon.
QIcon messageBoxIcon(QMessageBox::Icon kind, QWidget *widget);
// The window title a message box of this kind has when its caller gives none; empty for NoIcon.
QString messageBoxCaption(QMessageBox::Icon kind);

/*
    The body that the message-box builder and the message dialog share: icon, message, list, check box
    and collapsible details above the button box. The widgets belong to the dialog; the body only
    points at them, so it may go before the dialog does.
*/
class MessageBoxBody
{
public:
    // The main widget with the icon label (empty) and the message label, sized against the dialog's
    // screen: word-wrapped when wider than half of it, squeezed when still wider than 85 % of it, and
    // in a scroll area when taller than a third of it.
    MessageBoxBody(QWidget *dialog, const QString &text, Qt::TextInteractionFlags flags, bool openExternalLinks);

    void setIcon(const QIcon &icon);
    // Creates the list below the message; empty and hidden until setItems gives it entries.
    void addList();
    void setItems(const QStringList &items);
    // Creates the check box below the list; hidden while its text is empty.
    void addCheckBox();
    // Creates the collapsible details line, which the caller adds to its layout.
    QHBoxLayout *addDetails();
    // Details of up to MessageBoxLongDetailsLength characters show in a label, longer ones in a
    // browser; each is made on first use. Empty details hide the area.
    void setDetails(const QString &details);
    // Makes both details widgets at once, hidden, for a dialog that keeps every part from the start.
    void createDetailsWidgets();
    void setOpenExternalLinks(bool openExternalLinks);
    // The text the message shows in full, also when it is squeezed.
    QString messageText() const;

    QWidget *mainWidget = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QHBoxLayout *messageLayout = nullptr;
    QVBoxLayout *iconLayout = nullptr;
    QLabel *iconLabel = nullptr;
    QLabel *messageLabel = nullptr;
    QScrollArea *scrollArea = nullptr;
    bool squeezed = false;
    QListWidget *listWidget = nullptr;
    QCheckBox *checkBox = nullptr;
    VexoCollapsibleGroupBox *detailsGroup = nullptr;
    QLabel *detailsLabel = nullptr;
    QTextBrowser *detailsBrowser = nullptr;

private:
    QLabel *ensureDetailsLabel();
    QTextBrowser *ensureDetailsBrowser();

    QWidget *const m_dialog;
    const QRect m_screen;
    const int m_horizontalSpacing;
    const Qt::TextInteractionFlags m_flags;
    bool m_openExternalLinks = false;
};
}

#endif
