/*
 * Keeps one date in step with an editable text field. Typing re-reads the stored date at every
 * text change, whereas the menu, keys and wheel check the range first and then go through
 * setDate(). Programmatic text updates run with the box's signals blocked, so they do not come
 * back as dateEdited.
 */
#ifndef VEXODATECOMBOBOX_H
#define VEXODATECOMBOBOX_H

#include "vexowidgets_export.h"

#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QMap>

#include <memory>

class VexoDateComboBoxPrivate;

class VEXOWIDGETS_EXPORT VexoDateComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET resetMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET resetMaximumDate)
    Q_PROPERTY(Options options READ options WRITE setOptions)

public:
    /* Each option is one bit: the default set is 1 + 2 + 4 + 8 = 15, which leaves WarnOnInvalid
       off. */
    enum Option {
        EditDate = 1,
        SelectDate = 2,
        DatePicker = 4,
        DateKeywords = 8,
        WarnOnInvalid = 16,
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    explicit VexoDateComboBox(QWidget *parent = nullptr);
    /* Must be defined where VexoDateComboBoxPrivate is complete, because the unique_ptr deletes
       it. */
    ~VexoDateComboBox() override;

    QDate date() const;
    bool isValid() const;
    /* Looks at the text, not the date: unreadable text makes both isNull() and isValid() false. */
    bool isNull() const;

    Options options() const;
    QLocale::FormatType displayFormat() const;
    QDate minimumDate() const;
    QDate maximumDate() const;
    QMap<QDate, QString> dateMap() const;

    void showPopup() override;
    void hidePopup() override;

public Q_SLOTS:
    void setDate(const QDate &date);
    void setOptions(Options options);
    void setDisplayFormat(QLocale::FormatType format);
    void setDateRange(const QDate &minDate, const QDate &maxDate, const QString &minWarnMsg = QString(),
                      const QString &maxWarnMsg = QString());
    void resetDateRange();
    /* Leaving out the message clears the earlier one. With a range of 1 to 10 May, a minimum of 1
       June is dropped, so move the maximum first or call setDateRange(). */
    void setMinimumDate(const QDate &minDate, const QString &minWarnMsg = QString());
    void resetMinimumDate();
    void setMaximumDate(const QDate &maxDate, const QString &maxWarnMsg = QString());
    void resetMaximumDate();
    void setDateMap(QMap<QDate, QString> dateMap);

Q_SIGNALS:
    /* A step to a new date emits dateChanged before this signal; Return after typing emits it
       afterwards. */
    void dateEntered(const QDate &date);
    void dateChanged(const QDate &date);
    void dateEdited(const QDate &date);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    /* Reached only through setDate() with a differing date; typed text sets the stored date
       directly and bypasses overrides. */
    virtual void assignDate(const QDate &date);

private:
    Q_DISABLE_COPY(VexoDateComboBox)
    std::unique_ptr<VexoDateComboBoxPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VexoDateComboBox::Options)

#endif
