#include "vexodatescombo_p.h"

#include "vexomessagebox.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>

namespace
{
// Lent to each new line edit for a moment only; a completer that the line edit does not own survives
// being replaced, so one serves every box of the application.
QCompleter *standInCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer) {
        completer = new QCompleter(QCoreApplication::instance());
    }
    return completer;
}
}

// QComboBox::setEditable() builds the drop-down list's pop-up at once, and the line edit it installs
// gets a completer over the items; together they cost as much as the rest of the box. The date box
// never shows that list, and both boxes drop the completer at once. QComboBox builds the pop-up
// anyway when it is first needed, and builds no completer for a line edit that brings one.
void VexoDatesCombo::makeEditable(QComboBox *box)
{
    auto *edit = new QLineEdit(box);
    edit->setPalette(box->palette());
    edit->setCompleter(standInCompleter());
    box->setLineEdit(edit);
    box->setCompleter(nullptr);
}

// Sized to its entries and with no minimum contents length, a box can shrink to no less than its
// widest entry, which is its size hint; QComboBox finds the same width by measuring every entry a
// second time, and keeps it even when the entries change.
QSize VexoDatesCombo::minimumSizeHint(const QComboBox *box)
{
    if (box->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon
        && box->minimumContentsLength() == 0) {
        return box->sizeHint();
    }
    return box->QComboBox::minimumSizeHint();
}

bool VexoDatesCombo::leavesField(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

QString VexoDatesCombo::boundWarning(const QString &custom, const QString &fallback, const QString &bound)
{
    return QString(custom.isEmpty() ? fallback : custom).replace(QLatin1String("%1"), bound);
}

void VexoDatesCombo::warnOnce(QWidget *owner, bool &shown, const QString &text)
{
    if (shown) {
        return;
    }
    shown = true;
    VexoMessageBox::error(owner, text, QString(), VexoMessageBox::SendNotification);
}
