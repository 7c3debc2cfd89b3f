/*
 * Turns a page dialog into a step-by-step assistant, where Back and Next walk the page tree past
 * pages marked not appropriate and a page marked not valid holds back Next and Finish.
 */
#ifndef VEXOASSISTANTDIALOG_H
#define VEXOASSISTANTDIALOG_H

#include "vexopagedialog.h"

class VexoAssistantDialogPrivate;

class VEXOWIDGETS_EXPORT VexoAssistantDialog : public VexoPageDialog
{
    Q_OBJECT

public:
    explicit VexoAssistantDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    VexoAssistantDialog(VexoPageWidget *widget, QWidget *parent, Qt::WindowFlags flags);
    ~VexoAssistantDialog() override;

    void setValid(VexoPageWidgetItem *page, bool valid);
    bool isValid(VexoPageWidgetItem *page) const;

    /* Refreshes the buttons whichever page is marked, since any mark can change where Back and
       Next lead. */
    void setAppropriate(VexoPageWidgetItem *page, bool appropriate);
    bool isAppropriate(VexoPageWidgetItem *page) const;

    QPushButton *backButton() const;
    QPushButton *nextButton() const;
    QPushButton *finishButton() const;

public Q_SLOTS:
    virtual void back();
    virtual void next();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Q_DISABLE_COPY(VexoAssistantDialog)
    VEXO_DECLARE_PRIVATE(VexoAssistantDialog)
};

#endif
