/*
 * Declares a widget that holds a date, a time and a time zone, with setters for limits, selectable
 * values and display formats. Its state sits behind one private pointer, so the class itself
 * exposes only accessors, slots and signals. Three of the signals also serve as property
 * notifications, and the protected assign methods give subclasses a place to step in.
 */
#ifndef VEXODATETIMEEDIT_H
#define VEXODATETIMEEDIT_H

#include "vexowidgets_export.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QTimeZone>
#include <QWidget>

#include <memory>

class VexoDateTimeEditPrivate;

/* dateTime is the USER property, the one item delegates and QDataWidgetMapper read and write by
   default. timeListInterval and options have no NOTIFY signal, so code watching properties through
   the meta-object is not told when they change. */
class VEXOWIDGETS_EXPORT VexoDateTimeEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime NOTIFY dateTimeChanged USER true)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QTime time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(int timeListInterval READ timeListInterval WRITE setTimeListInterval)
    Q_PROPERTY(Options options READ options WRITE setOptions)

public:
    /* Each value is a single bit, so options combine without overlap: ShowDate | EditDate is 2 +
       32 = 34. A new option needs a bit of its own; 16 and 128 are not taken here. */
    enum Option {
        ShowCalendar = 1,
        ShowDate = 2,
        ShowTime = 4,
        ShowTimeZone = 8,
        EditDate = 32,
        EditTime = 64,
        SelectCalendar = 256,
        SelectDate = 512,
        SelectTime = 1024,
        SelectTimeZone = 2048,
        DatePicker = 4096,
        DateKeywords = 8192,
        ForceTime = 16384,
        WarnOnInvalid = 32768,
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    explicit VexoDateTimeEdit(QWidget *parent = nullptr);
    /* Must be defined where VexoDateTimeEditPrivate is complete, because destroying the unique_ptr
       deletes that object; a default written here would not compile in code that sees only the
       forward declaration. */
    ~VexoDateTimeEdit() override;

    QDateTime dateTime() const;
    QDate date() const;
    QTime time() const;
    QTimeZone timeZone() const;

    bool isValid() const;
    bool isNull() const;
    bool isNullDate() const;
    bool isNullTime() const;
    bool isValidDate() const;
    bool isValidTime() const;

    Options options() const;
    QDateTime minimumDateTime() const;
    QDateTime maximumDateTime() const;
    QList<QLocale> calendarLocalesList() const;

    QLocale::FormatType dateDisplayFormat() const;
    QMap<QDate, QString> dateMap() const;
    QLocale::FormatType timeDisplayFormat() const;
    /* In minutes, like the argument of setTimeListInterval(). */
    int timeListInterval() const;
    QList<QTime> timeList() const;
    QList<QTimeZone> timeZones() const;

public Q_SLOTS:
    void setOptions(Options options);
    void setDateTime(const QDateTime &dateTime);
    void setDate(const QDate &date);
    void setTime(const QTime &time);
    void setTimeZone(const QTimeZone &zone);
    void setDateTimeRange(const QDateTime &minDateTime, const QDateTime &maxDateTime,
                          const QString &minWarnMsg = QString(), const QString &maxWarnMsg = QString());
    void resetDateTimeRange();
    void setMinimumDateTime(const QDateTime &minDateTime, const QString &minWarnMsg = QString());
    void resetMinimumDateTime();
    void setMaximumDateTime(const QDateTime &maxDateTime, const QString &maxWarnMsg = QString());
    void resetMaximumDateTime();
    void setDateDisplayFormat(QLocale::FormatType format);
    void setCalendarLocalesList(const QList<QLocale> &calendarLocales);
    /* Taken by value, so later changes to the caller's map do not reach the argument; QMap shares
       its data implicitly, which keeps the copy cheap. */
    void setDateMap(QMap<QDate, QString> dateMap);
    void setTimeDisplayFormat(QLocale::FormatType format);
    void setTimeListInterval(int minutes);
    void setTimeList(QList<QTime> timeList, const QString &minWarnMsg = QString(),
                     const QString &maxWarnMsg = QString());
    void setTimeZones(const QList<QTimeZone> &zones);

Q_SIGNALS:
    void dateTimeEntered(const QDateTime &dateTime);
    /* Named as NOTIFY in the dateTime property, as dateChanged and timeChanged are for theirs;
       rename signal and property entry together or moc fails. */
    void dateTimeChanged(const QDateTime &dateTime);
    void dateTimeEdited(const QDateTime &dateTime);
    void calendarEntered(const QLocale &calendarLocale);
    void calendarChanged(const QLocale &calendarLocale);
    void dateEntered(const QDate &date);
    void dateChanged(const QDate &date);
    void dateEdited(const QDate &date);
    void timeEntered(const QTime &time);
    void timeChanged(const QTime &time);
    void timeEdited(const QTime &time);
    void timeZoneEntered(const QTimeZone &zone);
    void timeZoneChanged(const QTimeZone &zone);

protected:
    /* Sees events only of objects this widget was installed on as a filter; returning true stops
       the event there. */
    bool eventFilter(QObject *object, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    /* Subclasses can override the three virtual assign methods, but assignTimeZone is not virtual:
       redeclaring it merely hides it. */
    virtual void assignDateTime(const QDateTime &dateTime);
    virtual void assignDate(const QDate &date);
    virtual void assignTime(const QTime &time);
    void assignTimeZone(const QTimeZone &zone);

private:
    Q_DISABLE_COPY(VexoDateTimeEdit)
    std::unique_ptr<VexoDateTimeEditPrivate> const d;
};

/* Has to stand outside the class. It makes ShowDate | ShowTime an Options value of 6 instead of a
   plain int, which setOptions() would not accept. */
Q_DECLARE_OPERATORS_FOR_FLAGS(VexoDateTimeEdit::Options)

#endif
