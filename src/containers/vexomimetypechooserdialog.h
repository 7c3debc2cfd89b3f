/*
 * Wraps a VexoMimeTypeChooser in a dialog with OK and Cancel. Both constructors run the same
 * init(), which builds the chooser and the buttons, so chooser() can be used once construction
 * ends. The buttons just accept or reject; the selection stays in the chooser.
 */
#ifndef VEXOMIMETYPECHOOSERDIALOG_H
#define VEXOMIMETYPECHOOSERDIALOG_H

#include "vexomimetypechooser.h"
#include "vexowidgets_export.h"

#include <QDialog>

#include <memory>

class VexoMimeTypeChooserDialogPrivate;

class VEXOWIDGETS_EXPORT VexoMimeTypeChooserDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VexoMimeTypeChooserDialog(const QString &title = QString(), const QString &text = QString(),
                                       const QStringList &selectedMimeTypes = QStringList(),
                                       const QString &defaultGroup = QString(),
                                       const QStringList &groupsToShow = QStringList(),
                                       int visuals = VexoMimeTypeChooser::ShowComments | VexoMimeTypeChooser::ShowPatterns
                                           | VexoMimeTypeChooser::ShowEditButton,
                                       QWidget *parent = nullptr);
    VexoMimeTypeChooserDialog(const QString &title, const QString &text, const QStringList &selectedMimeTypes,
                              const QString &defaultGroup, QWidget *parent);
    ~VexoMimeTypeChooserDialog() override;

    VexoMimeTypeChooser *chooser();

    /* An average character width of 8 pixels gives 480 by 480. */
    QSize sizeHint() const override;

protected:
    /* Relabels through a queued call, so the new button texts appear after control returns to the
       event loop. */
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoMimeTypeChooserDialog)
    std::unique_ptr<VexoMimeTypeChooserDialogPrivate> const d;
};

#endif
