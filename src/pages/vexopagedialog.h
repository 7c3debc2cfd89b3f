/*
 * Joins a page widget and a button box in one dialog, forwarding page calls to the page widget and
 * relaying its signals. The constructors all end in the protected one, whose private record builds
 * both parts and the layout. Replacing a part lays the dialog out again and connects only what is
 * new.
 */
#ifndef VEXOPAGEDIALOG_H
#define VEXOPAGEDIALOG_H

#include "vexowidgets_export.h"
#include "vexopagewidgetitem.h"

#include <QDialog>
#include <QDialogButtonBox>

#include <memory>

class VexoPageDialogPrivate;
class VexoPageWidget;

class VEXOWIDGETS_EXPORT VexoPageDialog : public QDialog
{
    Q_OBJECT

public:
    /* The values must equal those of VexoPageView::FaceType, because setFaceType() casts between
       them; a static_assert checks this. */
    enum FaceType {
        Auto = 0,
        Plain = 1,
        List = 2,
        Tree = 3,
        Tabbed = 4,
        FlatList = 5,
    };
    Q_ENUM(FaceType)

    explicit VexoPageDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    VexoPageDialog(VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags = {});
    ~VexoPageDialog() override;

    void setFaceType(FaceType faceType);

    VexoPageWidgetItem *addPage(QWidget *widget, const QString &name);
    void addPage(VexoPageWidgetItem *item);
    VexoPageWidgetItem *insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name);
    void insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item);
    VexoPageWidgetItem *addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name);
    void addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item);
    void removePage(VexoPageWidgetItem *item);

    void setCurrentPage(VexoPageWidgetItem *item);
    VexoPageWidgetItem *currentPage() const;

    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    QPushButton *button(QDialogButtonBox::StandardButton which) const;
    void addActionButton(QAbstractButton *button);

    VexoPageWidget *pageWidget();
    const VexoPageWidget *pageWidget() const;
    /* The button box is detached from the old page widget before that is deleted, or it would go
       with it. */
    void setPageWidget(VexoPageWidget *widget);

    QDialogButtonBox *buttonBox();
    const QDialogButtonBox *buttonBox() const;
    void setButtonBox(QDialogButtonBox *box);

Q_SIGNALS:
    void currentPageChanged(VexoPageWidgetItem *current, VexoPageWidgetItem *before);
    void pageRemoved(VexoPageWidgetItem *page);

protected:
    /* Pass a record created with new, as the dialog deletes it; init() runs before the subclass
       constructor body. */
    VexoPageDialog(VexoPageDialogPrivate &dd, VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags);

    std::unique_ptr<VexoPageDialogPrivate> const d_vexo;

private:
    Q_DISABLE_COPY(VexoPageDialog)
    VEXO_DECLARE_PRIVATE(VexoPageDialog)
};

#endif
