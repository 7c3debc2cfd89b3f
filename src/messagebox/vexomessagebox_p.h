#ifndef VEXOMESSAGEBOX_P_H
#define VEXOMESSAGEBOX_P_H

#include <QObject>
#include <QPointer>
#include <QtGui/qwindowdefs.h>

class QAbstractButton;
class QDialog;
class QDialogButtonBox;
class VexoCollapsibleGroupBox;

namespace VexoMessageBox
{
// Ends the dialog with the standard-button value of the clicked button; non-standard buttons are left
// to whoever added them.
class DialogButtonsHelper : public QObject
{
    Q_OBJECT
public:
    DialogButtonsHelper(QDialog *dialog, QDialogButtonBox *buttonBox);

    QPointer<VexoCollapsibleGroupBox> details;

public Q_SLOTS:
    void onButtonClicked(QAbstractButton *button);

private:
    QDialog *const m_dialog;
    QDialogButtonBox *const m_buttonBox;
};

//! \cond
// Keeps a dialog above a window of another process, for as long as the dialog lives.
void makeTransientForForeignWindow(QDialog *dialog, WId parentId);
//! \endcond
}

#endif
