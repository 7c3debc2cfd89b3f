/*
 * Presents a list of choice actions through tool buttons or combo boxes and has signals to report
 * a choice as an action, an index or a text. The choices, the display settings and the lists of
 * created widgets share one private record, so they do not depend on any single button or combo
 * box. Those widgets are tracked by guarded pointers, which turn null when a widget is deleted.
 */
#ifndef VEXOSELECTACTION_H
#define VEXOSELECTACTION_H

#include "vexowidgets_export.h"

#include <QStringList>
#include <QToolButton>
#include <QWidgetAction>

#include <memory>

class QActionGroup;
class VexoSelectActionPrivate;

class VEXOWIDGETS_EXPORT VexoSelectAction : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(QAction *currentAction READ currentAction WRITE setCurrentAction)
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable)
    Q_PROPERTY(int comboWidth READ comboWidth WRITE setComboWidth)
    Q_PROPERTY(QString currentText READ currentText)
    Q_PROPERTY(ToolBarMode toolBarMode READ toolBarMode WRITE setToolBarMode)
    Q_PROPERTY(QToolButton::ToolButtonPopupMode toolButtonPopupMode READ toolButtonPopupMode WRITE setToolButtonPopupMode)
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem)
    Q_PROPERTY(QStringList items READ items WRITE setItems)

public:
    enum ToolBarMode {
        MenuMode = 0,
        ComboBoxMode = 1,
    };
    Q_ENUM(ToolBarMode)

    explicit VexoSelectAction(QObject *parent = nullptr);
    VexoSelectAction(const QString &text, QObject *parent);
    VexoSelectAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VexoSelectAction() override;

    /* The group lists its members in the order they joined, so do not read positions from it:
       after inserting C before B in A, B the group holds A, B, C while menus and combo boxes show
       A, C, B. */
    QActionGroup *selectableActionGroup() const;
    QList<QAction *> actions() const;
    QAction *currentAction() const;
    int currentItem() const;
    QString currentText() const;
    QAction *action(int index) const;
    QAction *action(const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    QStringList items() const;

    bool setCurrentAction(QAction *action);
    bool setCurrentItem(int index);
    bool setCurrentAction(const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive);

    void addAction(QAction *action);
    QAction *addAction(const QString &text);
    QAction *addAction(const QIcon &icon, const QString &text);
    virtual QAction *removeAction(QAction *action);
    virtual void insertAction(QAction *before, QAction *action);
    void clear();
    void removeAllActions();
    void setItems(const QStringList &items);
    void changeItem(int index, const QString &text);

    int comboWidth() const;
    void setComboWidth(int width);
    void setMaxComboViewCount(int count);
    bool isEditable() const;
    void setEditable(bool edit);
    ToolBarMode toolBarMode() const;
    void setToolBarMode(ToolBarMode mode);
    QToolButton::ToolButtonPopupMode toolButtonPopupMode() const;
    /* The private record starts with InstantPopup, where a click opens the menu without triggering
       the button's own action. */
    void setToolButtonPopupMode(QToolButton::ToolButtonPopupMode mode);
    bool menuAccelsEnabled() const;
    void setMenuAccelsEnabled(bool enabled);

Q_SIGNALS:
    void actionTriggered(QAction *action);
    void indexTriggered(int index);
    void textTriggered(const QString &text);

protected:
    VexoSelectAction(VexoSelectActionPrivate &dd, QObject *parent);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QWidget *createWidget(QWidget *parent) override;
    void deleteWidget(QWidget *widget) override;

protected Q_SLOTS:
    virtual void slotActionTriggered(QAction *action);
    void slotToggled(bool checked);

protected:
    /* The record's type is only forward declared here, so the destructor must be defined where
       that type is complete. Its virtual destructor lets a subclass's extended record be deleted
       through this pointer. */
    std::unique_ptr<VexoSelectActionPrivate> const d_vexo;

private:
    Q_DISABLE_COPY(VexoSelectAction)
    VEXO_DECLARE_PRIVATE(VexoSelectAction)
};

#endif
