/*
 * Offers dates in a menu whose content follows combinable mode flags. The setters for modes, range
 * and map only store their values; aboutToShow clears the menu and builds it again from them.
 */
#ifndef VEXODATEPICKERPOPUP_H
#define VEXODATEPICKERPOPUP_H

#include "vexodatepickeraction.h"
#include "vexowidgets_export.h"

#include <QDate>
#include <QMap>
#include <QMenu>

#include <memory>

class VexoDatePicker;
class VexoDatePickerPopupPrivate;

class VEXOWIDGETS_EXPORT VexoDatePickerPopup : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(Modes modes READ modes WRITE setModes)

public:
    enum Mode {
        /* The values are single bits so that they combine: 6 gives the picker, a separator and the
           word entries. */
        NoDateEntry = 1,
        DatePickerEntry = 2,
        WordEntries = 4,
    };
    Q_DECLARE_FLAGS(Modes, Mode)
    Q_FLAG(Modes)

    explicit VexoDatePickerPopup(Modes modes = DatePickerEntry, QDate date = QDate::currentDate(),
                                 QWidget *parent = nullptr);
    ~VexoDatePickerPopup() override;

    VexoDatePicker *datePicker() const;

    Modes modes() const;
    void setModes(Modes modes);

    /* A refused range leaves both earlier bounds in place. The bounds are not passed to the
       embedded picker. */
    bool setDateRange(const QDate &minDate, const QDate &maxDate);

    QMap<QDate, QString> dateMap() const;
    void setDateMap(const QMap<QDate, QString> &dateMap);

public Q_SLOTS:
    bool setDate(QDate date);

Q_SIGNALS:
    void dateChanged(const QDate &date);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Q_DISABLE_COPY(VexoDatePickerPopup)
    std::unique_ptr<VexoDatePickerPopupPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VexoDatePickerPopup::Modes)

#endif
