#ifndef VEXOPASSWORDDIALOG_H
#define VEXOPASSWORDDIALOG_H

#include "vexopassword.h"
#include "vexowidgets_export.h"

#include <QDialog>
#include <QMap>

#include <memory>

class QDialogButtonBox;
class VexoPasswordDialogPrivate;

class VEXOWIDGETS_EXPORT VexoPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    enum VexoPasswordDialogFlag {
        NoFlags = 0x00,
        ShowKeepPassword = 0x01,
        ShowUsernameLine = 0x02,
        UsernameReadOnly = 0x04,
        ShowAnonymousLogin = 0x08,
        ShowDomainLine = 0x10,
        DomainReadOnly = 0x20,
    };
    Q_DECLARE_FLAGS(VexoPasswordDialogFlags, VexoPasswordDialogFlag)
    Q_FLAG(VexoPasswordDialogFlags)

    enum ErrorType {
        UnknownError = 0,
        UsernameError,
        PasswordError,
        FatalError,
        DomainError,
    };
    Q_ENUM(ErrorType)

    explicit VexoPasswordDialog(QWidget *parent = nullptr,
                                const QFlags<VexoPasswordDialogFlag> &flags = VexoPasswordDialog::NoFlags);
    ~VexoPasswordDialog() override;

    void setPrompt(const QString &prompt);
    QString prompt() const;

    void setIcon(const QIcon &icon);
    QIcon icon() const;

    void addCommentLine(const QString &label, const QString &comment);

    void setUsername(const QString &username);
    QString username() const;

    void setDomain(const QString &domain);
    QString domain() const;

    void setPassword(const QString &password);
    QString password() const;

    void setUsernameReadOnly(bool readOnly);

    void setAnonymousMode(bool anonymous);
    bool anonymousMode() const;

    void setKeepPassword(bool keep);
    bool keepPassword() const;

    void setKnownLogins(const QMap<QString, QString> &knownLogins);

    void setUsernameContextHelp(const QString &help);

    void showErrorMessage(const QString &message, ErrorType type);

    void setRevealPasswordMode(VexoPassword::RevealMode mode);
    VexoPassword::RevealMode revealPasswordMode() const;

    void setRevealPasswordAvailable(bool available);
    bool isRevealPasswordAvailable() const;

    QDialogButtonBox *buttonBox() const;

public Q_SLOTS:
    void accept() override;

Q_SIGNALS:
    void gotPassword(const QString &password, bool keep);
    void gotUsernameAndPassword(const QString &username, const QString &password, bool keep);

protected:
    virtual bool checkPassword();

private:
    Q_DISABLE_COPY(VexoPasswordDialog)
    friend class VexoPasswordDialogPrivate;
    std::unique_ptr<VexoPasswordDialogPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VexoPasswordDialog::VexoPasswordDialogFlags)

#endif
