/*
 * Declares a message dialog built on QDialog, with its state kept behind a private pointer. The
 * message type and text are constructor arguments without setters here; the other settings can be
 * changed through setters.
 */
#ifndef VEXOMESSAGEDIALOG_H
#define VEXOMESSAGEDIALOG_H

#include "vexoguiitem.h"
#include "vexowidgets_export.h"

#include <QDialog>

#include <memory>

class VexoMessageDialogPrivate;

class VEXOWIDGETS_EXPORT VexoMessageDialog : public QDialog
{
    Q_OBJECT

public:
    /* The values skip 7, so they cannot serve as a gapless index. Callers compile these numbers
       in, so renumbering breaks binaries already built. */
    enum Type {
        QuestionTwoActionsType = 1,
        QuestionTwoActionsCancelType = 2,
        WarningTwoActionsType = 3,
        WarningTwoActionsCancelType = 4,
        WarningContinueCancelType = 5,
        InformationType = 6,
        ErrorType = 8,
    };

    VexoMessageDialog(Type type, const QString &text, QWidget *parent = nullptr);
    /* A literal 0 as parent is ambiguous between the two constructors; nullptr selects the QWidget
       one. */
    VexoMessageDialog(Type type, const QString &text, WId parentId);
    /* Must be defined where VexoMessageDialogPrivate is complete, since the unique_ptr deletes it
       there. */
    ~VexoMessageDialog() override;

    void setCaption(const QString &caption);
    void setIcon(const QIcon &icon);
    void setListWidgetItems(const QStringList &items);
    void setDetails(const QString &details);

    void setDontAskAgainText(const QString &text);
    void setDontAskAgainChecked(bool checked);
    bool isDontAskAgainChecked() const;

    void setOpenExternalLinks(bool openExternalLinks);

    void setNotifyEnabled(bool enable);
    bool isNotifyEnabled() const;

    void setButtons(const VexoGuiItem &firstAction = VexoGuiItem(), const VexoGuiItem &secondAction = VexoGuiItem(),
                    const VexoGuiItem &cancelAction = VexoGuiItem());

    static void beep(Type type, const QString &text = QString(), QWidget *dialog = nullptr);

    /* QDialog also calls this for Escape and when the window is closed. */
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Q_DISABLE_COPY(VexoMessageDialog)
    std::unique_ptr<VexoMessageDialogPrivate> const d;
};

#endif
