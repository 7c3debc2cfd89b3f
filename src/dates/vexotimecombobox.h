/*
 * Edits a time of day in a combo box whose stored time and typed text can differ. Typing only
 * marks the text as edited, and time() parses it until the field is rewritten from the stored
 * value. List choices, key steps and a valid typed time on leaving the field go through setTime().
 * Range, list and format changes rebuild the mask and model before the text, which depends on
 * both.
 */
#ifndef VEXOTIMECOMBOBOX_H
#define VEXOTIMECOMBOBOX_H

#include "vexowidgets_export.h"

#include <QComboBox>
#include <QList>
#include <QLocale>
#include <QTime>

#include <memory>

class VexoTimeComboBoxPrivate;

class VEXOWIDGETS_EXPORT VexoTimeComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QTime time READ time WRITE setTime NOTIFY timeChanged USER true)
    Q_PROPERTY(QTime minimumTime READ minimumTime WRITE setMinimumTime RESET resetMinimumTime)
    Q_PROPERTY(QTime maximumTime READ maximumTime WRITE setMaximumTime RESET resetMaximumTime)
    Q_PROPERTY(int timeListInterval READ timeListInterval WRITE setTimeListInterval)
    Q_PROPERTY(Options options READ options WRITE setOptions)

public:
    enum Option {
        EditTime = 1,
        SelectTime = 2,
        ForceTime = 4,
        WarnOnInvalid = 8,
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    explicit VexoTimeComboBox(QWidget *parent = nullptr);
    /* The model is a child holding a raw pointer to the private object, so children are deleted
       before d is released. */
    ~VexoTimeComboBox() override;

    QTime time() const;
    bool isValid() const;
    bool isNull() const;

    Options options() const;
    QLocale::FormatType displayFormat() const;

    QTime minimumTime() const;
    QTime maximumTime() const;
    void setTimeRange(const QTime &minTime, const QTime &maxTime, const QString &minWarnMsg = QString(),
                      const QString &maxWarnMsg = QString());
    void resetTimeRange();
    void resetMinimumTime();
    void resetMaximumTime();

    int timeListInterval() const;
    /* Entries outside the range are filtered out but kept: with 08:00, 12:00 and 18:00, a minimum
       of 10:00 hides 08:00 until the range widens. */
    QList<QTime> timeList() const;

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setTime(const QTime &time);
    void setOptions(Options options);
    void setDisplayFormat(QLocale::FormatType format);
    void setMinimumTime(const QTime &minTime, const QString &minWarnMsg = QString());
    void setMaximumTime(const QTime &maxTime, const QString &maxWarnMsg = QString());
    /* The full day counts as 1440 minutes, so 45 is accepted and 7 refused. */
    void setTimeListInterval(int minutes);
    void setTimeList(QList<QTime> timeList, const QString &minWarnMsg = QString(),
                     const QString &maxWarnMsg = QString());

Q_SIGNALS:
    void timeEntered(const QTime &time);
    void timeChanged(const QTime &time);
    void timeEdited(const QTime &time);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    /* Steps start from the stored time and wrap at midnight: over the full day, Up at 23:59 gives
       00:00. */
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    /* Runs before the text update and timeChanged, so both carry the value an override passes on. */
    virtual void assignTime(const QTime &time);

private:
    Q_DISABLE_COPY(VexoTimeComboBox)
    friend QTime vexoCommittedTime(const VexoTimeComboBox *box);
    std::unique_ptr<VexoTimeComboBoxPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VexoTimeComboBox::Options)

#endif
