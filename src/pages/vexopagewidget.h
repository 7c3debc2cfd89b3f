/*
 * Lets callers work with page objects while the base view works with indexes. Page calls are
 * forwarded to a model the widget creates for itself, and the base's index signal is translated
 * back into pages through that model. If the model has been deleted, adding does nothing and
 * lookups return null.
 */
#ifndef VEXOPAGEWIDGET_H
#define VEXOPAGEWIDGET_H

#include "vexopageview.h"
#include "vexopagewidgetitem.h"

class VexoPageWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoPageWidget : public VexoPageView
{
    Q_OBJECT

public:
    explicit VexoPageWidget(QWidget *parent = nullptr);
    /* Deletes the children explicitly, while d_vexo still exists; QObject's own child cleanup
       would run only after that member is gone. */
    ~VexoPageWidget() override;

    VexoPageWidgetItem *addPage(QWidget *widget, const QString &name);
    void addPage(VexoPageWidgetItem *item);

    VexoPageWidgetItem *insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name);
    void insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item);

    VexoPageWidgetItem *addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name);
    void addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item);

    void removePage(VexoPageWidgetItem *item);

    /* Hides the base overload, so passing a QModelIndex needs the VexoPageView:: qualifier. */
    void setCurrentPage(VexoPageWidgetItem *item);
    VexoPageWidgetItem *currentPage() const;

Q_SIGNALS:
    void currentPageChanged(VexoPageWidgetItem *current, VexoPageWidgetItem *before);
    void pageToggled(VexoPageWidgetItem *page, bool checked);
    void pageRemoved(VexoPageWidgetItem *page);

private:
    Q_DISABLE_COPY(VexoPageWidget)
    VEXO_DECLARE_PRIVATE(VexoPageWidget)
};

#endif
