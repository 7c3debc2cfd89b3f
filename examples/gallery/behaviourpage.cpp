/*
 * The page is built from four independent group builders, each returning a parentless group box
 * that the page's layout adopts. In the tree group, appendGroup stores a path key in every row,
 * PathSerializer translates between those keys and model indexes, and TreeStateKeeper uses it to
 * carry the view's state over a reload as plain strings. The reload runs in two stages tied
 * together by a shared generation counter, so a newer reload cancels the late half of an older
 * one. The line-edit group counts its events in a shared pair, and TouchArea turns finished
 * gestures into the text that it paints.
 */
#include "gallerypages.h"

#include <VexoCursor>
#include <VexoLineEditEventHandler>
#include <VexoTwoFingerSwipe>
#include <VexoTwoFingerSwipeRecognizer>
#include <VexoTwoFingerTap>
#include <VexoTwoFingerTapRecognizer>
#include <VexoViewStateMaintainerBase>
#include <VexoViewStateSerializer>

#include <QFormLayout>
#include <QGestureEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
// appendGroup writes this role and PathSerializer reads it. Both must use the same role, and only
// column 0 carries it.
constexpr int KeyRole = Qt::UserRole + 1;

// Keys are the item paths ("Fruit/Apples"), which survive a reload of the model.
class PathSerializer : public VexoViewStateSerializer
{
protected:
    // The search starts at the first top-level row, descends into children through MatchRecursive
    // and stops at the first hit, so keys have to be unique in the model. If the row has not been
    // loaded yet, or the model is empty, the list of hits is empty and value(0) gives an invalid
    // index instead of failing.
    QModelIndex indexFromKey(QAbstractItemModel *model, const QString &key) const override
    {
        return model->match(model->index(0, 0), KeyRole, key, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    // The key sits in column 0 only, so an index in the Details column is first moved to its row's
    // first cell: the "stock 42" cell of Apples gives "Fruit/Apples". An invalid index gives an
    // empty string.
    QString indexToKey(const QModelIndex &index) const override
    {
        return index.siblingAtColumn(0).data(KeyRole).toString();
    }
};

struct Group {
    QString name;
    QStringList items;
};

const QList<Group> &groups()
{
    // The order matters: the reload treats the last two entries, Nuts and Herbs, as the ones that
    // arrive late.
    static const QList<Group> all{
        {QStringLiteral("Fruit"), {QStringLiteral("Apples"), QStringLiteral("Pears"), QStringLiteral("Plums")}},
        {QStringLiteral("Vegetables"), {QStringLiteral("Carrots"), QStringLiteral("Leeks"), QStringLiteral("Beans")}},
        {QStringLiteral("Grain"), {QStringLiteral("Oats"), QStringLiteral("Rye"), QStringLiteral("Spelt")}},
        {QStringLiteral("Nuts"), {QStringLiteral("Hazelnuts"), QStringLiteral("Walnuts")}},
        {QStringLiteral("Herbs"), {QStringLiteral("Basil"), QStringLiteral("Thyme"), QStringLiteral("Sage")}},
    };
    return all;
}

// Builds one top-level row with its children. The children are attached while the parent is still
// outside the model, so the model announces a single insertion of a group that is already
// complete. Adding the parent first would announce the group before its children existed. The
// model owns the items once the row is appended.
void appendGroup(QStandardItemModel *model, const Group &group, int generation)
{
    auto *parent = new QStandardItem(group.name);
    parent->setData(group.name, KeyRole);
    for (const QString &item : group.items) {
        auto *child = new QStandardItem(item);
        child->setData(group.name + QLatin1Char('/') + item, KeyRole);
        // The generation makes a reload visible in the Details column: Apples has six letters, so
        // it shows 6 * 7 + 0 = 42 at first and 43 after one reload, while its key stays the same.
        parent->appendRow({child, new QStandardItem(QStringLiteral("stock %1").arg(item.size() * 7 + generation))});
    }
    model->appendRow({parent, new QStandardItem(QStringLiteral("%1 kinds").arg(group.items.size()))});
}

// Saves the tree's state before each reload and hands it to a one-shot serializer afterwards; the
// groups that the reload brings late are restored when they arrive.
class TreeStateKeeper : public VexoViewStateMaintainerBase
{
public:
    TreeStateKeeper(QTreeView *view, QLabel *report)
        : VexoViewStateMaintainerBase(view)
        , m_view(view)
        , m_report(report)
    {
        setView(view);
    }

protected:
    // Replaces whatever an earlier save left in the fields. Only strings and numbers are kept,
    // because indexes and items do not survive the model's clear(). The reader is needed just for
    // these four queries and is deleted at once.
    void saveViewState() override
    {
        auto *reader = new PathSerializer;
        reader->setView(m_view);
        m_current = reader->currentIndexKey();
        m_selection = reader->selectionKeys();
        m_expansion = reader->expansionKeys();
        m_scroll = reader->scrollState();
        delete reader;
    }
    // Hands the saved keys to a fresh serializer before restoreState() starts applying them.
    // Unlike the reader in saveViewState, the serializer is not deleted here, since keys of late
    // groups are still waiting when this function returns.
    void restoreViewState() override
    {
        auto *serializer = new PathSerializer;
        serializer->setView(m_view);
        serializer->restoreSelection(m_selection);
        serializer->restoreExpanded(m_expansion);
        serializer->restoreCurrentItem(m_current);
        serializer->restoreScrollState(m_scroll.first, m_scroll.second);
        serializer->restoreState();
        // The numbers count saved keys, not rows found again, so they can include rows of groups
        // that have not arrived yet.
        m_report->setText(QStringLiteral("Kept across the reload: %1 selected, %2 expanded, current \u201c%3\u201d.")
                              .arg(m_selection.size())
                              .arg(m_expansion.size())
                              .arg(m_current.isEmpty() ? QStringLiteral("none") : m_current));
    }

private:
    QTreeView *const m_view;
    QLabel *const m_report;
    // Empty when there was no current item; the report then says "none".
    QString m_current;
    QStringList m_selection;
    QStringList m_expansion;
    QPair<int, int> m_scroll;
};

// The model is a child of the group box and also the context object of the reload connection and
// its timer, so neither can run after the model is gone.
QWidget *createViewStateGroup()
{
    auto *group = new QGroupBox(QStringLiteral("View state kept across a model reload"));
    auto *layout = new QVBoxLayout(group);
    auto *model = new QStandardItemModel(group);
    model->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Details")});
    for (const Group &g : groups()) {
        appendGroup(model, g, 0);
    }
    auto *view = new QTreeView;
    view->setObjectName(QStringLiteral("stateTree"));
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setMinimumHeight(160);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Expanding and selecting need the model to be set and filled. The view opens with Fruit
    // expanded and Pears selected, which gives the first reload some state to keep. The Rows flag
    // extends the selection to the Details cell.
    view->expand(model->index(0, 0));
    view->selectionModel()->select(model->index(1, 0, model->index(0, 0)),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    layout->addWidget(view);

    auto *row = new QHBoxLayout;
    auto *reload = new QPushButton(QStringLiteral("Re&load the model"));
    auto *report = new QLabel(QStringLiteral("Expand, select and scroll, then reload: the last two groups come late."));
    report->setWordWrap(true);
    row->addWidget(reload);
    row->addWidget(report, 1);
    layout->addLayout(row);

    new TreeStateKeeper(view, report);
    // Shared by the click handler and by timers still pending, so that a timer can see that
    // another reload has begun since it was started.
    auto generation = std::make_shared<int>(0);
    QObject::connect(reload, &QPushButton::clicked, model, [model, generation] {
        ++*generation;
        // clear() removes the header labels along with the rows, so they have to be set again.
        model->clear();
        model->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Details")});
        const QList<Group> &all = groups();
        // With five groups this adds indexes 0 to 2: Fruit, Vegetables and Grain.
        for (int i = 0; i < all.size() - 2; ++i) {
            appendGroup(model, all.at(i), *generation);
        }
        // Loaded late, as from a slow source: their state is applied when they arrive.
        QTimer::singleShot(400, model, [model, generation, current = *generation] {
            // Drops a timer that belongs to an older reload. With clicks at 0 ms and 200 ms, the
            // first timer fires with current 1 while the counter is already 2 and returns; the
            // second finds 2 and 2 and adds the groups. Without the check Nuts and Herbs would be
            // added twice, with duplicate keys.
            if (*generation != current) {
                return;
            }
            const QList<Group> &all = groups();
            for (int i = all.size() - 2; i < all.size(); ++i) {
                appendGroup(model, all.at(i), current);
            }
        });
    });
    return group;
}

QWidget *createCursorGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Cursor auto-hide"));
    auto *layout = new QVBoxLayout(group);
    auto *edit = new QPlainTextEdit;
    edit->setObjectName(QStringLiteral("autoHideEdit"));
    edit->setPlaceholderText(QStringLiteral("Type here: the mouse cursor hides, and comes back when the mouse moves."));
    // The frame and the document margin are taken out of this height too, so slightly less than
    // four full lines fit.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 4);
    VexoCursor::setAutoHideCursor(edit, true);
    layout->addWidget(edit);
    return group;
}

// The first row pairs a line edit with a default button and counts both signals, which shows where
// a Return key press ends up. The second row only installs the handler for dropped URLs.
QWidget *createLineEditGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Line-edit handlers"));
    auto *form = new QFormLayout(group);

    auto *returnEdit = new QLineEdit;
    returnEdit->setObjectName(QStringLiteral("returnEdit"));
    returnEdit->setPlaceholderText(QStringLiteral("Press Return here"));
    VexoLineEditEventHandler::catchReturnKey(returnEdit);
    auto *defaultButton = new QPushButton(QStringLiteral("Default &button"));
    defaultButton->setAutoDefault(true);
    defaultButton->setDefault(true);
    auto *returnRow = new QHBoxLayout;
    returnRow->addWidget(returnEdit, 1);
    returnRow->addWidget(defaultButton);
    auto *returnReport = new QLabel(QStringLiteral("Return pressed: 0, default button: 0"));
    // The lambdas are copied into their connections, so the counts live behind a shared pointer
    // that all the copies use. Two Returns and one click read "Return pressed: 2, default button:
    // 1".
    auto counts = std::make_shared<QPair<int, int>>(0, 0);
    const auto report = [returnReport, counts] {
        returnReport->setText(QStringLiteral("Return pressed: %1, default button: %2").arg(counts->first).arg(counts->second));
    };
    QObject::connect(returnEdit, &QLineEdit::returnPressed, returnReport, [counts, report] {
        ++counts->first;
        report();
    });
    QObject::connect(defaultButton, &QPushButton::clicked, returnReport, [counts, report] {
        ++counts->second;
        report();
    });
    auto *returnLabel = new QLabel(QStringLiteral("Re&turn caught:"));
    // QFormLayout sets a buddy by itself only when it creates the label from a string for a field
    // widget. Here the label is a ready-made widget and the field is a layout, so without this
    // line Alt+T would not reach the line edit.
    returnLabel->setBuddy(returnEdit);
    form->addRow(returnLabel, returnRow);
    form->addRow(QString(), returnReport);

    auto *dropEdit = new QLineEdit;
    dropEdit->setObjectName(QStringLiteral("dropEdit"));
    dropEdit->setPlaceholderText(QStringLiteral("Drop files or links here"));
    VexoLineEditEventHandler::handleUrlDrops(dropEdit);
    auto *dropLabel = new QLabel(QStringLiteral("&URL drops:"));
    dropLabel->setBuddy(dropEdit);
    form->addRow(dropLabel, dropEdit);
    return group;
}

// Reports the two-finger gestures it receives; painted in the palette's colours.
class TouchArea : public QWidget
{
public:
    // The gesture types are numbers handed out at registration, so they are passed in by the
    // caller. Without WA_AcceptTouchEvents the widget gets no touch events, and without
    // grabGesture no gesture events.
    TouchArea(Qt::GestureType swipe, Qt::GestureType tap)
    {
        setObjectName(QStringLiteral("touchArea"));
        setAttribute(Qt::WA_AcceptTouchEvents);
        setMinimumHeight(90);
        setAccessibleName(QStringLiteral("Touch area"));
        grabGesture(swipe);
        grabGesture(tap);
        m_text = QStringLiteral("Swipe quickly or tap with two fingers here.");
        setAccessibleDescription(m_text);
    }

protected:
    // One event can carry several gestures. Each is accepted, but only a finished one changes the
    // text; if two finish together, the later one in the list wins. Other events go to QWidget,
    // which still has to dispatch painting and the rest.
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::Gesture) {
            return QWidget::event(event);
        }
        auto *gestureEvent = static_cast<QGestureEvent *>(event);
        const QList<QGesture *> gestures = gestureEvent->gestures();
        for (QGesture *gesture : gestures) {
            // Accepted before the state is checked, because an ignored gesture would be offered to
            // the parent widget instead of staying here until it finishes.
            gestureEvent->accept(gesture);
            if (gesture->state() != Qt::GestureFinished) {
                continue;
            }
            if (auto *swipe = qobject_cast<VexoTwoFingerSwipe *>(gesture)) {
                m_text = QStringLiteral("Two-finger swipe towards %1\u00b0").arg(qRound(swipe->swipeAngle()));
            } else if (auto *tap = qobject_cast<VexoTwoFingerTap *>(gesture)) {
                m_text = QStringLiteral("Two-finger tap at %1, %2").arg(qRound(tap->pos().x())).arg(qRound(tap->pos().y()));
            }
            // The text is only painted, so assistive technology can read it only through this
            // description. Both have to change together.
            setAccessibleDescription(m_text);
            update();
        }
        return true;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
        // right and bottom give up one more than the left and top. A 200 by 90 widget gets a 197
        // by 87 frame at 1, 1, leaving a one-pixel margin all round.
        const QRect frame = rect().adjusted(1, 1, -2, -2);
        painter.setPen(QPen(palette().color(QPalette::PlaceholderText), 1, Qt::DashLine));
        painter.setBrush(palette().base());
        painter.drawRoundedRect(frame, 6, 6);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(frame.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }

private:
    QString m_text;
};

QWidget *createTouchGroup()
{
    // Registered once per application; Qt owns the recognizers.
    static const Qt::GestureType swipeType = QGestureRecognizer::registerRecognizer(new VexoTwoFingerSwipeRecognizer);
    static const Qt::GestureType tapType = QGestureRecognizer::registerRecognizer(new VexoTwoFingerTapRecognizer);
    auto *group = new QGroupBox(QStringLiteral("Two-finger gestures"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(new TouchArea(swipeType, tapType));
    return group;
}
}

// The behaviour add-ons: a tree whose state survives a reload, a text editor that hides the cursor
// while typing, the two line-edit handlers and a touch area for the two-finger gestures.
QWidget *createBehaviourPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(createViewStateGroup());
    layout->addWidget(createCursorGroup());
    layout->addWidget(createLineEditGroup());
    layout->addWidget(createTouchGroup());
    // Takes up the spare height, so the groups keep together at the top.
    layout->addStretch(1);
    return page;
}
