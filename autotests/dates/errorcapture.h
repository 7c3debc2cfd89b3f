#ifndef ERRORCAPTURE_H
#define ERRORCAPTURE_H

#include "vexomessagebox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QStringList>

// Takes the place of the modal run of every message box while it lives and records the message of
// each, so a test sees what the user would have been told without a nested event loop.
class ErrorCapture
{
public:
    ErrorCapture()
    {
        messages().clear();
        VexoMessageBox::VexoMessageBox_exec_hook = &ErrorCapture::run;
    }
    ~ErrorCapture()
    {
        VexoMessageBox::VexoMessageBox_exec_hook = nullptr;
    }

    static QStringList &messages()
    {
        static QStringList shown;
        return shown;
    }

private:
    Q_DISABLE_COPY(ErrorCapture)

    static int run(QDialog *dialog)
    {
        QStringList texts;
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            if (!label->text().isEmpty()) {
                texts.append(label->text());
            }
        }
        messages().append(texts.join(QLatin1Char('\n')));
        // The builder leaves the dialog to whoever runs it.
        delete dialog;
        return QDialogButtonBox::Ok;
    }
};

#endif
