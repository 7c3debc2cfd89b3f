/*
 * Declares a QWidget that holds one QDate, exposed as a notifying property, and lets subclasses
 * replace the mapping from cell index to date.
 */
#ifndef VEXODATETABLE_H
#define VEXODATETABLE_H

#include "vexowidgets_export.h"

#include <QDate>
#include <QWidget>

#include <memory>

class QMenu;
class VexoDateTablePrivate;

class VEXOWIDGETS_EXPORT VexoDateTable : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(bool popupMenu READ popupMenuEnabled WRITE setPopupMenuEnabled)

public:
    explicit VexoDateTable(QWidget *parent = nullptr);
    /* Defined where VexoDateTablePrivate is complete, since unique_ptr needs the full type to
       delete it. */
    ~VexoDateTable() override;

    const QDate &date() const;
    /* A write through the date property drops the returned bool; only a direct call sees it. */
    bool setDate(const QDate &date);

    bool popupMenuEnabled() const;
    void setPopupMenuEnabled(bool enable);

    void setFontSize(int size);

    QSize sizeHint() const override;

Q_SIGNALS:
    void dateChanged(const QDate &date);
    void tableClicked();
    void aboutToShowContextMenu(QMenu *menu, const QDate &date);

protected:
    /* Calls made during this class's constructor don't reach an override, as the derived part
       doesn't exist yet. */
    virtual QDate dateForCellIndex(int index) const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Q_DISABLE_COPY(VexoDateTable)
    friend class VexoDateTablePrivate;
    friend class VexoDateTableAccess;
    /* The pointer is const, so it can't be reseated after construction. */
    std::unique_ptr<VexoDateTablePrivate> const d;
};

#endif
