/*
 * Declares a widget that exposes a font, a title and a sample text as properties, with virtual
 * setters that a subclass can override.
 */
#ifndef VEXOFONTREQUESTER_H
#define VEXOFONTREQUESTER_H

#include "vexowidgets_export.h"

#include <QFont>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class VexoFontRequesterPrivate;

class VEXOWIDGETS_EXPORT VexoFontRequester : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString sampleText READ sampleText WRITE setSampleText)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontSelected USER true)

public:
    explicit VexoFontRequester(QWidget *parent = nullptr, bool onlyFixed = false);
    /* Must be defined where the private class is complete, because unique_ptr cannot delete an
       incomplete type. */
    ~VexoFontRequester() override;

    QFont font() const;
    bool isFixedOnly() const;
    QString sampleText() const;
    QString title() const;
    QLabel *label() const;
    QPushButton *button() const;

public Q_SLOTS:
    /* Writing the font property passes the font alone, so onlyFixed is false on that path. */
    virtual void setFont(const QFont &font, bool onlyFixed = false);
    virtual void setSampleText(const QString &text);
    virtual void setTitle(const QString &title);

Q_SIGNALS:
    void fontSelected(const QFont &font);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoFontRequester)
    std::unique_ptr<VexoFontRequesterPrivate> const d;
};

#endif
