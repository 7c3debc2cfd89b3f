/*
 * A thin line on top of QFrame that keeps no orientation field: setOrientation() stores the
 * direction as the frame shape and orientation() reads it back, so a direct setFrameShape() call
 * changes the reported direction too.
 */
#ifndef VEXOSEPARATOR_H
#define VEXOSEPARATOR_H

#include "vexowidgets_export.h"

#include <QFrame>

#include <memory>

class VexoSeparatorPrivate;

class VEXOWIDGETS_EXPORT VexoSeparator : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    explicit VexoSeparator(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit VexoSeparator(Qt::Orientation orientation, QWidget *parent = nullptr,
                           Qt::WindowFlags f = Qt::WindowFlags());
    ~VexoSeparator() override;

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);

private:
    Q_DISABLE_COPY(VexoSeparator)
    std::unique_ptr<VexoSeparatorPrivate> const d;
};

#endif
