/*
 * Abstract item model that hands page views their header, widget and header visibility through
 * extra roles, over an optional private record fixed at construction.
 */
#ifndef VEXOPAGEMODEL_H
#define VEXOPAGEMODEL_H

#include "vexowidgets_export.h"

#include <QAbstractItemModel>

#include <memory>

class VexoPageModelPrivate;

class VEXOWIDGETS_EXPORT VexoPageModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        HeaderRole = Qt::UserRole + 1,
        WidgetRole,
        HeaderVisibleRole,
    };

    explicit VexoPageModel(QObject *parent = nullptr);
    /* Defined in the source file, since unique_ptr can delete the record only where its type is
       complete. */
    ~VexoPageModel() override;

protected:
    VexoPageModel(VexoPageModelPrivate &dd, QObject *parent);

    std::unique_ptr<VexoPageModelPrivate> const d_vexo;

private:
    Q_DISABLE_COPY(VexoPageModel)
    VEXO_DECLARE_PRIVATE(VexoPageModel)
};

#endif
