#ifndef VEXOTIMECOMBOBOX_P_H
#define VEXOTIMECOMBOBOX_P_H

#include "vexotimecombobox.h"

#include <QAbstractListModel>
#include <QSize>
#include <QString>
#include <QStringList>

class VexoTimeComboBoxPrivate;

// The box's list of times. An entry's text is written when something first asks for it (the drop-down,
// an application reading itemText()), not for all of them when the list is made: most boxes are never
// opened, and the box finds its width without reading every entry.
class VexoTimeListModel : public QAbstractListModel
{
public:
    VexoTimeListModel(VexoTimeComboBoxPrivate *owner, QObject *parent);

    void setTimes(const QList<QTime> &times);
    const QList<QTime> &times() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    VexoTimeComboBoxPrivate *const m_owner;
    QList<QTime> m_times;
    mutable QStringList m_texts;
};

// The committed time of box, without the text being typed over it: the date-time editor keeps what
// its time box shows, which may be a list entry that the box snapped a time to.
QTime vexoCommittedTime(const VexoTimeComboBox *box);

class VexoTimeComboBoxPrivate
{
public:
    explicit VexoTimeComboBoxPrivate(VexoTimeComboBox *owner)
        : q(owner)
    {
    }

    static inline const QTime startOfDay{0, 0, 0, 0};
    static inline const QTime endOfDay{23, 59, 59, 999};

    QString formatTime(const QTime &time) const;
    QTime readText() const;
    bool inRange(const QTime &time) const;
    QTime nearestListTime(const QTime &time) const;
    void buildInputMask();
    QString fitToMask(const QString &text) const;
    void setUpWidget();
    void updateWidget();
    void enterTime(const QTime &time);
    void warnIfInvalid();
    void editText(const QString &text);
    // The text area that the widest entry needs.
    QSize measureContents() const;

    VexoTimeComboBox *const q;
    QTime time = startOfDay;
    VexoTimeComboBox::Options options = VexoTimeComboBox::EditTime | VexoTimeComboBox::SelectTime;
    QTime minimumTime = startOfDay;
    QTime maximumTime = endOfDay;
    QString minimumWarning;
    QString maximumWarning;
    QString nullText;
    bool warningShown = false;
    // Typed text not yet committed. Until the user types, the stored time is the truth: reading the
    // shown text back would drop the seconds that a short format hides.
    bool edited = false;
    QLocale::FormatType displayFormat = QLocale::ShortFormat;
    int timeListInterval = 15;
    QList<QTime> timeList;
    VexoTimeListModel *model = nullptr;
    // Found from the format and the widest digit, and forgotten when either may have changed.
    mutable QSize sizeHint;
};

#endif
