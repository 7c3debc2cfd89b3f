/*
 * Keeps several controls in step around one date, which is read from the grid in the private
 * object. Buttons, week list and typed text hand new dates to the grid. Its change signal
 * refreshes the other controls, then goes out as dateChanged.
 */
#ifndef VEXODATEPICKER_H
#define VEXODATEPICKER_H

#include "vexowidgets_export.h"

#include <QDate>
#include <QFrame>

#include <memory>

class VexoDatePickerPrivate;

class VEXOWIDGETS_EXPORT VexoDatePicker : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(bool closeButton READ hasCloseButton WRITE setCloseButton)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)

public:
    explicit VexoDatePicker(QWidget *parent = nullptr);
    explicit VexoDatePicker(const QDate &date, QWidget *parent = nullptr);
    /* Defined in the source file, where VexoDatePickerPrivate is complete, as unique_ptr needs to
       delete it. */
    ~VexoDatePicker() override;

    QSize sizeHint() const override;

    const QDate &date() const;
    bool setDate(const QDate &date);

    bool hasCloseButton() const;
    void setCloseButton(bool enable);

    int fontSize() const;
    void setFontSize(int size);

Q_SIGNALS:
    void dateChanged(const QDate &date);
    void dateSelected(const QDate &date);
    /* Emitted before the grid is given the date, so a directly connected slot still reads the
       previous one from date(). */
    void dateEntered(const QDate &date);
    void tableClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

protected Q_SLOTS:
    void dateChangedSlot(const QDate &date);
    void tableClickedSlot();
    void monthForwardClicked();
    void monthBackwardClicked();
    void yearForwardClicked();
    void yearBackwardClicked();
    void selectMonthClicked();
    void selectYearClicked();
    void uncheckYearSelector();
    void lineEnterPressed();
    void todayButtonClicked();
    /* Entries keep the shown date's weekday, so choosing another week moves by whole weeks. */
    void weekSelected(int index);

private:
    Q_DISABLE_COPY(VexoDatePicker)
    std::unique_ptr<VexoDatePickerPrivate> const d;
};

#endif
