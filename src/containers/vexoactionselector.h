/*
 * Moves items between two lists on button clicks, double clicks and keys. A move takes the item
 * out of one list, inserts it into the other by that list's policy, makes it current and emits a
 * signal. Selection changes in either list lead to setButtonsEnabled(). Changes the application
 * makes directly in the lists emit no move signal.
 */
#ifndef VEXOACTIONSELECTOR_H
#define VEXOACTIONSELECTOR_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class QListWidget;
class QListWidgetItem;
class VexoActionSelectorPrivate;

class VEXOWIDGETS_EXPORT VexoActionSelector : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool moveOnDoubleClick READ moveOnDoubleClick WRITE setMoveOnDoubleClick NOTIFY moveOnDoubleClickChanged)
    Q_PROPERTY(bool keyboardEnabled READ keyboardEnabled WRITE setKeyboardEnabled NOTIFY keyboardEnabledChanged)
    Q_PROPERTY(QString availableLabel READ availableLabel WRITE setAvailableLabel NOTIFY availableLabelChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel WRITE setSelectedLabel NOTIFY selectedLabelChanged)
    Q_PROPERTY(InsertionPolicy availableInsertionPolicy READ availableInsertionPolicy WRITE setAvailableInsertionPolicy NOTIFY availableInsertionPolicyChanged)
    Q_PROPERTY(InsertionPolicy selectedInsertionPolicy READ selectedInsertionPolicy WRITE setSelectedInsertionPolicy NOTIFY selectedInsertionPolicyChanged)
    Q_PROPERTY(bool showUpDownButtons READ showUpDownButtons WRITE setShowUpDownButtons NOTIFY showUpDownButtonsChanged)

public:
    enum MoveButton { ButtonAdd = 0, ButtonRemove = 1, ButtonUp = 2, ButtonDown = 3 };
    Q_ENUM(MoveButton)

    enum InsertionPolicy { BelowCurrent = 0, Sorted = 1, AtTop = 2, AtBottom = 3 };
    Q_ENUM(InsertionPolicy)

    explicit VexoActionSelector(QWidget *parent = nullptr);
    /* Must be defined where VexoActionSelectorPrivate is complete, because the unique_ptr deletes
       it there. */
    ~VexoActionSelector() override;

    QListWidget *availableListWidget() const;
    QListWidget *selectedListWidget() const;

    void setButtonIcon(const QString &icon, MoveButton button);
    void setButtonIconSet(const QIcon &iconset, MoveButton button);
    /* Clears the mark of a default tip, so a language change keeps this text; an empty tip gets
       the default name again. */
    void setButtonTooltip(const QString &tip, MoveButton button);
    void setButtonWhatsThis(const QString &text, MoveButton button);

    bool moveOnDoubleClick() const;
    void setMoveOnDoubleClick(bool enable);

    bool keyboardEnabled() const;
    void setKeyboardEnabled(bool enable);

    QString availableLabel() const;
    void setAvailableLabel(const QString &text);

    QString selectedLabel() const;
    void setSelectedLabel(const QString &text);

    InsertionPolicy availableInsertionPolicy() const;
    void setAvailableInsertionPolicy(InsertionPolicy policy);

    /* With BelowCurrent and current row 2, the first item goes to row 3 and becomes current, so
       the next goes to row 4. Without a current row, the index -1 is raised to 0. */
    InsertionPolicy selectedInsertionPolicy() const;
    void setSelectedInsertionPolicy(InsertionPolicy policy);

    bool showUpDownButtons() const;
    void setShowUpDownButtons(bool show);

public Q_SLOTS:
    /* Code that adds or takes rows without changing the selection has to call this itself. With
       three rows and row 2 selected, up is enabled and down is not. */
    void setButtonsEnabled();

Q_SIGNALS:
    void added(QListWidgetItem *item);
    void removed(QListWidgetItem *item);
    void movedUp(QListWidgetItem *item);
    void movedDown(QListWidgetItem *item);

    void moveOnDoubleClickChanged(bool enabled);
    void keyboardEnabledChanged(bool enabled);
    void availableLabelChanged(const QString &text);
    void selectedLabelChanged(const QString &text);
    void availableInsertionPolicyChanged(VexoActionSelector::InsertionPolicy policy);
    void selectedInsertionPolicyChanged(VexoActionSelector::InsertionPolicy policy);
    void showUpDownButtonsChanged(bool show);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    /* Sees keys before the lists do. A Ctrl+arrow is consumed even when nothing can move, such as
       Ctrl+Up on the first row. */
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoActionSelector)
    friend class VexoActionSelectorPrivate;
    std::unique_ptr<VexoActionSelectorPrivate> const d;
};

#endif
