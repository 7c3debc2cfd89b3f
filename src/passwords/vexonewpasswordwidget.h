/*
 * Provides an embeddable form that judges a new password while it is typed. Edits of either line,
 * reveal changes and a new minimum length all lead to one re-evaluation in the private class,
 * which refreshes the meter and stores the status. The owner listens to passwordStatusChanged(),
 * reads passwordStatus() and fetches password() once the status suits it.
 */
#ifndef VEXONEWPASSWORDWIDGET_H
#define VEXONEWPASSWORDWIDGET_H

#include "vexopassword.h"
#include "vexowidgets_export.h"

#include <QColor>
#include <QWidget>

#include <memory>

class VexoNewPasswordWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoNewPasswordWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(PasswordStatus passwordStatus READ passwordStatus NOTIFY passwordStatusChanged)
    Q_PROPERTY(bool allowEmptyPasswords READ allowEmptyPasswords WRITE setAllowEmptyPasswords)
    Q_PROPERTY(int minimumPasswordLength READ minimumPasswordLength WRITE setMinimumPasswordLength)
    Q_PROPERTY(int maximumPasswordLength READ maximumPasswordLength WRITE setMaximumPasswordLength)
    Q_PROPERTY(int reasonablePasswordLength READ reasonablePasswordLength WRITE setReasonablePasswordLength)
    Q_PROPERTY(int passwordStrengthWarningLevel READ passwordStrengthWarningLevel WRITE setPasswordStrengthWarningLevel)
    Q_PROPERTY(QColor backgroundWarningColor READ backgroundWarningColor WRITE setBackgroundWarningColor)
    Q_PROPERTY(bool passwordStrengthMeterVisible READ isPasswordStrengthMeterVisible WRITE setPasswordStrengthMeterVisible)
    Q_PROPERTY(bool revealPasswordAvailable READ isRevealPasswordAvailable WRITE setRevealPasswordAvailable)
    Q_PROPERTY(VexoPassword::RevealMode revealPasswordMode READ revealPasswordMode WRITE setRevealPasswordMode)

public:
    enum PasswordStatus {
        // The numbers do not give the order of the checks. With a minimum of 6, "abc" verified by
        // "ab" is PasswordNotVerified; completing the verification to "abc" turns it into
        // PasswordTooShort.
        EmptyPasswordNotAllowed = 0,
        PasswordTooShort,
        PasswordNotVerified,
        WeakPassword,
        StrongPassword,
    };
    Q_ENUM(PasswordStatus)

    // The values of VexoPassword::RevealMode, which the reveal operations take; kept for code that
    // names the modes through this class.
    enum class RevealPasswordMode {
        // A static_assert compares these numbers with VexoPassword::RevealMode, so changing one
        // side alone stops the build.
        OnlyNew = 0,
        Never = 1,
        Always = 2,
    };
    Q_ENUM(RevealPasswordMode)

    explicit VexoNewPasswordWidget(QWidget *parent = nullptr);
    ~VexoNewPasswordWidget() override;

    QString password() const;
    PasswordStatus passwordStatus() const;

    bool allowEmptyPasswords() const;
    int minimumPasswordLength() const;
    int maximumPasswordLength() const;
    int reasonablePasswordLength() const;
    int passwordStrengthWarningLevel() const;
    QColor backgroundWarningColor() const;
    bool isPasswordStrengthMeterVisible() const;
    bool isRevealPasswordAvailable() const;
    VexoPassword::RevealMode revealPasswordMode() const;

public Q_SLOTS:
    void setAllowEmptyPasswords(bool allowed);
    void setMinimumPasswordLength(int length);
    // Set the minimum first: with a minimum of 8, a length of 5 becomes 8, but a later minimum
    // does not move this limit.
    void setMaximumPasswordLength(int length);
    void setReasonablePasswordLength(int length);
    // Values are clamped, so 150 becomes 99; at 0 no password is reported as weak.
    void setPasswordStrengthWarningLevel(int level);
    void setBackgroundWarningColor(const QColor &color);
    void setPasswordStrengthMeterVisible(bool visible);
    void setRevealPasswordAvailable(bool available);
    void setRevealPasswordMode(VexoPassword::RevealMode mode);

Q_SIGNALS:
    // Sent after the new status is stored, and not for edits that leave the status unchanged.
    void passwordStatusChanged();

private:
    Q_DISABLE_COPY(VexoNewPasswordWidget)
    std::unique_ptr<VexoNewPasswordWidgetPrivate> const d;
};

#endif
