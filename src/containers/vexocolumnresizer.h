/*
 * Keeps one column equally wide across several layouts, using an event filter and a zero-interval
 * timer that merges bursts of changes into one update.
 */
#ifndef VEXOCOLUMNRESIZER_H
#define VEXOCOLUMNRESIZER_H

#include "vexowidgets_export.h"

#include <QObject>

#include <memory>

class QLayout;
class QWidget;
class VexoColumnResizerPrivate;

class VEXOWIDGETS_EXPORT VexoColumnResizer : public QObject
{
    Q_OBJECT

public:
    explicit VexoColumnResizer(QObject *parent = nullptr);
    ~VexoColumnResizer() override;

    void addWidget(QWidget *widget);
    void removeWidget(QWidget *widget);
    /* Visits only the rows present at the call; widgets added later need addWidget(). */
    void addWidgetsFromLayout(QLayout *layout, int column = 0);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoColumnResizer)
    friend class VexoColumnResizerPrivate;
    std::unique_ptr<VexoColumnResizerPrivate> const d;
};

#endif
