#ifndef VEXOMESSAGEBOX_P_H
#define VEXOMESSAGEBOX_P_H

#include "vexomessageboxdontaskagaininterface.h"
#include "vexomessageboxnotifyinterface.h"
#include "vexowidgets_export.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSettings>

#include <memory>

class QAbstractButton;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QListWidget;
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

class VEXOWIDGETS_AUTOTEST_EXPORT VexoMessageBoxDontAskAgainQSettingsStorage
    : public VexoMessageBoxDontAskAgainInterface
{
public:
    // Reads the answers remembered in the settings file at path, which is also where new answers go.
    explicit VexoMessageBoxDontAskAgainQSettingsStorage(const QString &path);
    ~VexoMessageBoxDontAskAgainQSettingsStorage() override;

    bool shouldBeShownTwoActions(const QString &key, ButtonCode &result) override;
    bool shouldBeShownContinue(const QString &key) override;
    void saveDontShowAgainTwoActions(const QString &key, ButtonCode result) override;
    void saveDontShowAgainContinue(const QString &key) override;
    void enableAllMessages() override;
    void enableMessage(const QString &key) override;
    void setDontShowAgainConfig(VexoConfig *config) override;

    QString path() const;

private:
    Q_DISABLE_COPY(VexoMessageBoxDontAskAgainQSettingsStorage)
    void store(const QString &key, int value);

    const QString m_path;
    QHash<QString, int> m_answers;
    std::unique_ptr<QSettings> m_settings;
};

class VEXOWIDGETS_AUTOTEST_EXPORT VexoMessageBoxNotifyDummy : public VexoMessageBoxNotifyInterface
{
public:
    void notifyMessage(QMessageBox::Icon type, const QString &message, QWidget *parent) override;
};

// The message label sized against the screen: word-wrapped when wider than half of it, a squeezed
// label when still wider than 85 % of it.
QLabel *createMessageLabel(const QString &text, QWidget *parent, int screenWidth, bool openExternalLinks,
                           Qt::TextInteractionFlags flags, bool *squeezed);
// The width a list needs to show its longest entry without a horizontal scroll bar, capped to a share
// of the screen.
void fitListWidth(QListWidget *list, const QStringList &items, int screenWidth);
// Keeps a dialog above a window of another process, for as long as the dialog lives.
void makeTransientForForeignWindow(QDialog *dialog, WId parentId);

// The current storage and notifier; the first call of either looks for the integration plug-in.
VEXOWIDGETS_AUTOTEST_EXPORT VexoMessageBoxDontAskAgainInterface *dontAskAgainInterface();
VEXOWIDGETS_AUTOTEST_EXPORT VexoMessageBoxNotifyInterface *notifyInterface();
bool isNotifyInterfaceLoaded();

// The path of the built-in storage's settings file for this application.
VEXOWIDGETS_AUTOTEST_EXPORT QString dontAskAgainSettingsPath();
}

#endif
