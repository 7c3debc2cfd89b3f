/*
 * Declares a password entry widget that derives from QWidget rather than QLineEdit, so callers
 * reach QLineEdit's own interface through lineEdit(). Password and echo mode are properties with
 * change signals, while clearButtonEnabled has no notifier. The widget's state sits behind the
 * private pointer d.
 */
#ifndef VEXOPASSWORDLINEEDIT_H
#define VEXOPASSWORDLINEEDIT_H

#include "vexopassword.h"
#include "vexowidgets_export.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>

class QAction;
class VexoPasswordLineEditPrivate;

class VEXOWIDGETS_EXPORT VexoPasswordLineEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool clearButtonEnabled READ isClearButtonEnabled WRITE setClearButtonEnabled)
    Q_PROPERTY(QLineEdit::EchoMode echoMode READ echoMode WRITE setEchoMode NOTIFY echoModeChanged)

public:
    explicit VexoPasswordLineEdit(QWidget *parent = nullptr);
    /* Needs its definition where VexoPasswordLineEditPrivate is complete, because unique_ptr
       cannot delete a forward-declared type; defaulting it here would break code that includes
       this header. */
    ~VexoPasswordLineEdit() override;

    void setPassword(const QString &password);
    QString password() const;

    void clear();

    void setClearButtonEnabled(bool enabled);
    bool isClearButtonEnabled() const;

    void setEchoMode(QLineEdit::EchoMode mode);
    QLineEdit::EchoMode echoMode() const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    void setRevealPasswordMode(VexoPassword::RevealMode mode);
    VexoPassword::RevealMode revealPasswordMode() const;

    void setRevealPasswordAvailable(bool available);
    bool isRevealPasswordAvailable() const;

    QAction *toggleEchoModeAction() const;
    QLineEdit *lineEdit() const;

Q_SIGNALS:
    void echoModeChanged(QLineEdit::EchoMode echoMode);
    void passwordChanged(const QString &password);

private:
    Q_DISABLE_COPY(VexoPasswordLineEdit)
    std::unique_ptr<VexoPasswordLineEditPrivate> const d;
};

#endif
