/*
 * Offers a dialog for choosing a new password, with its prompt, icon, length limits and reveal
 * mode set through accessors. The chosen text is published by the newPassword() signal and can be
 * read through password(). Overriding accept() routes acceptance through this class, and
 * subclasses can replace checkPassword().
 */
#ifndef VEXONEWPASSWORDDIALOG_H
#define VEXONEWPASSWORDDIALOG_H

#include "vexopassword.h"
#include "vexowidgets_export.h"

#include <QDialog>

#include <memory>

class VexoNewPasswordDialogPrivate;

class VEXOWIDGETS_EXPORT VexoNewPasswordDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(VexoPassword::RevealMode revealPasswordMode READ revealPasswordMode WRITE setRevealPasswordMode)

public:
    explicit VexoNewPasswordDialog(QWidget *parent = nullptr);
    /* Must stay out of line: unique_ptr needs the complete private type to delete it, and here
       that type is only declared. */
    ~VexoNewPasswordDialog() override;

    void setPrompt(const QString &prompt);
    QString prompt() const;

    void setIcon(const QIcon &icon);
    QIcon icon() const;

    QString password() const;

    void setAllowEmptyPasswords(bool allowed);
    bool allowEmptyPasswords() const;

    void setMinimumPasswordLength(int length);
    int minimumPasswordLength() const;

    void setMaximumPasswordLength(int length);
    int maximumPasswordLength() const;

    void setReasonablePasswordLength(int length);
    int reasonablePasswordLength() const;

    void setPasswordStrengthWarningLevel(int level);
    int passwordStrengthWarningLevel() const;

    void setBackgroundWarningColor(const QColor &color);
    QColor backgroundWarningColor() const;

    void setRevealPasswordAvailable(bool available);
    bool isRevealPasswordAvailable() const;

    void setRevealPasswordMode(VexoPassword::RevealMode mode);
    VexoPassword::RevealMode revealPasswordMode() const;

public Q_SLOTS:
    void accept() override;

Q_SIGNALS:
    void newPassword(const QString &password);

protected:
    bool checkAndGetPassword(QString *password);
    /* Virtual, unlike checkAndGetPassword(), so a subclass supplies its own test here. */
    virtual bool checkPassword(const QString &password);

private:
    Q_DISABLE_COPY(VexoNewPasswordDialog)
    std::unique_ptr<VexoNewPasswordDialogPrivate> const d;
};

#endif
