/*
 * Declares the delegate that paints colour swatches, taking what it draws from the model index and
 * the style option.
 */
#ifndef VEXOCOLORCOMBODELEGATE_H
#define VEXOCOLORCOMBODELEGATE_H

#include "vexowidgets_export.h"

#include <QAbstractItemDelegate>

class VEXOWIDGETS_EXPORT VexoColorComboDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    enum ItemRoles {
        /* Stays clear of Qt::UserRole itself, where QComboBox keeps an item's user data. */
        SwatchColorRole = Qt::UserRole + 1,
    };
    Q_ENUM(ItemRoles)

    explicit VexoColorComboDelegate(QObject *parent = nullptr);
    ~VexoColorComboDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Q_DISABLE_COPY(VexoColorComboDelegate)
};

#endif
