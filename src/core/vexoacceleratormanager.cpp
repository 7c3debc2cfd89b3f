#include "vexoacceleratormanager.h"
#include "vexoacceleratormanager_p.h"
#include "vexowidgets_debug.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
const QLatin1String s_moveMarker("(!)&");
const QLatin1String s_givenMarker("(&&)");

// Everything the manager shares across windows and calls; it lives as long as the library.
struct AcceleratorState {
    bool programmersMode = false;
    QString added;
    QString changed;
    QString removed;
    QSet<const QWidget *> excluded;
    QStringList standardNames;
};

Q_GLOBAL_STATIC(AcceleratorState, s_state)

// Letters and digits of any script, but only ASCII ones among the first 128 codes, so that
// punctuation never counts as a word.
bool isLetterOrDigit(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 128) {
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    }
    return c.isLetterOrNumber();
}

bool isExcluded(const QWidget *widget)
{
    return s_state->excluded.contains(widget);
}

void reserveAltShortcuts(const QWidget *widget, QString &used)
{
    const QList<QAction *> actions = widget->actions();
    for (const QAction *action : actions) {
        const QList<QKeySequence> shortcuts = action->shortcuts();
        for (const QKeySequence &shortcut : shortcuts) {
            const QStringList parts = shortcut.toString(QKeySequence::PortableText).split(QStringLiteral(", "));
            for (const QString &part : parts) {
                if (part.size() == 5 && part.startsWith(QLatin1String("Alt+"))) {
                    used.append(part.at(4).toLower());
                }
            }
        }
    }
}

// The property a plain control shows its label in: "text", else "title", readable and writable.
QMetaProperty labelProperty(const QWidget *widget)
{
    const QMetaObject *meta = widget->metaObject();
    for (const char *name : {"text", "title"}) {
        const int index = meta->indexOfProperty(name);
        if (index >= 0) {
            const QMetaProperty property = meta->property(index);
            if (property.isReadable() && property.isWritable()) {
                return property;
            }
        }
    }
    return QMetaProperty();
}

// What Qt shows as an action's icon text when none was set: the text without "...", without its
// accelerator marks and trimmed.
QString derivedIconText(QString text)
{
    text.remove(QLatin1String("..."));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            text.remove(i, 1);
        }
    }
    return text.trimmed();
}

// Strips the group "(X)" around the letter at index letter, which only carried the accelerator.
// Returns where the caller goes on scanning.
qsizetype stripParenthesisGroup(QString &text, qsizetype letter)
{
    if (letter < 1 || letter + 1 >= text.size() || text.at(letter - 1) != QLatin1Char('(')
        || text.at(letter + 1) != QLatin1Char(')') || !isLetterOrDigit(text.at(letter))) {
        return letter + 1;
    }
    const qsizetype open = letter - 1;
    const qsizetype close = letter + 1;
    qsizetype before = open - 1;
    while (before >= 0 && !isLetterOrDigit(text.at(before))) {
        --before;
    }
    qsizetype after = close + 1;
    while (after < text.size() && !isLetterOrDigit(text.at(after))) {
        ++after;
    }
    if (before < 0) {
        // "(X) Name": the group and the separation after it go.
        text.remove(open, after - open);
        return open;
    }
    if (after >= text.size()) {
        // "Name (X)...": the separation before the group and the group go, the tail stays.
        text.remove(before + 1, close - before);
        return before + 1;
    }
    return close + 1;
}
}

namespace VexoPrivate {

/*!
    Builds the candidate of \a text, which may carry an accelerator marker and the markers of an
    earlier run in programmer's mode (both are undone). \a initialWeight raises or lowers every
    letter of the text against those of other candidates; -1 stands for the usual 50. Only the part
    before the first tab is equipped: what follows shows a shortcut.
*/
AcceleratorCandidate::AcceleratorCandidate(const QString &text, int initialWeight)
    : markedText(text)
{
    const qsizetype moved = markedText.indexOf(s_moveMarker);
    if (moved >= 0) {
        markedText.remove(moved, s_moveMarker.size());
    }
    const qsizetype given = markedText.indexOf(s_givenMarker);
    if (given >= 0) {
        markedText.replace(given, s_givenMarker.size(), QStringLiteral("&"));
    }

    pureText = markedText;
    const qsizetype tab = pureText.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        pureText.truncate(tab);
    }
    qsizetype p = 0;
    while ((p = pureText.indexOf(QLatin1Char('&'), p)) >= 0) {
        if (p + 1 < pureText.size() && pureText.at(p + 1) != QLatin1Char('&') && pureText.at(p + 1).isPrint()) {
            pureText.remove(p, 1);
            accelerator = givenAccelerator = int(p);
            break;
        }
        // A doubled "&&" is a literal ampersand and stays doubled in the pure text.
        p += 2;
    }

    const int base = (initialWeight == -1 ? 50 : initialWeight) + 1;
    const bool standard = givenAccelerator >= 0 && s_state->standardNames.contains(markedText);
    weights.reserve(pureText.size());
    bool wordStart = true;
    for (int i = 0; i < pureText.size(); ++i) {
        int weight = base;
        if (i == 0) {
            weight += 50;
        }
        if (wordStart) {
            weight += 50;
        }
        if (i < 50) {
            weight += 50 - i;
        }
        if (i == givenAccelerator) {
            weight += standard ? 450 : 150;
        }
        if (isLetterOrDigit(pureText.at(i))) {
            wordStart = false;
        } else {
            weight = 0;
            wordStart = true;
        }
        weights.append(weight);
    }
}

/*!
    Returns the weight of the best letter of the pure text that \a used (lower-case letters) does
    not hold, and its index in \a position; the first of equal weights wins. Only codes 1 to 255 are
    offered, since not every keyboard can type the others with Alt. Returns 0 and -1 when nothing is
    left.
*/
int AcceleratorCandidate::bestLetter(const QString &used, int *position) const
{
    int best = 0;
    int bestPosition = -1;
    for (int i = 0; i < pureText.size(); ++i) {
        const QChar c = pureText.at(i);
        if (c.unicode() < 1 || c.unicode() > 255 || weights.at(i) <= best || used.contains(c.toLower())) {
            continue;
        }
        best = weights.at(i);
        bestPosition = i;
    }
    if (position) {
        *position = bestPosition;
    }
    return best;
}

/*!
    Returns the text to write back for this candidate once the assignment has run.

    In normal mode an accelerator that moved takes its marker along. A candidate that got none but
    had one of its own gives it up when \a used shows that another control holds that letter, so no
    two controls answer to the same key; otherwise it keeps it and its letter joins \a used.

    In programmer's mode a moved accelerator is shown as "(!)" before the new letter and "(&)" where
    the old marker stood; both are undone when the text is equipped again.
*/
QString AcceleratorCandidate::equippedText(QString &used, bool programmersMode) const
{
    if (accelerator == givenAccelerator) {
        return markedText;
    }
    QString text = markedText;
    if (programmersMode) {
        qsizetype insertAt = -1;
        if (accelerator >= 0) {
            // In the marked text the old marker still stands before the letter when it came first.
            insertAt = accelerator + (givenAccelerator >= 0 && givenAccelerator < accelerator ? 1 : 0);
            text.insert(insertAt, s_moveMarker);
        }
        if (givenAccelerator >= 0) {
            const qsizetype given = givenAccelerator + (insertAt >= 0 && insertAt < givenAccelerator ? 4 : 0);
            text.replace(given, 1, s_givenMarker);
        }
        return text;
    }
    if (accelerator < 0) {
        const QChar letter = pureText.at(givenAccelerator).toLower();
        if (used.contains(letter)) {
            text.remove(givenAccelerator, 1);
        } else {
            used.append(letter);
        }
        return text;
    }
    if (givenAccelerator >= 0) {
        text.remove(givenAccelerator, 1);
    }
    text.insert(accelerator, QLatin1Char('&'));
    return text;
}

/*!
    Gives the candidates of one window or menu their accelerators, from the highest weight down:
    each round the candidate whose best free letter weighs most (the first on ties) takes it, until
    no candidate has a letter left. \a used holds the letters taken before (lower case) and is
    extended with every letter given out. Candidates that get nothing have an accelerator of -1.
*/
void assignAccelerators(AcceleratorCandidateList &candidates, QString &used)
{
    struct Best {
        int weight = 0;
        int position = -1;
    };
    std::vector<Best> best(size_t(candidates.size()));
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        candidates[i].accelerator = -1;
        best[size_t(i)].weight = candidates.at(i).bestLetter(used, &best[size_t(i)].position);
    }
    // A candidate's best letter changes only when that very letter is given out, so only those
    // candidates are weighed again after each round.
    for (qsizetype round = 0; round < candidates.size(); ++round) {
        qsizetype winner = -1;
        int weight = 0;
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            if (best[size_t(i)].weight > weight) {
                weight = best[size_t(i)].weight;
                winner = i;
            }
        }
        if (winner < 0) {
            break;
        }
        AcceleratorCandidate &candidate = candidates[winner];
        candidate.accelerator = best[size_t(winner)].position;
        const QChar letter = candidate.pureText.at(candidate.accelerator).toLower();
        used.append(letter);
        best[size_t(winner)] = Best();
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            const Best &b = best[size_t(i)];
            if (b.position >= 0 && candidates.at(i).pureText.at(b.position).toLower() == letter) {
                best[size_t(i)].weight = candidates.at(i).bestLetter(used, &best[size_t(i)].position);
            }
        }
    }
}

/*!
    Appends one row for \a candidate to the report strings that \c VexoAcceleratorManager::last_manage
    hands out, when \a equipped differs from its marked text: to the removed rows when it has no
    accelerator any more, to the added rows when it had none before, else to the changed rows. The
    texts are escaped for HTML.
*/
void recordAcceleratorChange(const AcceleratorCandidate &candidate, const QString &equipped)
{
    if (equipped == candidate.markedText) {
        return;
    }
    AcceleratorState *state = s_state;
    if (candidate.accelerator < 0) {
        state->removed += QLatin1String("<tr><td>") + candidate.markedText.toHtmlEscaped() + QLatin1String("</td></tr>");
    } else if (candidate.givenAccelerator < 0) {
        state->added += QLatin1String("<tr><td>") + equipped.toHtmlEscaped() + QLatin1String("</td></tr>");
    } else {
        state->changed += QLatin1String("<tr><td>") + candidate.markedText.toHtmlEscaped() + QLatin1String("</td>")
            + QLatin1String("<td>") + equipped.toHtmlEscaped() + QLatin1String("</td></tr>");
    }
}

/*!
    Returns \a text without its accelerator marker, for an icon text that must not change when the
    accelerator moves. A doubled "&&" leaves one ampersand and an ampersand at the very end stays.
    Where the letter stood alone in parentheses, as translations into scripts without Latin letters
    add it ("(&F)"), the group goes too, with the space that set it apart. A text in such a script
    that has no marker loses every such group.
*/
QString removeAcceleratorMarker(const QString &text)
{
    QString result = text;
    bool removed = false;
    qsizetype p = 0;
    while ((p = result.indexOf(QLatin1Char('&'), p)) >= 0) {
        if (p + 1 >= result.size()) {
            break;
        }
        const QChar next = result.at(p + 1);
        if (isLetterOrDigit(next)) {
            result.remove(p, 1);
            removed = true;
            p = stripParenthesisGroup(result, p);
        } else if (next == QLatin1Char('&')) {
            result.remove(p, 1);
            ++p;
        } else {
            ++p;
        }
    }
    if (removed) {
        return result;
    }
    const bool otherScript = std::any_of(result.cbegin(), result.cend(), [](QChar c) {
        return c.unicode() >= 0x2E00;
    });
    if (otherScript) {
        p = 0;
        while ((p = result.indexOf(QLatin1Char('('), p)) >= 0) {
            p = stripParenthesisGroup(result, p + 1);
        }
    }
    return result;
}

/*!
    Returns whether the last \c VexoAcceleratorManager::manage call asked for programmer's mode;
    menus equipped later follow it.
*/
bool acceleratorProgrammersMode()
{
    return s_state->programmersMode;
}

namespace {

// One node of the tree collected from a window: a control, or one tab or menu-bar title of it.
struct AcceleratorItem {
    AcceleratorItem() = default;
    AcceleratorItem(QWidget *widget, int index, const AcceleratorCandidate &candidate)
        : widget(widget)
        , index(index)
        , candidate(candidate)
    {
    }

    AcceleratorItem *addChild(QWidget *childWidget, int childIndex, const AcceleratorCandidate &childCandidate)
    {
        children.push_back(std::make_unique<AcceleratorItem>(childWidget, childIndex, childCandidate));
        return children.back().get();
    }

    // A slot the application connected to a text change may delete a control during write-back.
    QPointer<QWidget> widget;
    int index = -1;
    // Where a plain control's text was read, and so is written.
    QMetaProperty property;
    AcceleratorCandidate candidate;
    std::vector<std::unique_ptr<AcceleratorItem>> children;
};

// What one manage() call knows about the classes it meets, asked once per class: a window holds
// many controls of few classes, and looking up names and properties is the costly part.
struct ClassTraits {
    bool closed = false;
    bool urlRequester = false;
    QMetaProperty label;
};

struct Traversal {
    AcceleratorItem root;
    QString used;
    QHash<const QMetaObject *, ClassTraits> classes;

    const ClassTraits &traits(const QWidget *widget)
    {
        const QMetaObject *meta = widget->metaObject();
        auto it = classes.find(meta);
        if (it == classes.end()) {
            ClassTraits traits;
            traits.closed = widget->inherits("Q3TextEdit") || widget->inherits("VexoMultiTabBar")
                || widget->inherits("qdesigner_internal::TextPropertyEditor");
            traits.urlRequester = widget->inherits("VexoUrlRequester");
            traits.label = labelProperty(widget);
            it = classes.insert(meta, traits);
        }
        return *it;
    }
};

void collect(QWidget *widget, Traversal &traversal);

void collectChildren(QWidget *widget, Traversal &traversal)
{
    const QList<QWidget *> children = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isVisibleTo(widget) && (!child->isWindow() || qobject_cast<QMenu *>(child))
            && !isExcluded(child)) {
            collect(child, traversal);
        }
    }
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

void collect(QWidget *widget, Traversal &traversal)
{
    reserveAltShortcuts(widget, traversal.used);
    AcceleratorItem *root = &traversal.root;

    if (auto *tabBar = qobject_cast<QTabBar *>(widget)) {
        // A tab bar of a main window belongs to its dock widgets, which are equipped by their titles.
        if (!qobject_cast<QMainWindow *>(widget->parentWidget())) {
            for (int i = 0; i < tabBar->count(); ++i) {
                const QString text = tabBar->tabText(i);
                if (!text.isEmpty()) {
                    root->addChild(tabBar, i, AcceleratorCandidate(text, 50));
                }
            }
        }
        return;
    }
    if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        QWidgetStackAccelManager::ensure(stack);
    }
    if (auto *dock = qobject_cast<QDockWidget *>(widget)) {
        if (!dock->windowTitle().isEmpty()) {
            root->addChild(dock, -1, AcceleratorCandidate(dock->windowTitle(), 300));
        }
    }
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        VexoPopupAccelManager::ensure(menu);
        return;
    }
    if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
        const QList<QAction *> actions = menuBar->actions();
        for (int i = 0; i < actions.size(); ++i) {
            QAction *action = actions.at(i);
            if (!action || action->isSeparator()) {
                continue;
            }
            if (!action->text().isEmpty()) {
                root->addChild(menuBar, i, AcceleratorCandidate(action->text(), 250));
            }
            if (QMenu *menu = action->menu()) {
                VexoPopupAccelManager::ensure(menu);
            }
        }
        return;
    }
    const ClassTraits &traits = traversal.traits(widget);
    // Editors take Alt letters as input of their own, and these composites equip nothing inside.
    if (traits.closed || qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)
        || qobject_cast<QTextEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)) {
        return;
    }
    // A URL requester's "text" is the URL, which must never get a marker; its buttons may.
    if (traits.urlRequester) {
        collectChildren(widget, traversal);
        return;
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Only a label with a buddy can pass its accelerator on; rich text would show the marker.
        if (!label->buddy() || isRichText(label)) {
            return;
        }
    } else if (widget->focusPolicy() == Qt::NoFocus && !qobject_cast<QGroupBox *>(widget)
               && !qobject_cast<QRadioButton *>(widget)) {
        collectChildren(widget, traversal);
        return;
    }

    if (traits.label.isValid()) {
        const QString text = traits.label.read(widget).toString();
        if (!text.isEmpty()) {
            int weight = 50;
            if (auto *groupBox = qobject_cast<QGroupBox *>(widget)) {
                weight = groupBox->isCheckable() ? 20 : -2000;
            }
            root->addChild(widget, -1, AcceleratorCandidate(text, weight))->property = traits.label;
        }
    }
    collectChildren(widget, traversal);
}

void writeBack(const AcceleratorItem &item, QString &used, bool programmersMode)
{
    QWidget *widget = item.widget;
    if (!widget) {
        return;
    }
    const AcceleratorCandidate &candidate = item.candidate;
    const QString equipped = candidate.equippedText(used, programmersMode);
    // Compared with the text as it stands, so markers of an earlier programmer's run go away even
    // where the letter stays.
    if (auto *dock = qobject_cast<QDockWidget *>(widget)) {
        recordAcceleratorChange(candidate, equipped);
        if (equipped != dock->windowTitle()) {
            dock->setWindowTitle(equipped);
        }
    } else if (auto *tabBar = qobject_cast<QTabBar *>(widget)) {
        recordAcceleratorChange(candidate, equipped);
        if (equipped != tabBar->tabText(item.index)) {
            tabBar->setTabText(item.index, equipped);
        }
    } else if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
        if (item.index >= 0 && item.index < menuBar->actions().size()) {
            QAction *action = menuBar->actions().at(item.index);
            recordAcceleratorChange(candidate, equipped);
            action->setText(equipped);
        }
    } else if (auto *groupBox = qobject_cast<QGroupBox *>(widget); groupBox && !groupBox->isCheckable()) {
        // Its letter would only move the focus to its first child, so it shows none; a marker the
        // application gave it goes only where another control holds that letter.
        if (candidate.givenAccelerator >= 0 && !programmersMode && equipped != groupBox->title()) {
            recordAcceleratorChange(candidate, equipped);
            groupBox->setTitle(equipped);
        }
    } else if (item.property.isValid()) {
        recordAcceleratorChange(candidate, equipped);
        if (equipped != item.property.read(widget).toString()) {
            item.property.write(widget, equipped);
        }
    }
}

void assignAndWriteBack(const AcceleratorItem &root, QString &used, bool programmersMode)
{
    AcceleratorCandidateList candidates;
    candidates.reserve(qsizetype(root.children.size()));
    for (const auto &child : root.children) {
        candidates.append(child->candidate);
    }
    assignAccelerators(candidates, used);
    for (size_t i = 0; i < root.children.size(); ++i) {
        root.children[i]->candidate = candidates.at(qsizetype(i));
        writeBack(*root.children[i], used, programmersMode);
    }
    for (const auto &child : root.children) {
        if (!child->children.empty() && child->widget
            && (!root.widget || child->widget->isVisibleTo(root.widget))) {
            assignAndWriteBack(*child, used, programmersMode);
        }
    }
}

} // namespace

/*!
    \class VexoPrivate::QWidgetStackAccelManager
    \internal

    Equips the window of a stacked widget again whenever one of its pages is shown, so controls on
    pages that were hidden when the window was equipped get accelerators that collide with none of
    the window's. It is a child of the stack and dies with it.
*/

/*!
    Watches every page of \a stack, and every page added later, for its showing: the stack may show
    a page before it announces it as current, so waiting for the announcement would miss the first
    showing.
*/
QWidgetStackAccelManager::QWidgetStackAccelManager(QStackedWidget *stack)
    : QObject(stack)
    , m_stack(stack)
{
    connect(stack, &QStackedWidget::currentChanged, this, &QWidgetStackAccelManager::currentChanged);
    stack->installEventFilter(this);
    for (int i = 0; i < stack->count(); ++i) {
        stack->widget(i)->installEventFilter(this);
    }
}

/*!
    Gives \a stack a manager unless it has one already.
*/
void QWidgetStackAccelManager::ensure(QStackedWidget *stack)
{
    if (!stack->findChild<QWidgetStackAccelManager *>(QString(), Qt::FindDirectChildrenOnly)) {
        new QWidgetStackAccelManager(stack);
    }
}

/*!
    Watches the page at index \a child, which has just become current, for its next showing; an
    index without a page is ignored.
*/
void QWidgetStackAccelManager::currentChanged(int child)
{
    if (QWidget *page = m_stack->widget(child)) {
        page->installEventFilter(this);
    }
}

/*!
    On the showing of a watched page, equips the window that shows it and stops watching that page
    until it becomes current again. Pages added to the stack are watched from their arrival. Never
    consumes \a e.
*/
bool QWidgetStackAccelManager::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_stack) {
        if (e->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(e)->child();
            if (child->isWidgetType()) {
                child->installEventFilter(this);
            }
        }
        return false;
    }
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        auto *page = static_cast<QWidget *>(watched);
        page->removeEventFilter(this);
        // The window that shows the page, not whichever is active: a dialog shows its first page
        // before it becomes the active window.
        VexoAcceleratorManager::manage(page->window());
    }
    return false;
}

} // namespace VexoPrivate

using namespace VexoPrivate;

/*!
    \class VexoPopupAccelManager
    \internal

    Equips the entries of one menu when it is created and again each time the menu is about to be
    shown, if its entries changed since. It is a child of the menu and dies with it.
*/

/*!
    Serves \a menu, which becomes its parent.
*/
VexoPopupAccelManager::VexoPopupAccelManager(QMenu *menu)
    : QObject(menu)
    , m_menu(menu)
{
    connect(menu, &QMenu::aboutToShow, this, &VexoPopupAccelManager::aboutToShow);
}

/*!
    Gives \a menu a manager unless it has one already, and equips its entries at once.
*/
void VexoPopupAccelManager::ensure(QMenu *menu)
{
    if (!menu->findChild<VexoPopupAccelManager *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Created before it runs, so a menu that lists itself as a submenu finds it and stops.
        (new VexoPopupAccelManager(menu))->aboutToShow();
    }
}

/*!
    Equips the menu's entries when their number or any of their texts changed since the last run;
    a menu left as it was costs only the comparison.
*/
void VexoPopupAccelManager::aboutToShow()
{
    const qsizetype count = m_menu->actions().size();
    if (count != m_count) {
        m_candidates = candidates();
        assignAndWriteBack();
        m_count = count;
        return;
    }
    const AcceleratorCandidateList fresh = candidates();
    if (fresh != m_candidates) {
        m_candidates = fresh;
        assignAndWriteBack();
    }
}

// One candidate per entry that is not a separator; entries that show a shortcut after a tab are
// served last, since they can be reached without an accelerator.
AcceleratorCandidateList VexoPopupAccelManager::candidates()
{
    AcceleratorCandidateList result;
    const QList<QAction *> actions = m_menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        const QString text = action->text();
        result.append(AcceleratorCandidate(text, text.contains(QLatin1Char('\t')) ? 0 : 50));
        if (QMenu *menu = action->menu()) {
            VexoPopupAccelManager::ensure(menu);
        }
    }
    return result;
}

void VexoPopupAccelManager::assignAndWriteBack()
{
    QString used;
    assignAccelerators(m_candidates, used);
    const bool programmersMode = acceleratorProgrammersMode();
    const QList<QAction *> actions = m_menu->actions();
    qsizetype next = 0;
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        if (next >= m_candidates.size()) {
            break;
        }
        const AcceleratorCandidate &candidate = m_candidates.at(next++);
        const QString old = action->text();
        // An icon text Qt derives from the text would follow the new marker; pin it as it was.
        if (action->iconText() == derivedIconText(old)) {
            action->setIconText(removeAcceleratorMarker(old).remove(QLatin1String("...")));
        }
        const QString equipped = candidate.equippedText(used, programmersMode);
        recordAcceleratorChange(candidate, equipped);
        if (equipped != old) {
            action->setText(equipped);
        }
    }
}

/*!
    \class VexoAcceleratorManager
    \inmodule VexoWidgets

    \brief Gives the labelled controls of a window, and the entries of its menus, keyboard
    accelerators that do not collide.

    The manager reads the texts of a window's buttons, labels with buddies, check boxes, checkable
    group boxes, tabs, dock titles and menu-bar titles, scores each letter (word starts, early
    letters and the letter a text already marks score higher) and hands out the letters greedily,
    best first. Accelerators a text already has stay where no other text claims them more strongly.
    Menus are equipped when they are first met and again each time they are about to be shown;
    pages of stacked widgets and tab widgets are equipped when they are shown.

    Texts are read as they stand, so equip a window after its texts are translated, and again after
    a change of language. All functions are static and must be called from the GUI thread.
*/

/*!
    Equips \a widget (usually a window) and every descendant that is visible relative to it. With
    \a programmers_mode, a moved accelerator is shown as "(!)" before its new letter and "(&)" where
    it stood, so a developer sees which texts should be given better accelerators; the mode also
    applies to menus equipped until the next call.

    Clears the report rows that last_manage() hands out. Editors (line edits, combo boxes, spin
    boxes, text edits), labels without a buddy, rich-text labels and the widgets excluded with
    setNoAccel() keep their texts; letters that actions of the window use as Alt shortcuts are not
    given out. A menu passed here is equipped on its own. A null \a widget is ignored with a debug
    message.
*/
void VexoAcceleratorManager::manage(QWidget *widget, bool programmers_mode)
{
    if (!widget) {
        qCDebug(VEXOWIDGETS_LOG) << "null pointer given to manage";
        return;
    }
    if (isExcluded(widget)) {
        return;
    }
    AcceleratorState *state = s_state;
    state->added.clear();
    state->changed.clear();
    state->removed.clear();
    state->programmersMode = programmers_mode;

    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        VexoPopupAccelManager::ensure(menu);
        return;
    }
    Traversal traversal;
    collect(widget, traversal);
    assignAndWriteBack(traversal.root, traversal.used, programmers_mode);
}

/*!
    Copies the report of the last manage() call, and of the menus equipped since, into \a added,
    \a changed and \a removed: runs of HTML table rows, one per text whose accelerator was added, moved
    or taken away. Added and removed rows hold one cell with the new or the old text, changed rows
    two cells, old and new. The texts are HTML-escaped, so the rows can go straight into an HTML
    \c table element.
*/
void VexoAcceleratorManager::last_manage(QString &added, QString &changed, QString &removed)
{
    const AcceleratorState *state = s_state;
    added = state->added;
    changed = state->changed;
    removed = state->removed;
}

/*!
    Excludes \a widget and everything under it from every later manage() call, for controls whose
    texts must stay exactly as the application set them. The widget leaves the exclusion when it is
    destroyed. A null \a widget is ignored with a debug message.
*/
void VexoAcceleratorManager::setNoAccel(QWidget *widget)
{
    if (!widget) {
        qCDebug(VEXOWIDGETS_LOG) << "null pointer given to setNoAccel";
        return;
    }
    AcceleratorState *state = s_state;
    if (state->excluded.contains(widget)) {
        return;
    }
    state->excluded.insert(widget);
    // Forgotten with the widget, so a new widget that gets its address is not excluded by mistake.
    QObject::connect(widget, &QObject::destroyed, widget, [widget] {
        if (!s_state.isDestroyed()) {
            s_state->excluded.remove(widget);
        }
    });
}

/*!
    Adds \a names to the texts, with their accelerator markers (for example "&Save"), whose marked
    letter is treated as the standard one for that action: it then holds its letter against all but
    other standard texts. The names stay for the whole process.
*/
void VexoAcceleratorManager::addStandardActionNames(const QStringList &names)
{
    s_state->standardNames.append(names);
}
