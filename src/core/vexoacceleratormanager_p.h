#ifndef VEXOACCELERATORMANAGER_P_H
#define VEXOACCELERATORMANAGER_P_H

#include <QList>
#include <QObject>
#include <QString>

class QEvent;
class QMenu;
class QStackedWidget;
class QWidget;

namespace VexoPrivate {

// One text being equipped. Positions are indexes into the pure text.
class AcceleratorCandidate
{
public:
    AcceleratorCandidate() = default;
    explicit AcceleratorCandidate(const QString &text, int initialWeight = -1);

    // The best position whose letter is not in used (lower-case letters), and its weight; 0 and -1
    // when every letter is taken.
    int bestLetter(const QString &used, int *position) const;

    // The text to write back: the marked text with the accelerator moved where it changed, or in
    // programmer's mode with markers that show the move. used holds the letters taken in the window;
    // a candidate that lost its own letter to another gives up its marker, one that keeps it claims it.
    QString equippedText(QString &used, bool programmersMode) const;

    bool operator==(const AcceleratorCandidate &other) const
    {
        return pureText == other.pureText && accelerator == other.accelerator
            && givenAccelerator == other.givenAccelerator;
    }
    bool operator!=(const AcceleratorCandidate &other) const { return !(*this == other); }

    QString pureText;
    QString markedText;
    int accelerator = -1;
    int givenAccelerator = -1;
    QList<int> weights;
};

using AcceleratorCandidateList = QList<AcceleratorCandidate>;

// Greedy assignment from the highest weight down; extends used with every letter it gives out.
void assignAccelerators(AcceleratorCandidateList &candidates, QString &used);

// Appends the candidate's change, if any, to the process-wide report rows.
void recordAcceleratorChange(const AcceleratorCandidate &candidate, const QString &equipped);

// The text without its accelerator marker, and without a "(X)" group that only carried the letter.
QString removeAcceleratorMarker(const QString &text);

bool acceleratorProgrammersMode();

// Equips the pages of a stacked widget when each is shown.
class QWidgetStackAccelManager : public QObject
{
    Q_OBJECT

public:
    explicit QWidgetStackAccelManager(QStackedWidget *stack);

    static void ensure(QStackedWidget *stack);

    bool eventFilter(QObject *watched, QEvent *e) override;

public Q_SLOTS:
    void currentChanged(int child);

private:
    QStackedWidget *const m_stack;
};

} // namespace VexoPrivate

// Equips the entries of one menu each time it is about to be shown.
class VexoPopupAccelManager : public QObject
{
    Q_OBJECT

public:
    explicit VexoPopupAccelManager(QMenu *menu);

    static void ensure(QMenu *menu);

public Q_SLOTS:
    void aboutToShow();

private:
    VexoPrivate::AcceleratorCandidateList candidates();
    void assignAndWriteBack();

    QMenu *const m_menu;
    VexoPrivate::AcceleratorCandidateList m_candidates;
    qsizetype m_count = -1;
};

#endif
