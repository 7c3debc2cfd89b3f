#ifndef VEXOPAGEDIALOG_P_H
#define VEXOPAGEDIALOG_P_H

#include <QDialogButtonBox>
#include <QPointer>

#include "vexopagewidget.h"

class VexoPageDialog;

class VexoPageDialogPrivate
{
public:
    explicit VexoPageDialogPrivate(VexoPageDialog *dialog);
    virtual ~VexoPageDialogPrivate();

    void init(VexoPageWidget *widget);
    void relayout();
    // Gives the standard buttons of the box the library's own texts and icons, so a dialog never
    // mixes the library's language with Qt's.
    void assignStandardItems();

    VexoPageDialog *const q;
    QPointer<VexoPageWidget> pageWidget;
    QPointer<QDialogButtonBox> buttonBox;
    // What the forwarding and the accept/reject connections were last made for, so that a relayout
    // does not connect them twice.
    QPointer<VexoPageWidget> forwardedPageWidget;
    QPointer<QDialogButtonBox> connectedButtonBox;
};

#endif
