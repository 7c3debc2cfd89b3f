/*
 * Shows the pages of an item model in a widget, with a navigation view to choose among them. Model
 * indexes name the pages: setCurrentPage() takes one, and currentPageChanged() reports the new and
 * the previous one. State lives behind d_vexo, and a subclass can override the protected virtuals
 * to change the navigation view, the page header's visibility and the view's position.
 */
#ifndef VEXOPAGEVIEW_H
#define VEXOPAGEVIEW_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class QModelIndex;
class VexoPageViewPrivate;

class VEXOWIDGETS_EXPORT VexoPageView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QWidget *pageHeader READ pageHeader WRITE setPageHeader)
    Q_PROPERTY(QWidget *pageFooter READ pageFooter WRITE setPageFooter)
    Q_PROPERTY(FaceType faceType READ faceType WRITE setFaceType)

public:
    enum FaceType {
        Auto = 0,
        Plain = 1,
        List = 2,
        Tree = 3,
        Tabbed = 4,
        FlatList = 5,
    };
    Q_ENUM(FaceType)

    explicit VexoPageView(QWidget *parent = nullptr);
    ~VexoPageView() override;

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;

    void setFaceType(FaceType faceType);
    FaceType faceType() const;

    void setCurrentPage(const QModelIndex &index);
    QModelIndex currentPage() const;

    void setItemDelegate(QAbstractItemDelegate *delegate);
    QAbstractItemDelegate *itemDelegate() const;

    void setDefaultWidget(QWidget *widget);

    void setPageHeader(QWidget *header);
    QWidget *pageHeader() const;

    void setPageFooter(QWidget *footer);
    QWidget *pageFooter() const;

Q_SIGNALS:
    void currentPageChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    /* Takes over dd, which a subclass allocates with new, as VexoPageWidget does. dd is built
       before the QWidget base, so its constructor may store the view pointer but must not call the
       view through it. */
    VexoPageView(VexoPageViewPrivate &dd, QWidget *parent);

    virtual QAbstractItemView *createView();
    virtual bool showPageHeader() const;
    virtual Qt::Alignment viewPosition() const;

    std::unique_ptr<VexoPageViewPrivate> const d_vexo;

private:
    Q_DISABLE_COPY(VexoPageView)
    VEXO_DECLARE_PRIVATE(VexoPageView)
};

#endif
