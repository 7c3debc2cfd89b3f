/*
 * Declares a widget with a title and an expanded state, both published as Qt properties with
 * change signals, so generic property code can read, write and follow them.
 */
#ifndef VEXOCOLLAPSIBLEGROUPBOX_H
#define VEXOCOLLAPSIBLEGROUPBOX_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class VexoCollapsibleGroupBoxPrivate;

class VEXOWIDGETS_EXPORT VexoCollapsibleGroupBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit VexoCollapsibleGroupBox(QWidget *parent = nullptr);
    ~VexoCollapsibleGroupBox() override;

    void setTitle(const QString &title);
    QString title() const;

    void setExpanded(bool expanded);
    bool isExpanded() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void toggle();
    void expand();
    void collapse();

Q_SIGNALS:
    /* Neither change signal carries the new value, so a receiver reads title() or isExpanded()
       when it is told. */
    void titleChanged();
    void expandedChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void overrideFocusPolicyOf(QWidget *widget);

private:
    Q_DISABLE_COPY(VexoCollapsibleGroupBox)
    friend class VexoCollapsibleGroupBoxPrivate;
    /* The private class is incomplete here, so the destructor must be defined where it is
       complete. The const pointer cannot be reseated: one private object serves the box for its
       whole life. */
    std::unique_ptr<VexoCollapsibleGroupBoxPrivate> const d;
};

#endif
