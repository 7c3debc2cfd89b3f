/*
 * Describes one page as a QObject whose setters store a value and then emit changed(), which the
 * model holding the page passes on to its views. The page owns its widget and hides it on
 * construction, leaving it to the page view to show it.
 */
#ifndef VEXOPAGEWIDGETITEM_H
#define VEXOPAGEWIDGETITEM_H

#include "vexowidgets_export.h"

#include <QIcon>
#include <QObject>

#include <memory>

class QWidget;
class VexoPageWidgetItemPrivate;

class VEXOWIDGETS_EXPORT VexoPageWidgetItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString header READ header WRITE setHeader NOTIFY changed)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon NOTIFY changed)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable NOTIFY changed)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool headerVisible READ isHeaderVisible WRITE setHeaderVisible NOTIFY changed)

public:
    explicit VexoPageWidgetItem(QWidget *widget);
    /* Sets the name directly, so changed() is not emitted here. */
    VexoPageWidgetItem(QWidget *widget, const QString &name);
    /* Order matters: children go first, then the model is told while d can still be read, and the
       page's widget is deleted last. */
    ~VexoPageWidgetItem() override;

    QWidget *widget() const;

    void setName(const QString &name);
    QString name() const;

    void setHeader(const QString &header);
    QString header() const;

    void setIcon(const QIcon &icon);
    QIcon icon() const;

    void setCheckable(bool checkable);
    bool isCheckable() const;

    bool isChecked() const;
    bool isEnabled() const;

    void setHeaderVisible(bool visible);
    bool isHeaderVisible() const;

public Q_SLOTS:
    void setEnabled(bool enabled);
    void setChecked(bool checked);

Q_SIGNALS:
    /* Emitted without comparing old and new values, so a directly connected handler that calls a
       setter on the same page re-enters itself endlessly unless it guards against that. */
    void changed();
    void toggled(bool checked);

private:
    Q_DISABLE_COPY(VexoPageWidgetItem)
    friend class VexoPageWidgetItemPrivate;
    std::unique_ptr<VexoPageWidgetItemPrivate> const d;
};

#endif
