#include "vexocharselect.h"

#include "vexocharselectdata_p.h"
#include "vexocharselectdetails_p.h"
#include "vexocharselecttable_p.h"
#include "vexolifetime_p.h"
#include "vexopaletteicon_p.h"
#include "vexowidgets_debug.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
struct HistoryEntry {
    uint codePoint = 0;
    bool fromSearch = false;
    QString searchText;
};

constexpr int maximumHistory = 100;

// Characters beyond U+FFFF have no QChar; the QChar side of the API shows them as U+FFFD. They can be
// focused with all planes off too, when the application turns all planes off again afterwards.
QChar charOf(uint c)
{
    return c < 0x10000 ? QChar(c) : QChar(QChar::ReplacementCharacter);
}

// A font given in pixels has no point size of its own; the spin box shows what it amounts to.
int pointSizeOf(const QFont &font)
{
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}
}

class VexoCharSelectPrivate
{
public:
    explicit VexoCharSelectPrivate(VexoCharSelect *selector)
        : q(selector)
    {
    }

    void setup(VexoCharSelect::Controls controls, QObject *owner);
    void attachAction(QAction *action, const QList<QKeySequence> &keys);

    void onFontChosen();
    void onSectionChosen(int index);
    void onBlockChosen(int index);
    void onFocusedCharacterChanged(uint c);
    void onCharacterActivated(uint c);
    void onSearchTextChanged(const QString &text);
    void runSearch();
    void onDetailLinkClicked(const QUrl &url);

    void recordHistory(uint c, bool fromSearch, const QString &text);
    void refreshHistoryButtons();
    void goToHistoryEntry(int i);

    VexoCharSelect *const q;
    QToolButton *backButton = nullptr;
    QToolButton *forwardButton = nullptr;
    QLineEdit *searchLine = nullptr;
    QFontComboBox *fontCombo = nullptr;
    QSpinBox *fontSizeSpin = nullptr;
    QComboBox *sectionCombo = nullptr;
    QComboBox *blockCombo = nullptr;
    VexoCharSelectTable *table = nullptr;
    QTextBrowser *detailBrowser = nullptr;

    bool searching = false;
    bool historyRecording = false;
    bool allPlanes = false;
    int historyPosition = 0;
    QList<HistoryEntry> history;
    QPointer<QObject> actionOwner;
    // The actions given to the owner: they belong to this selector's controls and go with it.
    QList<QPointer<QAction>> handedOut;
};

void VexoCharSelectPrivate::setup(VexoCharSelect::Controls controls, QObject *owner)
{
    actionOwner = owner;
    VexoCharSelectData *db = VexoCharSelectData::instance();

    auto *mainLayout = new QVBoxLayout(q);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    if (controls & VexoCharSelect::SearchField) {
        auto *searchLayout = new QHBoxLayout;
        mainLayout->addLayout(searchLayout);
        searchLine = new QLineEdit(q);
        searchLayout->addWidget(searchLine);
        searchLine->setPlaceholderText(QCoreApplication::translate("VexoCharSelect", "Enter a search term or character…", "@info:placeholder"));
        searchLine->setClearButtonEnabled(true);
        searchLine->setAccessibleName(QCoreApplication::translate("VexoCharSelect", "Search characters", "@label accessible name of the search field"));
        searchLine->setToolTip(QCoreApplication::translate("VexoCharSelect", "Enter a search term or character here", "@info:tooltip"));

        auto *findAction = new QAction(q);
        findAction->setObjectName(QStringLiteral("edit_find"));
        findAction->setText(QCoreApplication::translate("VexoCharSelect", "&Find…", "@action"));
        findAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
        QObject::connect(findAction, &QAction::triggered, searchLine, [this] {
            searchLine->setFocus(Qt::OtherFocusReason);
            searchLine->selectAll();
        });
        attachAction(findAction, QKeySequence::keyBindings(QKeySequence::Find));

        QObject::connect(searchLine, &QLineEdit::textChanged, q, [this](const QString &text) {
            onSearchTextChanged(text);
        });
        QObject::connect(searchLine, &QLineEdit::returnPressed, q, [this] {
            runSearch();
        });

        if (controls & (VexoCharSelect::FontFamilyCombo | VexoCharSelect::FontSizeSpin | VexoCharSelect::BlockSelectors)) {
            auto *separator = new QFrame(q);
            separator->setFrameShape(QFrame::HLine);
            separator->setFrameShadow(QFrame::Sunken);
            mainLayout->addWidget(separator);
        }
    }

    auto *comboLayout = new QHBoxLayout;

    backButton = new QToolButton(q);
    comboLayout->addWidget(backButton);
    backButton->setEnabled(false);
    backButton->setText(QCoreApplication::translate("VexoCharSelect", "Previous in History", "@action:button Goes to previous character"));
    backButton->setToolTip(QCoreApplication::translate("VexoCharSelect", "Go to previous character in history", "@info:tooltip"));

    forwardButton = new QToolButton(q);
    comboLayout->addWidget(forwardButton);
    forwardButton->setEnabled(false);
    forwardButton->setText(QCoreApplication::translate("VexoCharSelect", "Next in History", "@action:button Goes to next character"));
    forwardButton->setToolTip(QCoreApplication::translate("VexoCharSelect", "Go to next character in history", "info:tooltip"));

    auto *backAction = new QAction(q);
    backAction->setObjectName(QStringLiteral("go_back"));
    backAction->setText(QCoreApplication::translate("VexoCharSelect", "&Back", "@action go back"));
    QObject::connect(backAction, &QAction::triggered, backButton, &QToolButton::animateClick);
    attachAction(backAction, QKeySequence::keyBindings(QKeySequence::Back));

    auto *forwardAction = new QAction(q);
    forwardAction->setObjectName(QStringLiteral("go_forward"));
    forwardAction->setText(QCoreApplication::translate("VexoCharSelect", "&Forward", "@action go forward"));
    QObject::connect(forwardAction, &QAction::triggered, forwardButton, &QToolButton::animateClick);
    attachAction(forwardAction, QKeySequence::keyBindings(QKeySequence::Forward));

    // Drawn in the buttons' text colour when no theme has the arrows, and again for each palette. In a
    // right-to-left application "back" points right; the buttons are mirrored by the layout already.
    const auto drawHistoryIcons = [back = backButton, forward = forwardButton, backAction = QPointer<QAction>(backAction),
                                   forwardAction = QPointer<QAction>(forwardAction),
                                   rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft] {
        const QPalette palette = back->palette();
        const QIcon previous = VexoPaletteIcon::icon(QStringLiteral("go-previous"), QStringLiteral(":/icons/go-previous.svg"), palette, QPalette::ButtonText);
        const QIcon next = VexoPaletteIcon::icon(QStringLiteral("go-next"), QStringLiteral(":/icons/go-next.svg"), palette, QPalette::ButtonText);
        back->setIcon(previous);
        forward->setIcon(next);
        if (backAction) {
            backAction->setIcon(rightToLeft ? next : previous);
        }
        if (forwardAction) {
            forwardAction->setIcon(rightToLeft ? previous : next);
        }
    };
    drawHistoryIcons();
    VexoPaletteIcon::whenPaletteChanges(backButton, drawHistoryIcons);

    QObject::connect(backButton, &QToolButton::clicked, q, [this] {
        goToHistoryEntry(historyPosition - 1);
    });
    QObject::connect(forwardButton, &QToolButton::clicked, q, [this] {
        goToHistoryEntry(historyPosition + 1);
    });

    sectionCombo = new QComboBox(q);
    sectionCombo->setObjectName(QStringLiteral("sectionCombo"));
    sectionCombo->setToolTip(QCoreApplication::translate("VexoCharSelect", "Select a category", "@info:tooltip"));
    comboLayout->addWidget(sectionCombo);
    blockCombo = new QComboBox(q);
    blockCombo->setObjectName(QStringLiteral("blockCombo"));
    blockCombo->setToolTip(QCoreApplication::translate("VexoCharSelect", "Select a block to be displayed", "@info:tooltip"));
    blockCombo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    comboLayout->addWidget(blockCombo, 1);
    sectionCombo->addItems(db->sectionTitles());
    blockCombo->setMinimumWidth(q->fontMetrics().averageCharWidth() * 25);
    QObject::connect(sectionCombo, &QComboBox::currentIndexChanged, q, [this](int index) {
        onSectionChosen(index);
    });
    QObject::connect(blockCombo, &QComboBox::currentIndexChanged, q, [this](int index) {
        onBlockChosen(index);
    });

    fontCombo = new QFontComboBox(q);
    comboLayout->addWidget(fontCombo);
    fontCombo->setEditable(true);
    fontCombo->resize(fontCombo->sizeHint());
    fontCombo->setToolTip(QCoreApplication::translate("VexoCharSelect", "Set font", "@info:tooltip"));

    fontSizeSpin = new QSpinBox(q);
    comboLayout->addWidget(fontSizeSpin);
    fontSizeSpin->setRange(1, 400);
    fontSizeSpin->setSingleStep(1);
    fontSizeSpin->setValue(pointSizeOf(q->font()));
    fontSizeSpin->setToolTip(QCoreApplication::translate("VexoCharSelect", "Set font size", "@info:tooltip"));

    QObject::connect(fontCombo, &QFontComboBox::currentFontChanged, q, [this] {
        onFontChosen();
    });
    QObject::connect(fontSizeSpin, &QSpinBox::valueChanged, q, [this] {
        onFontChosen();
    });

    if (controls & VexoCharSelect::HistoryNavigation) {
        mainLayout->addLayout(comboLayout);
    } else {
        if (controls & (VexoCharSelect::FontFamilyCombo | VexoCharSelect::FontSizeSpin | VexoCharSelect::BlockSelectors)) {
            mainLayout->addLayout(comboLayout);
        } else {
            // Not in any layout: the layout must not be left without an owner.
            comboLayout->setParent(q);
        }
        backButton->hide();
        forwardButton->hide();
    }
    if (!(controls & VexoCharSelect::FontFamilyCombo)) {
        fontCombo->hide();
    }
    if (!(controls & VexoCharSelect::FontSizeSpin)) {
        fontSizeSpin->hide();
    }
    if (!(controls & VexoCharSelect::BlockSelectors)) {
        sectionCombo->hide();
        blockCombo->hide();
    }

    auto *splitter = new QSplitter(q);
    if (controls & (VexoCharSelect::CharacterGrid | VexoCharSelect::DetailsView)) {
        mainLayout->addWidget(splitter);
    } else {
        splitter->hide();
    }

    table = new VexoCharSelectTable(q, QFont());
    if (controls & VexoCharSelect::CharacterGrid) {
        splitter->addWidget(table);
    } else {
        table->hide();
    }
    table->resize(200, 200);
    table->setMinimumSize(200, 200);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    q->setCurrentFont(QFont());

    QObject::connect(table, &VexoCharSelectTable::focusItemChanged, q, [this](uint c) {
        onFocusedCharacterChanged(c);
    });
    QObject::connect(table, &VexoCharSelectTable::activated, q, [this](uint c) {
        onCharacterActivated(c);
    });
    QObject::connect(table, &VexoCharSelectTable::showCharRequested, q, &VexoCharSelect::setCurrentCodePoint);

    detailBrowser = new QTextBrowser(q);
    if (controls & VexoCharSelect::DetailsView) {
        splitter->addWidget(detailBrowser);
    } else {
        detailBrowser->hide();
    }
    detailBrowser->setOpenLinks(false);
    QObject::connect(detailBrowser, &QTextBrowser::anchorClicked, q, [this](const QUrl &url) {
        onDetailLinkClicked(url);
    });

    // Tab goes where a user looks next: from the search to the results, then to the choice of block and
    // font, the history and the description; the order of creation follows the layout instead.
    QList<QWidget *> order;
    if (searchLine) {
        order.append(searchLine);
    }
    order += {table, sectionCombo, blockCombo, fontCombo, fontSizeSpin, backButton, forwardButton, detailBrowser};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }

    q->setFocusPolicy(Qt::StrongFocus);
    if (searchLine) {
        q->setFocusProxy(searchLine);
    } else {
        q->setFocusProxy(table);
    }

    onSectionChosen(1);
    q->setCurrentCodePoint(0);
    // The grid selects U+0000 together with the first block, which it does not report as a focus move.
    detailBrowser->setHtml(VexoCharSelectDetails::html(table->focusedCodePoint(), table->cellFont(), allPlanes));
    historyRecording = true;
}

/*
 * Hands an action to the owner given at construction. An action collection of the sibling library is
 * recognised by its class name and told about the action and its default shortcuts through its
 * invokable methods; any other owner simply gets the action and its shortcuts.
 */
void VexoCharSelectPrivate::attachAction(QAction *action, const QList<QKeySequence> &keys)
{
    if (!actionOwner) {
        return;
    }
    action->setParent(actionOwner);
    handedOut.append(action);
    if (actionOwner->qt_metacast("VexoActionCollection")) {
        QMetaObject::invokeMethod(actionOwner, "addAction", Q_ARG(QString, action->objectName()), Q_ARG(QAction *, action));
        QMetaObject::invokeMethod(actionOwner, "setDefaultShortcuts", Q_ARG(QAction *, action), Q_ARG(QList<QKeySequence>, keys));
        return;
    }
    action->setShortcuts(keys);
    // An action reacts to its shortcut only once it is added to a widget of a window.
    if (auto *widget = qobject_cast<QWidget *>(actionOwner.data())) {
        widget->addAction(action);
    }
}

void VexoCharSelectPrivate::onFontChosen()
{
    QFont font = fontCombo->currentFont();
    font.setPointSize(fontSizeSpin->value());
    table->setCellFont(font);
    Q_EMIT q->currentFontChanged(font);
}

void VexoCharSelectPrivate::onSectionChosen(int index)
{
    VexoCharSelectData *db = VexoCharSelectData::instance();
    QList<uint> all;
    {
        // Filling the combo would choose its first block before the list is complete.
        const QSignalBlocker blocker(blockCombo);
        blockCombo->clear();
        // The block table is sorted, so the blocks beyond the plane are those after the one of U+FFFD;
        // that spares building the code point lists of every block of the section.
        const int lastBmpBlock = db->blockIndexOf(QChar::ReplacementCharacter);
        const QList<int> blocks = db->sectionBlockList(index);
        for (const int block : blocks) {
            if (!allPlanes && block > lastBmpBlock) {
                continue;
            }
            blockCombo->addItem(db->blockTitle(block), block);
            if (index == 0) {
                all += db->blockCodePoints(block);
            }
        }
    }
    if (index == 0) {
        table->setCodePoints(all);
        Q_EMIT q->displayedCharsChanged();
        onFocusedCharacterChanged(table->focusedCodePoint());
    } else if (blockCombo->count() > 0) {
        blockCombo->setCurrentIndex(0);
        onBlockChosen(0);
    }
}

void VexoCharSelectPrivate::onBlockChosen(int index)
{
    if (index == -1 || searching) {
        return;
    }
    VexoCharSelectData *db = VexoCharSelectData::instance();
    const int block = blockCombo->itemData(index).toInt();
    if (sectionCombo->currentIndex() == 0 && block == db->blockIndexOf(table->focusedCodePoint())) {
        return;
    }
    const QList<uint> codePoints = db->blockCodePoints(block);
    if (sectionCombo->currentIndex() > 0) {
        table->setCodePoints(codePoints);
    }
    Q_EMIT q->displayedCharsChanged();
    if (!codePoints.isEmpty()) {
        table->selectCodePoint(codePoints.first());
    }
}

void VexoCharSelectPrivate::onFocusedCharacterChanged(uint c)
{
    if (!allPlanes) {
        Q_EMIT q->currentCharChanged(charOf(c));
    }
    Q_EMIT q->currentCodePointChanged(c);

    // While browsing one section the focus stays inside the chosen block; otherwise the combos follow it.
    if (searching || sectionCombo->currentIndex() == 0) {
        VexoCharSelectData *db = VexoCharSelectData::instance();
        const int block = db->blockIndexOf(c);
        if (searching) {
            sectionCombo->setCurrentIndex(db->sectionIndexOfBlock(block));
        }
        const int item = blockCombo->findData(block);
        if (item >= 0) {
            blockCombo->setCurrentIndex(item);
        }
    }

    if (searchLine) {
        recordHistory(c, searching, searchLine->text());
    }
    detailBrowser->setHtml(VexoCharSelectDetails::html(c, table->cellFont(), allPlanes));
}

void VexoCharSelectPrivate::onCharacterActivated(uint c)
{
    if (!allPlanes) {
        Q_EMIT q->charSelected(charOf(c));
    }
    Q_EMIT q->codePointSelected(c);
}

// Short texts wait for Return: one or two letters would match a large part of the database.
void VexoCharSelectPrivate::onSearchTextChanged(const QString &text)
{
    if (text.isEmpty()) {
        sectionCombo->setEnabled(true);
        blockCombo->setEnabled(true);
        searching = false;
        const bool recording = historyRecording;
        historyRecording = false;
        const uint focused = table->focusedCodePoint();
        onBlockChosen(blockCombo->currentIndex());
        historyRecording = recording;
        q->setCurrentCodePoint(focused);
        return;
    }
    sectionCombo->setEnabled(false);
    blockCombo->setEnabled(false);
    if (text.size() >= 3) {
        runSearch();
    }
}

void VexoCharSelectPrivate::runSearch()
{
    if (!searchLine || searchLine->text().isEmpty()) {
        return;
    }
    searching = true;
    QList<uint> results = VexoCharSelectData::instance()->searchCharacters(searchLine->text());
    if (!allPlanes) {
        results.removeIf([](uint c) {
            return c >= 0x10000;
        });
    }
    table->setCodePoints(results);
    Q_EMIT q->displayedCharsChanged();
    if (!results.isEmpty()) {
        table->selectCodePoint(results.first());
    }
}

void VexoCharSelectPrivate::onDetailLinkClicked(const QUrl &url)
{
    const QString target = url.toString();
    if (target.size() > 6) {
        return;
    }
    const int value = target.toInt(nullptr, 16);
    if (value < 0 || value >= 0x110000) {
        return;
    }
    if (searchLine) {
        searchLine->clear();
    }
    q->setCurrentCodePoint(uint(value));
}

void VexoCharSelectPrivate::recordHistory(uint c, bool fromSearch, const QString &text)
{
    if (!historyRecording) {
        return;
    }
    if (!history.isEmpty() && history.last().codePoint == c) {
        return;
    }
    // Visiting a new character after going back forgets the entries ahead of the current one.
    while (history.size() - 1 > historyPosition) {
        history.removeLast();
    }
    if (history.size() >= maximumHistory) {
        history.remove(0, history.size() - (maximumHistory - 1));
    }
    history.append({c, fromSearch, text});
    historyPosition = int(history.size()) - 1;
    refreshHistoryButtons();
}

void VexoCharSelectPrivate::refreshHistoryButtons()
{
    backButton->setEnabled(historyPosition > 0);
    forwardButton->setEnabled(historyPosition < history.size() - 1);
}

void VexoCharSelectPrivate::goToHistoryEntry(int i)
{
    if (i < 0 || i >= history.size()) {
        return;
    }
    historyPosition = i;
    refreshHistoryButtons();
    const bool recording = historyRecording;
    historyRecording = false;
    const HistoryEntry entry = history.at(i);
    if (entry.fromSearch) {
        if (searchLine->text() != entry.searchText) {
            searchLine->setText(entry.searchText);
            runSearch();
        }
        table->selectCodePoint(entry.codePoint);
    } else {
        if (searchLine) {
            searchLine->clear();
        }
        q->setCurrentCodePoint(entry.codePoint);
    }
    historyRecording = recording;
}

/*!
    \class VexoCharSelect vexocharselect.h
    A character picker: a search line, section and block choosers, the grid's font family and size, a
    history of the characters visited, the grid of characters and a description of the focused one.
    The constructor's controls choose which of these are shown; the grid is always there. It starts
    in the first block with U+0000 focused, in the application's font. Code points beyond the Basic
    Multilingual Plane are offered only after setAllPlanesEnabled(true); while all planes are on, use
    the code point side of the API, since the QChar side cannot hold them.
*/

/*!
    \enum VexoCharSelect::Control
    The parts a selector shows; the grid is shown whatever is chosen.
    \value SearchField The search line, with a find action on the standard find shortcut.
    \value FontFamilyCombo The font family chooser of the grid.
    \value FontSizeSpin The point size chooser of the grid.
    \value BlockSelectors The section and block choosers.
    \value CharacterGrid The grid of characters.
    \value DetailsView The description of the focused character, with links to related ones.
    \value HistoryNavigation The back and forward buttons and actions over the characters visited.
*/

/*!
    \typedef VexoCharSelect::Controls
    A combination of Control values.
*/

/*!
    Builds a selector under \a parent that shows the parts named in \a controls. Its actions have no
    owner outside the widget.
*/
VexoCharSelect::VexoCharSelect(QWidget *parent, Controls controls)
    : VexoCharSelect(parent, nullptr, controls)
{
}

/*!
    Builds a selector under \a parent that shows the parts named in \a controls. \a actionOwner (may
    be null) becomes the parent of the find, back and forward actions and receives them with their
    standard shortcuts; the selector deletes them again when it goes.
*/
VexoCharSelect::VexoCharSelect(QWidget *parent, QObject *actionOwner, Controls controls)
    : QWidget(parent)
    , d(new VexoCharSelectPrivate(this))
{
    d->setup(controls, actionOwner);
}

/*!
    Deletes the find, back and forward actions handed to the action owner, so that no shortcut of the
    owner's window triggers a control that is gone.
*/
VexoCharSelect::~VexoCharSelect()
{
    VexoPrivate::deleteChildren(this);
    for (const QPointer<QAction> &action : std::as_const(d->handedOut)) {
        delete action.data();
    }
}

/*!
    \property VexoCharSelect::currentCodePoint
    The code point focused in the grid, U+0000 at first. Setting one outside the current block
    switches section and block to it. Notified by currentCodePointChanged().
*/

/*!
    \property VexoCharSelect::currentChar
    The focused character as a QChar; a code point beyond U+FFFF reads as U+FFFD. Reading or writing
    it while all planes are on is a programming error. Notified by currentCharChanged().
*/

/*!
    \property VexoCharSelect::currentFont
    The font of the grid, the application's font at first; only its family and point size count.
    Notified by currentFontChanged().
*/

/*!
    \property VexoCharSelect::displayedCodePoints
    The code points the grid shows: the chosen block, or the results of a search. Notified by
    displayedCharsChanged().
*/

/*!
    \property VexoCharSelect::displayedChars
    The characters the grid shows, as QChar; code points beyond U+FFFF read as U+FFFD. Notified by
    displayedCharsChanged().
*/

/*!
    \property VexoCharSelect::allPlanesEnabled
    Whether code points beyond the Basic Multilingual Plane are offered, default false. Notified by
    allPlanesEnabledChanged().
*/

/*!
    \fn void VexoCharSelect::currentFontChanged(const QFont &font)
    Emitted when the grid's font is set or chosen, with the new \a font.
*/

/*!
    \fn void VexoCharSelect::currentCharChanged(const QChar &c)
    Emitted when the focus moves to \a c; not emitted while all planes are on.
*/

/*!
    \fn void VexoCharSelect::currentCodePointChanged(uint codePoint)
    Emitted once when the focus moves to \a codePoint, by the user or by setCurrentCodePoint().
*/

/*!
    \fn void VexoCharSelect::displayedCharsChanged()
    Emitted when the grid shows another block or the results of another search.
*/

/*!
    \fn void VexoCharSelect::charSelected(const QChar &c)
    Emitted when the user picks \a c with a double click, Return or Enter; Space picks a space. Not
    emitted while all planes are on.
*/

/*!
    \fn void VexoCharSelect::codePointSelected(uint codePoint)
    Emitted when the user picks \a codePoint with a double click, Return or Enter; Space picks U+0020.
    Unprintable code points are never picked.
*/

/*!
    \fn void VexoCharSelect::allPlanesEnabledChanged(bool all)
    Emitted when allPlanesEnabled changes, with its new value \a all.
*/

/*!
    Returns the focused code point.
*/
uint VexoCharSelect::currentCodePoint() const
{
    return d->table->focusedCodePoint();
}

/*!
    Returns the focused character; U+FFFD for a code point beyond U+FFFF. Calling it while all planes
    are on is a programming error, reported as such: use currentCodePoint().
*/
QChar VexoCharSelect::currentChar() const
{
    if (d->allPlanes) {
        qCritical("You must use VexoCharSelect::currentCodePoint instead of VexoCharSelect::currentChar");
    }
    return charOf(d->table->focusedCodePoint());
}

/*!
    Returns the font of the grid.
*/
QFont VexoCharSelect::currentFont() const
{
    return d->table->cellFont();
}

/*!
    Returns the code points the grid shows, in grid order.
*/
QList<uint> VexoCharSelect::displayedCodePoints() const
{
    return d->table->codePoints();
}

/*!
    Returns the characters the grid shows, in grid order, with U+FFFD for code points beyond U+FFFF.
    Calling it while all planes are on is a programming error: use displayedCodePoints().
*/
QList<QChar> VexoCharSelect::displayedChars() const
{
    if (d->allPlanes) {
        qCritical("You must use VexoCharSelect::displayedCodePoints instead of VexoCharSelect::displayedChars");
    }
    QList<QChar> chars;
    const QList<uint> codePoints = d->table->codePoints();
    chars.reserve(codePoints.size());
    for (const uint c : codePoints) {
        chars.append(charOf(c));
    }
    return chars;
}

/*!
    Returns whether code points beyond U+FFFF are offered.
*/
bool VexoCharSelect::allPlanesEnabled() const
{
    return d->allPlanes;
}

/*!
    Offers code points beyond U+FFFF when \a all is true (default false). Takes effect on the next
    choice of a section and on the next search. Emits allPlanesEnabledChanged() on a change.
*/
void VexoCharSelect::setAllPlanesEnabled(bool all)
{
    if (d->allPlanes == all) {
        return;
    }
    d->allPlanes = all;
    Q_EMIT allPlanesEnabledChanged(all);
}

/*!
    \reimp
    Only the base class's hint; the override stays so that the class's interface stays stable.
*/
QSize VexoCharSelect::sizeHint() const
{
    return QWidget::sizeHint();
}

/*!
    Focuses \a c, as setCurrentCodePoint() does. Calling it while all planes are on is a programming
    error: use setCurrentCodePoint().
*/
void VexoCharSelect::setCurrentChar(const QChar &c)
{
    if (d->allPlanes) {
        qCritical("You should use VexoCharSelect::setCurrentCodePoint instead of VexoCharSelect::setCurrentChar");
    }
    setCurrentCodePoint(c.unicode());
}

/*!
    Shows the block of \a codePoint and focuses it, reporting the move once, with the final code
    point. Without all planes a code point beyond U+FFFF is a programming error and U+FFFD is shown
    instead. A code point that no block of the database holds (beyond U+10FFFF, planes 2 to 16 apart
    from their ideographs' names, the first part of the private use area) keeps the current one, with
    a warning.
*/
void VexoCharSelect::setCurrentCodePoint(uint codePoint)
{
    if (!d->allPlanes && codePoint >= 0x10000) {
        qCritical("You must setAllPlanesEnabled(true) to use non-BMP characters");
        codePoint = QChar::ReplacementCharacter;
    } else if (d->allPlanes && codePoint > QChar::LastValidCodePoint) {
        qCWarning(VEXOWIDGETS_LOG, "Code point outside Unicode range");
        return;
    }
    VexoCharSelectData *db = VexoCharSelectData::instance();
    const int block = db->blockContaining(codePoint);
    if (block < 0) {
        if (db->ensureLoaded()) {
            qCWarning(VEXOWIDGETS_LOG, "No block of the character database holds U+%04X", codePoint);
        }
        return;
    }

    const uint before = d->table->focusedCodePoint();
    const bool recording = d->historyRecording;
    d->historyRecording = false;
    {
        // Choosing the section and the block focuses their first characters on the way; only the
        // character focused in the end is reported.
        const QSignalBlocker blocker(d->table);
        d->sectionCombo->setCurrentIndex(db->sectionIndexOfBlock(block));
        const int item = d->blockCombo->findData(block);
        if (item >= 0) {
            d->blockCombo->setCurrentIndex(item);
        }
        d->table->selectCodePoint(codePoint);
    }
    if (d->table->focusedCodePoint() != before) {
        d->onFocusedCharacterChanged(d->table->focusedCodePoint());
    }
    d->historyRecording = recording;
}

/*!
    Shows the grid in the family of \a font at its point size. A font given in pixels is shown with
    the point size it amounts to on this screen. Emits currentFontChanged() with the font the grid
    uses, even when it is the same as before.
*/
void VexoCharSelect::setCurrentFont(const QFont &font)
{
    {
        // Both controls change; the grid is laid out once, for the final font.
        const QSignalBlocker comboBlocker(d->fontCombo);
        const QSignalBlocker spinBlocker(d->fontSizeSpin);
        d->fontCombo->setCurrentFont(font);
        d->fontSizeSpin->setValue(pointSizeOf(font));
    }
    d->onFontChosen();
}
