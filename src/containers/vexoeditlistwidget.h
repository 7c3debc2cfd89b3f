/*
 * Declares a widget for editing a list of strings, with a line edit, a list view and buttons to
 * add, remove and reorder entries. CustomEditor bundles the line edit with the widget that
 * represents it, so a combo box or a composite widget can take the plain field's place. Both
 * classes keep their state behind a private pointer, so their data can change without altering the
 * layout seen by users of this header.
 */
#ifndef VEXOEDITLISTWIDGET_H
#define VEXOEDITLISTWIDGET_H

#include "vexowidgets_export.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QComboBox;
class QItemSelection;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class VexoEditListWidgetPrivate;
class VexoEditListWidgetCustomEditorPrivate;

class VEXOWIDGETS_EXPORT VexoEditListWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Buttons buttons READ buttons WRITE setButtons NOTIFY buttonsChanged)
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY changed USER true)
    Q_PROPERTY(bool checkAtEntering READ checkAtEntering WRITE setCheckAtEntering NOTIFY checkAtEnteringChanged)

public:
    // Each button has its own bit so that values combine: All is 0x0001 | 0x0002 | 0x0004 =
    // 0x0007.
    enum Button { Add = 0x0001, Remove = 0x0002, UpDown = 0x0004, All = Add | Remove | UpDown };
    Q_DECLARE_FLAGS(Buttons, Button)
    Q_FLAG(Buttons)

    class VEXOWIDGETS_EXPORT CustomEditor
    {
    public:
        CustomEditor();
        CustomEditor(QWidget *representationWidget, QLineEdit *lineEdit);
        // Implicit, so a combo box can be passed wherever an editor is expected.
        CustomEditor(QComboBox *combo);
        // Copying has to be declared by hand, because the unique_ptr member would otherwise delete
        // it.
        CustomEditor(const CustomEditor &other);
        CustomEditor &operator=(const CustomEditor &other);
        virtual ~CustomEditor();

        void setRepresentationWidget(QWidget *representationWidget);
        void setLineEdit(QLineEdit *lineEdit);

        virtual QWidget *representationWidget() const;
        virtual QLineEdit *lineEdit() const;

    private:
        // The pointee is incomplete here, so the destructor must be defined where the full type is
        // visible.
        std::unique_ptr<VexoEditListWidgetCustomEditorPrivate> d;
    };

    explicit VexoEditListWidget(QWidget *parent = nullptr);
    // A QComboBox pointer converts to a temporary CustomEditor that dies when the calling
    // expression ends, so its address must not be kept.
    VexoEditListWidget(const CustomEditor &customEditor, QWidget *parent = nullptr, bool checkAtEntering = false,
                       Buttons buttons = All);
    ~VexoEditListWidget() override;

    QListView *listView() const;
    QLineEdit *lineEdit() const;
    QPushButton *addButton() const;
    QPushButton *removeButton() const;
    QPushButton *upButton() const;
    QPushButton *downButton() const;

    int count() const;
    void insertStringList(const QStringList &list, int index = -1);
    void insertItem(const QString &text, int index = -1);
    void clear();
    QString text(int index) const;
    int currentItem() const;
    QString currentText() const;

    QStringList items() const;
    void setItems(const QStringList &items);

    Buttons buttons() const;
    void setButtons(Buttons buttons);

    void setCheckAtEntering(bool check);
    bool checkAtEntering() const;

    void setCustomEditor(const CustomEditor &editor);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void changed();
    void added(const QString &text);
    void removed(const QString &text);
    void buttonsChanged();
    void checkAtEnteringChanged(bool check);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void moveItemUp();
    void moveItemDown();
    void addItem();
    void removeItem();
    void enableMoveButtons(const QModelIndex &newIndex, const QModelIndex &oldIndex);
    void typedSomething(const QString &text);
    void slotSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    Q_DISABLE_COPY(VexoEditListWidget)
    friend class VexoEditListWidgetPrivate;
    // The const fixes the pointer, not the pointee: const methods can still modify the private
    // data.
    std::unique_ptr<VexoEditListWidgetPrivate> const d;
};

// Makes Add | Remove yield a type-safe Buttons value (0x0003) instead of a plain int.
Q_DECLARE_OPERATORS_FOR_FLAGS(VexoEditListWidget::Buttons)

#endif
