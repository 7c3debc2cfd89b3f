#ifndef VEXODATEPICKER_P_H
#define VEXODATEPICKER_P_H

#include "vexowidgets_export.h"

#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

class QIntValidator;
class VexoDatePicker;

// Reads typed dates in the picker's locale; any text may be typed, only readable text is acceptable.
class VexoDatePickerValidator : public QValidator
{
public:
    explicit VexoDatePickerValidator(VexoDatePicker *picker);

    State validate(QString &text, int &pos) const override;
    // The date that text reads as, or an invalid date.
    QDate date(const QString &text) const;

private:
    VexoDatePicker *const m_picker;
};

// The line edit in the year pop-up: accepts a year only when the opening date exists in it.
class VexoDatePickerPrivateYearSelector : public QLineEdit
{
    Q_OBJECT

public:
    explicit VexoDatePickerPrivateYearSelector(const QDate &currentDate, QWidget *parent = nullptr);

    int year() const;
    void setYear(const QDate &date);

public Q_SLOTS:
    void yearEnteredSlot();

Q_SIGNALS:
    void closeMe(int result);

private:
    QIntValidator *const m_validator;
    int m_year = 0;
    QDate m_openedWith;
};

#endif
