/*
 * Drives a page view over small models built in each test and checks what a user or caller would
 * see: the current page, the reported changes, the title, the search results and the lifetime of
 * the page widgets. Free helper functions pick the live parts out of the view's children, so the
 * tests look at real widgets instead of private state. Tests with a matching data function run
 * once per table row, mostly one row per face. Many models are declared before their view, so the
 * view goes first and hands the page widgets back. Results that the view produces late are awaited
 * with the QTRY macros, while plain checks state that something must hold at once.
 */
#include "vexotestsupport.h"

#include "vexopagefaces_p.h"
#include "vexopageview_p.h"
#include "vexopagesearch_p.h"

#include <VexoPageDialog>
#include <VexoPageView>
#include <VexoPageWidget>
#include <VexoPageWidgetItem>
#include <VexoPageWidgetModel>
#include <VexoTitleWidget>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace VexoPrivate;

// QTest stores table cells as variants, so the enum has to be known to the meta type system before
// the first addColumn or QFETCH names it.
Q_DECLARE_METATYPE(VexoPageView::FaceType)

namespace
{
// Views replaced by a rebuild are deleted later; flush them so that only the live one is found.
QAbstractItemView *navigationView(VexoPageView *view)
{
    // A null receiver means that pending deletions of all objects are carried out, not just those
    // of the view. Callers that hold a pointer to a replaced navigation view must therefore use a
    // QPointer or fetch it anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The search stays at direct children so that an item view somewhere inside a page is not
    // mistaken for the navigation. The face can then be told from the class of the result with
    // qobject_cast.
    return view->findChild<QAbstractItemView *>(QString(), Qt::FindDirectChildrenOnly);
}

// Finds the view's own title, also while it is hidden or replaced by a custom header, because
// findChild does not look at visibility. Tests ask isVisible() separately.
VexoTitleWidget *titleWidget(VexoPageView *view)
{
    return view->findChild<VexoTitleWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Looks for the library's own stack class but returns the Qt base, which is enough to ask for the
// current widget. A tab widget's inner stack cannot match, as it is neither of that class nor a
// direct child.
QStackedWidget *pageStack(VexoPageView *view)
{
    return view->findChild<VexoPageStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Labels, item views and stacks are frames too, so the list holds more than the line. The
// horizontal line shape is what tells the separator apart, and the result is null if no direct
// child has it.
QFrame *separator(VexoPageView *view)
{
    const QList<QFrame *> frames = view->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    for (QFrame *frame : frames) {
        if (frame->frameShape() == QFrame::HLine) {
            return frame;
        }
    }
    return nullptr;
}

// The first lookup is used without a null check, so the named container has to exist in each face
// a test uses, even where it is hidden. Tests rely on this when they type into the field of a
// plain or tabbed view.
QLineEdit *searchEdit(VexoPageView *view)
{
    return view->findChild<QWidget *>(QStringLiteral("VexoPageView::Search"))->findChild<QLineEdit *>();
}

// The label has no parent. A test passes it to a model, which becomes its owner, so the caller
// must not delete it.
QLabel *labelled(const QString &text)
{
    return new QLabel(text);
}

// A page widget holding a label and, optionally, a combo box.
QWidget *formPage(const QString &labelText, const QStringList &choices = {})
{
    // The page itself is parentless until a model and a view take it, while the label and combo
    // box are its children and go with it.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(labelText, page));
    // Without choices there is no combo box at all, so findChild for a combo box on such a page
    // gives null.
    if (!choices.isEmpty()) {
        auto *combo = new QComboBox(page);
        combo->addItems(choices);
        layout->addWidget(combo);
    }
    return page;
}

// Counts highlights lying directly on the given widget. One placed on a nested label is not
// counted for the page around it, so a test can tell exactly which widget was marked.
int overlaysOn(QWidget *widget)
{
    return int(widget->findChildren<SearchMatchOverlay *>(QString(), Qt::FindDirectChildrenOnly).size());
}
}

// QTest finds the tests through the private slots, so a new one has to be declared here to run.
// Three kinds of name are special: initTestCase runs once at the start, cleanup runs after each
// test function and each of its data rows, and a name ending in _data fills the table for the
// function it is named after.
class VexoPageViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void autoFaceFollowsModelShape();
    void navigationInEachFace_data();
    void navigationInEachFace();
    void titleShowsHeaderOrName();
    void faceLayout_data();
    void faceLayout();
    void navigationViewsKeepOnePageSelected_data();
    void navigationViewsKeepOnePageSelected();
    void listWidths();
    void pagesWithoutIconLineUp();
    void searchFiltersPagesOneByOne();
    void searchShowsAncestorsOfEveryMatch();
    void searchHighlightsTabOfHiddenPage();
    void removingCurrentPageMovesOn_data();
    void removingCurrentPageMovesOn();
    void tabbedFaceKeepsTabsAndPages();
    void newModelStartsAtItsFirstPage();
    void pagesOutliveTheView_data();
    void pagesOutliveTheView();
    void rebuildDuringNavigationViewEventIsSafe();
    void defaultWidgetHeaderAndFooter();
    void anyDestructionOrderIsSafe_data();
    void anyDestructionOrderIsSafe();
    void deletingShownPageMovesOn_data();
    void deletingShownPageMovesOn();
    void pagesOfAnotherModelAreIgnored();
    void searchFindsPageThatIsItselfALabel();
    void searchFieldKeys();
    void everyPageReachableInFlatList();
    void checkablePagesCanBeTicked_data();
    void checkablePagesCanBeTicked();
    void autoFaceKeepsItsViewWhileTheFaceStays();
    void searchMarkShowsWithoutIconTheme_data();
    void searchMarkShowsWithoutIconTheme();
    void searchResultsStandOut_data();
    void searchResultsStandOut();
};

void VexoPageViewTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
}

// When this runs, the locals of the finished test are already destroyed. Deletions that were only
// scheduled are carried out first, because such a widget could still be visible and would be
// counted as left behind.
void VexoPageViewTest::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

// Grows one model through three shapes: one page gives the plain view, two top-level pages give a
// list, and a first sub-page gives a tree. The navigation view is fetched again after each step
// because a change of shape replaces it.
void VexoPageViewTest::autoFaceFollowsModelShape()
{
    VexoPageWidgetModel model;
    VexoPageView view;
    // The spy is attached before the model is set, so it also records the choice of the first
    // page. That is the single change counted at the end.
    QSignalSpy changed(&view, &VexoPageView::currentPageChanged);
    VexoPageWidgetItem *first = model.addPage(labelled(QStringLiteral("one")), QStringLiteral("First"));
    view.setModel(&model);
    QVERIFY(qobject_cast<VexoPagePlainView *>(navigationView(&view)));

    model.addPage(labelled(QStringLiteral("two")), QStringLiteral("Second"));
    QVERIFY(qobject_cast<VexoPageListView *>(navigationView(&view)));

    model.addSubPage(first, labelled(QStringLiteral("sub")), QStringLiteral("Sub"));
    QVERIFY(qobject_cast<VexoPageTreeView *>(navigationView(&view)));
    // The getter gives back the setting, not the face it was resolved to: it still says Auto while
    // a tree is on show.
    QCOMPARE(view.faceType(), VexoPageView::Auto);

    // Every rebuild keeps the first page, and reports it only once.
    QCOMPARE(view.currentPage(), model.index(first));
    QCOMPARE(changed.count(), 1);
}

void VexoPageViewTest::navigationInEachFace_data()
{
    // The column name has to equal the variable name used in QFETCH, and the cell type has to
    // match exactly, or the fetch aborts the test.
    QTest::addColumn<VexoPageView::FaceType>("face");
    QTest::newRow("plain") << VexoPageView::Plain;
    QTest::newRow("list") << VexoPageView::List;
    QTest::newRow("tree") << VexoPageView::Tree;
    QTest::newRow("tabbed") << VexoPageView::Tabbed;
    QTest::newRow("flat list") << VexoPageView::FlatList;
}

// Walks from General to Fonts to Colors, and each move must add exactly one change: 1 after setup,
// 2 after the call, 3 after the last step. The last step imitates the user where the face offers
// something to operate, so both directions between view and navigation are covered.
void VexoPageViewTest::navigationInEachFace()
{
    QFETCH(VexoPageView::FaceType, face);

    VexoPageWidgetModel model;
    QList<VexoPageWidgetItem *> pages;
    for (const QString &name : {QStringLiteral("General"), QStringLiteral("Fonts"), QStringLiteral("Colors")}) {
        pages.append(model.addPage(labelled(name), name));
    }
    // Just the middle page has a header that differs from its name. The title must show "Font
    // settings" there and fall back to the name "Colors" on the next page.
    pages[1]->setHeader(QStringLiteral("Font settings"));
    VexoPageView view;
    QSignalSpy changed(&view, &VexoPageView::currentPageChanged);
    view.setModel(&model);
    // Setting the model has already picked the first page under the Auto face. Switching to the
    // requested face must carry that page over silently, which is why the count below is still 1.
    view.setFaceType(face);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(pages[0]));
    // There was no page before the first one, so the index reported as left is invalid.
    QVERIFY(!changed.at(0).at(1).toModelIndex().isValid());

    view.setCurrentPage(model.index(pages[1]));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toModelIndex(), model.index(pages[1]));
    QCOMPARE(changed.at(1).at(1).toModelIndex(), model.index(pages[0]));
    QCOMPARE(view.currentPage(), model.index(pages[1]));

    // The cast gives null in the other faces, so the pointer may be used in the tabbed branch
    // alone.
    auto *tabbed = qobject_cast<VexoPageTabbedView *>(navigationView(&view));
    if (face == VexoPageView::Tabbed) {
        QVERIFY(tabbed);
        QCOMPARE(tabbed->tabWidget()->currentIndex(), 1);
        QVERIFY(pages[1]->widget()->isVisible());
        QVERIFY(!titleWidget(&view)->isVisible());
        // Switches the tab in the inner tab widget, as a click on it would, so the change has to
        // travel from the navigation to the view.
        tabbed->tabWidget()->setCurrentIndex(2);
    } else {
        QCOMPARE(pageStack(&view)->currentWidget(), pages[1]->widget());
        QVERIFY(titleWidget(&view)->isVisible());
        QCOMPARE(titleWidget(&view)->text(), QStringLiteral("Font settings"));
        // In the plain face the last step is made by a call instead of a key, since this face has
        // no list of pages to move through.
        if (face == VexoPageView::Plain) {
            view.setCurrentPage(model.index(pages[2]));
        } else {
            // From row 1, Down leads to row 2, which is Colors. The key goes straight to the
            // navigation view, whichever widget has the focus.
            QTest::keyClick(navigationView(&view), Qt::Key_Down);
        }
        QCOMPARE(pageStack(&view)->currentWidget(), pages[2]->widget());
        QCOMPARE(titleWidget(&view)->text(), QStringLiteral("Colors"));
    }
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(2).at(0).toModelIndex(), model.index(pages[2]));
    QCOMPARE(view.currentPage(), model.index(pages[2]));

    // Re-creating the same face keeps the page and reports no change.
    view.setFaceType(face);
    QCOMPARE(view.currentPage(), model.index(pages[2]));
    QCOMPARE(changed.count(), 3);
}

// Covers the three states of the title: the page name when no header is set, the header once there
// is one, and no title at all for a page that switches its header off.
void VexoPageViewTest::titleShowsHeaderOrName()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *named = model.addPage(labelled(QStringLiteral("a")), QStringLiteral("Named"));
    VexoPageWidgetItem *headless = model.addPage(labelled(QStringLiteral("b")), QStringLiteral("Headless"));
    headless->setHeaderVisible(false);
    VexoPageView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(titleWidget(&view)->text(), QStringLiteral("Named"));
    QVERIFY(titleWidget(&view)->isVisible());

    // The page is already on show, so the title has to follow a change in the model without any
    // navigation.
    named->setHeader(QStringLiteral("Changed header"));
    QCOMPARE(titleWidget(&view)->text(), QStringLiteral("Changed header"));

    view.setCurrentPage(model.index(headless));
    QVERIFY(!titleWidget(&view)->isVisible());
}

void VexoPageViewTest::faceLayout_data()
{
    QTest::addColumn<VexoPageView::FaceType>("face");
    QTest::addColumn<bool>("searchable");
    QTest::newRow("plain") << VexoPageView::Plain << false;
    QTest::newRow("list") << VexoPageView::List << true;
    QTest::newRow("tree") << VexoPageView::Tree << true;
    QTest::newRow("tabbed") << VexoPageView::Tabbed << false;
    QTest::newRow("flat list") << VexoPageView::FlatList << true;
}

// Lays the same two pages out in each face and checks which parts show. The searchable faces are
// list, tree and flat list, and they get the search field, the separator and a title with a
// different object name.
void VexoPageViewTest::faceLayout()
{
    QFETCH(VexoPageView::FaceType, face);
    QFETCH(bool, searchable);

    VexoPageWidgetModel model;
    model.addPage(labelled(QStringLiteral("a")), QStringLiteral("A"));
    model.addPage(labelled(QStringLiteral("b")), QStringLiteral("B"));
    VexoPageView view;
    // Set before the model, so the navigation view is built in right-to-left. The border check at
    // the end depends on it, because the pages then lie to the left of the navigation.
    view.setLayoutDirection(Qt::RightToLeft);
    view.setModel(&model);
    view.setFaceType(face);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QCOMPARE(view.findChild<QWidget *>(QStringLiteral("VexoPageView::Search"))->isVisible(), searchable);
    QCOMPARE(separator(&view)->isVisible(), searchable);
    VexoTitleWidget *title = titleWidget(&view);
    QCOMPARE(title->objectName(),
             searchable ? QStringLiteral("VexoPageView::TitleWidget") : QStringLiteral("VexoPageView::TitleWidgetNonSearchable"));
    if (!searchable) {
        const int left = view.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        // Without a search field beside it, the title itself keeps the style's left layout margin,
        // so a style with a margin of 9 gives a title indented by 9.
        QCOMPARE(title->contentsMargins().left(), left);
    }
    // The tabbed face shows the pages inside its own tabs, so the shared stack and the title are
    // both hidden there.
    QCOMPARE(pageStack(&view)->isVisible(), face != VexoPageView::Tabbed);
    QCOMPARE(title->isVisible(), face != VexoPageView::Tabbed);
    // The built-in title counts as the page header even in the tabbed face, where it is hidden.
    QCOMPARE(view.pageHeader(), title);

    // Styles may draw only the border that faces the pages, which is on the left in right-to-left.
    if (searchable) {
        QCOMPARE(navigationView(&view)->property("_lumen_borders_sides").value<Qt::Edges>(), Qt::Edges(Qt::LeftEdge));
    }
}

void VexoPageViewTest::navigationViewsKeepOnePageSelected_data()
{
    QTest::addColumn<VexoPageView::FaceType>("face");
    QTest::newRow("list") << VexoPageView::List;
    QTest::newRow("tree") << VexoPageView::Tree;
}

// Tries the ways a selection can get lost, by mouse and through the selection model, and expects
// the second page to stay both selected and current after all of them.
void VexoPageViewTest::navigationViewsKeepOnePageSelected()
{
    QFETCH(VexoPageView::FaceType, face);

    VexoPageWidgetModel model;
    model.addPage(labelled(QStringLiteral("a")), QStringLiteral("A"));
    VexoPageWidgetItem *second = model.addPage(labelled(QStringLiteral("b")), QStringLiteral("B"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(face);
    // Two rows do not fill 400 pixels of height, so there is empty space below them for the first
    // click.
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentPage(model.index(second));

    QAbstractItemView *navigation = navigationView(&view);
    // Five pixels above the bottom edge there is no item. A click there would normally clear the
    // selection.
    QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {}, QPoint(10, navigation->viewport()->height() - 5));
    // With Control held, a click on a selected item would normally deselect it.
    QTest::mouseClick(navigation->viewport(), Qt::LeftButton, Qt::ControlModifier, navigation->visualRect(model.index(second)).center());
    // These three calls go past the mouse handling: a plain clear, a replacement by an invalid
    // index and a replacement by an empty selection. None of them may leave the view without a
    // selected page.
    navigation->selectionModel()->clear();
    navigation->selectionModel()->select(QModelIndex(), QItemSelectionModel::ClearAndSelect);
    navigation->selectionModel()->select(QItemSelection(), QItemSelectionModel::ClearAndSelect);

    QCOMPARE(navigation->selectionModel()->selectedIndexes(), QModelIndexList{model.index(second)});
    QCOMPARE(view.currentPage(), model.index(second));

    // The page that stayed selected is the one reported as left.
    QSignalSpy changed(&view, &VexoPageView::currentPageChanged);
    view.setCurrentPage(model.index(0, 0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(second));
}

// Uses one growing model to compare widths: the flat list is fixed at 300, the list is as wide as
// its names need, and the tree gets at least 300.
void VexoPageViewTest::listWidths()
{
    VexoPageWidgetModel model;
    model.addPage(labelled(QStringLiteral("a")), QStringLiteral("A"));
    VexoPageWidgetItem *page = model.addPage(labelled(QStringLiteral("b")), QStringLiteral("B"));
    VexoPageView view;
    view.setModel(&model);

    view.setFaceType(VexoPageView::FlatList);
    QCOMPARE(navigationView(&view)->width(), 300);
    view.setFaceType(VexoPageView::List);
    // Taken while the names are just "A" and "B", as the baseline that the long name must exceed.
    const int narrow = navigationView(&view)->width();
    page->setName(QStringLiteral("A page name far wider than any of the others"));
    model.addPage(labelled(QStringLiteral("c")), QStringLiteral("C"));
    // Widths follow the model once a burst of changes is over.
    QTRY_VERIFY(navigationView(&view)->width() > narrow);

    view.setFaceType(VexoPageView::Tree);
    // The new sub-page gives its parent something to expand. The tree has to open it by itself,
    // and this may happen a little later, so the check waits.
    model.addSubPage(page, labelled(QStringLiteral("d")), QStringLiteral("D"));
    auto *tree = qobject_cast<QTreeView *>(navigationView(&view));
    QTRY_VERIFY(tree->isExpanded(model.index(page)));
    QVERIFY(tree->width() >= 300);
}

// Two pages with the same name differ in nothing but the icon, so equal size hints mean that a
// page without an icon still reserves the room for one.
void VexoPageViewTest::pagesWithoutIconLineUp()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *plain = model.addPage(labelled(QStringLiteral("a")), QStringLiteral("Same name"));
    VexoPageWidgetItem *iconic = model.addPage(labelled(QStringLiteral("b")), QStringLiteral("Same name"));
    VexoPageListView list;
    // The pixmap is made exactly as large as the style wants icons in such views, so the iconic
    // page asks for the full icon space.
    const int side = list.style()->pixelMetric(QStyle::PM_IconViewIconSize);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::red);
    iconic->setIcon(QIcon(pixmap));

    VexoPageListViewDelegate delegate;
    QStyleOptionViewItem option;
    // The delegate is asked directly, without a view being shown, so the option has to carry the
    // style source, widget and font that a view would normally fill in.
    option.initFrom(&list);
    option.widget = &list;
    option.font = list.font();
    option.fontMetrics = QFontMetrics(list.font());
    const QSize withoutIcon = delegate.sizeHint(option, model.index(plain));
    QCOMPARE(withoutIcon, delegate.sizeHint(option, model.index(iconic)));
    // More than the icon's height is needed, because the name takes room of its own in addition to
    // the icon.
    QVERIFY(withoutIcon.height() > side);
    // An index without a page takes no room.
    QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(0, 0));
}

// The query "FON" differs in case from what it should find. It must match the label "Fixed font",
// the combo entry "Font colour" and the page name "Fonts", and miss the first page. Two pages are
// both called General, so the filter has to judge a page by itself and not by its name.
void VexoPageViewTest::searchFiltersPagesOneByOne()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *language = model.addPage(formPage(QStringLiteral("Language")), QStringLiteral("General"));
    VexoPageWidgetItem *fonts = model.addPage(formPage(QStringLiteral("Fixed font")), QStringLiteral("General"));
    VexoPageWidgetItem *colors = model.addPage(formPage(QStringLiteral("Scheme"), {QStringLiteral("Red"), QStringLiteral("Font colour")}),
                                               QStringLiteral("Colors"));
    VexoPageWidgetItem *fontNamed = model.addPage(formPage(QStringLiteral("Size")), QStringLiteral("Fonts"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(VexoPageView::List);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *list = qobject_cast<QListView *>(navigationView(&view));

    searchEdit(&view)->setText(QStringLiteral("FON"));
    // The filter takes effect some time after typing, so the first check waits. Once this row is
    // hidden the whole pass is over, and the other rows can be checked at once.
    QTRY_VERIFY(list->isRowHidden(model.index(language).row()));
    QVERIFY(!list->isRowHidden(model.index(fonts).row()));
    QVERIFY(!list->isRowHidden(model.index(colors).row()));
    QVERIFY(!list->isRowHidden(model.index(fontNamed).row()));
    // The view started on the first page, which is now hidden, so it moves to the first page that
    // matches.
    QCOMPARE(view.currentPage(), model.index(fonts));
    QCOMPARE(overlaysOn(fonts->widget()->findChild<QLabel *>()), 1);
    // The matching text is one of the entries in a closed combo box, so the box itself carries the
    // highlight.
    QCOMPARE(overlaysOn(colors->widget()->findChild<QComboBox *>()), 1);
    QCOMPARE(overlaysOn(language->widget()->findChild<QLabel *>()), 0);

    // A face without search field drops the highlights; back in a searchable face, the filter returns.
    view.setFaceType(VexoPageView::Tabbed);
    QCOMPARE(overlaysOn(fonts->widget()->findChild<QLabel *>()), 0);
    view.setFaceType(VexoPageView::List);
    // The old list was replaced when the face changed, and the earlier pointer must not be used
    // again.
    list = qobject_cast<QListView *>(navigationView(&view));
    QTRY_VERIFY(list->isRowHidden(model.index(language).row()));
    QCOMPARE(overlaysOn(fonts->widget()->findChild<QLabel *>()), 1);

    // Chooses a page other than the first match. Ending the search must leave the user there and
    // not return to the page shown before.
    view.setCurrentPage(model.index(colors));
    searchEdit(&view)->clear();
    QTRY_VERIFY(!list->isRowHidden(model.index(language).row()));
    QCOMPARE(overlaysOn(fonts->widget()->findChild<QLabel *>()), 0);
    QCOMPARE(overlaysOn(colors->widget()->findChild<QComboBox *>()), 0);
    QCOMPARE(view.currentPage(), model.index(colors));
}

// Searches a tree with matches at different depths: the text of A1 on the second level and the
// name of a page on the third, below B and B1. Ancestors without a match must stay visible, or the
// matches could not be reached, while C has neither a match nor a matching descendant and is
// hidden.
void VexoPageViewTest::searchShowsAncestorsOfEveryMatch()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *a = model.addPage(formPage(QStringLiteral("nothing")), QStringLiteral("A"));
    VexoPageWidgetItem *a1 = model.addSubPage(a, formPage(QStringLiteral("needle here")), QStringLiteral("A1"));
    VexoPageWidgetItem *b = model.addPage(formPage(QStringLiteral("nothing")), QStringLiteral("B"));
    VexoPageWidgetItem *b1 = model.addSubPage(b, formPage(QStringLiteral("nothing")), QStringLiteral("B1"));
    VexoPageWidgetItem *b1a = model.addSubPage(b1, formPage(QStringLiteral("nothing")), QStringLiteral("Needle page"));
    VexoPageWidgetItem *c = model.addPage(formPage(QStringLiteral("nothing")), QStringLiteral("C"));
    VexoPageView view;
    view.setModel(&model);
    QCOMPARE(view.faceType(), VexoPageView::Auto);
    auto *tree = qobject_cast<QTreeView *>(navigationView(&view));
    QVERIFY(tree);

    // Row numbers start again below each parent, so a tree row is identified by row and parent
    // together.
    auto hidden = [&](VexoPageWidgetItem *page) {
        const QModelIndex index = model.index(page);
        return tree->isRowHidden(index.row(), index.parent());
    };
    searchEdit(&view)->setText(QStringLiteral("needle"));
    QTRY_VERIFY(hidden(c));
    for (VexoPageWidgetItem *shown : {a, a1, b, b1, b1a}) {
        QVERIFY2(!hidden(shown), qPrintable(shown->name()));
    }
    // A stays visible merely as an ancestor. The current page goes to A1, the first real match in
    // tree order.
    QCOMPARE(view.currentPage(), model.index(a1));
}

// The match sits on a tab that is not in front, where its highlight cannot be seen. The tab itself
// must be marked as well, to lead the user there.
void VexoPageViewTest::searchHighlightsTabOfHiddenPage()
{
    auto *page = new QWidget;
    auto *tabs = new QTabWidget(page);
    (new QVBoxLayout(page))->addWidget(tabs);
    tabs->addTab(new QLabel(QStringLiteral("Visible")), QStringLiteral("First"));
    auto *hiddenTab = new QWidget;
    auto *secret = new QLabel(QStringLiteral("Secret option"), hiddenTab);
    tabs->addTab(hiddenTab, QStringLiteral("Second"));

    VexoPageWidgetModel model;
    model.addPage(page, QStringLiteral("Tabs"));
    // A second page is needed for the Auto face to choose a list, as a single page would give the
    // plain face without a search field.
    model.addPage(formPage(QStringLiteral("other")), QStringLiteral("Other"));
    VexoPageView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    searchEdit(&view)->setText(QStringLiteral("secret"));
    QTRY_COMPARE(overlaysOn(secret), 1);
    const QList<SearchMatchOverlay *> onBar = tabs->tabBar()->findChildren<SearchMatchOverlay *>();
    // One mark in total, on index 1: the first tab contains no match and must stay unmarked.
    QCOMPARE(onBar.size(), 1);
    QCOMPARE(onBar.first()->tabIndex(), 1);
    // The mark has to cover exactly the tab it stands for. The position may settle later than the
    // mark appears, so this is awaited.
    QTRY_COMPARE(onBar.first()->geometry(), tabs->tabBar()->tabRect(1));
}

void VexoPageViewTest::removingCurrentPageMovesOn_data()
{
    QTest::addColumn<VexoPageView::FaceType>("face");
    QTest::newRow("plain") << VexoPageView::Plain;
    QTest::newRow("list") << VexoPageView::List;
    QTest::newRow("tree") << VexoPageView::Tree;
    QTest::newRow("tabbed") << VexoPageView::Tabbed;
}

// Removes the shown page, in most faces by way of its parent, and then the remaining ones until
// the model is empty. The view must report each move once and end without a page and without a
// title.
void VexoPageViewTest::removingCurrentPageMovesOn()
{
    QFETCH(VexoPageView::FaceType, face);

    VexoPageWidgetModel model;
    VexoPageWidgetItem *a = model.addPage(labelled(QStringLiteral("a")), QStringLiteral("A"));
    VexoPageWidgetItem *b = model.addPage(labelled(QStringLiteral("b")), QStringLiteral("B"));
    VexoPageWidgetItem *b1 = model.addSubPage(b, labelled(QStringLiteral("b1")), QStringLiteral("B1"));
    VexoPageWidgetItem *c = model.addPage(labelled(QStringLiteral("c")), QStringLiteral("C"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(face);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The tabbed face has tabs for top-level pages alone, so B is made current there. The other
    // faces start on the sub-page B1, which disappears together with B.
    view.setCurrentPage(model.index(face == VexoPageView::Tabbed ? b : b1));
    QSignalSpy changed(&view, &VexoPageView::currentPageChanged);

    // Removing B takes the current page (or its parent) with it.
    model.removePage(b);
    QCOMPARE(changed.count(), 1);
    const QModelIndex now = changed.at(0).at(0).toModelIndex();
    // Either neighbour is accepted, and the checks below work from whichever page was reported.
    QVERIFY(now == model.index(a) || now == model.index(c));
    QCOMPARE(view.currentPage(), now);
    VexoPageWidgetItem *shown = model.item(now);
    if (face == VexoPageView::Tabbed) {
        auto *tabbed = qobject_cast<VexoPageTabbedView *>(navigationView(&view));
        // Of the three top-level pages A, B and C, two tabs are left.
        QCOMPARE(tabbed->tabWidget()->count(), 2);
        QVERIFY(shown->widget()->isVisible());
    } else {
        QCOMPARE(pageStack(&view)->currentWidget(), shown->widget());
        QCOMPARE(titleWidget(&view)->text(), shown->name());
    }

    model.removePage(a);
    model.removePage(c);
    // The three changes add up as from B or B1 to A, from A to C, and from C to nothing, the last
    // with an invalid index.
    QCOMPARE(changed.count(), 3);
    QVERIFY(!changed.last().at(0).toModelIndex().isValid());
    QVERIFY(titleWidget(&view)->text().isEmpty());
    QVERIFY(!titleWidget(&view)->isVisible());
}

// Checks how tabs relate to pages: which pages get one, how tab numbers shift on insertion, and
// what becomes of the page widgets once the tabs are gone.
void VexoPageViewTest::tabbedFaceKeepsTabsAndPages()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *a = model.addPage(labelled(QStringLiteral("a")), QStringLiteral("A"));
    VexoPageWidgetItem *a1 = model.addSubPage(a, labelled(QStringLiteral("a1")), QStringLiteral("A1"));
    // A page without a widget gets no tab, and neither does a sub-page. Five pages therefore make
    // three tabs, and B is tab 1 although it is row 2 of the model.
    model.addPage(nullptr, QStringLiteral("No widget"));
    VexoPageWidgetItem *b = model.addPage(labelled(QStringLiteral("b")), QStringLiteral("B"));
    VexoPageWidgetItem *c = model.addPage(labelled(QStringLiteral("c")), QStringLiteral("C"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(VexoPageView::Tabbed);
    const QPointer<VexoPageTabbedView> tabbed = qobject_cast<VexoPageTabbedView *>(navigationView(&view));
    QTabWidget *tabs = tabbed->tabWidget();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(1), QStringLiteral("B"));

    tabs->setCurrentIndex(2);
    // Tab 2 stands for row 3 of the model, so the view has to translate between the two
    // numberings.
    QCOMPARE(view.currentPage(), model.index(c));
    QSignalSpy changed(&view, &VexoPageView::currentPageChanged);

    // Z is inserted before A and pushes C from tab 2 to tab 3. The same page remains current, so
    // the tab number changes without a change being reported.
    model.insertPage(a, labelled(QStringLiteral("z")), QStringLiteral("Z"));
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(changed.count(), 0);

    // The sub-page has no tab, so its new name must not end up on one. A is now tab 1, behind Z.
    a1->setName(QStringLiteral("Renamed sub-page"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("A"));
    b->setName(QStringLiteral("Renamed"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Renamed"));

    // Guarded pointers show whether deleting the tab widget took the page widgets along. They
    // belong to the model and have to survive.
    const QList<QPointer<QWidget>> widgets{a->widget(), b->widget(), c->widget()};
    view.setFaceType(VexoPageView::List);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!tabbed);
    for (const QPointer<QWidget> &widget : widgets) {
        QVERIFY(widget);
    }
    QCOMPARE(view.currentPage(), model.index(c));
    QCOMPARE(pageStack(&view)->currentWidget(), c->widget());
    // B is not on show in the new face, so its widget has been released: no parent, and hidden so
    // that it does not appear as a window of its own.
    QVERIFY(!b->widget()->parent());
    QVERIFY(b->widget()->isHidden());
}

// The view stands on row 1 of the first model when the second is set. It must start at row 0 of
// the new model instead of carrying the old position over.
void VexoPageViewTest::newModelStartsAtItsFirstPage()
{
    VexoPageWidgetModel first;
    first.addPage(labelled(QStringLiteral("a")), QStringLiteral("A"));
    VexoPageWidgetItem *firstB = first.addPage(labelled(QStringLiteral("b")), QStringLiteral("B"));
    VexoPageWidgetModel second;
    VexoPageWidgetItem *secondA = second.addPage(labelled(QStringLiteral("x")), QStringLiteral("X"));
    second.addPage(labelled(QStringLiteral("y")), QStringLiteral("Y"));

    VexoPageView view;
    view.setModel(&first);
    view.setCurrentPage(first.index(firstB));
    view.setModel(&second);
    QCOMPARE(view.currentPage(), second.index(secondA));
    QCOMPARE(pageStack(&view)->currentWidget(), secondA->widget());
}

void VexoPageViewTest::pagesOutliveTheView_data()
{
    QTest::addColumn<VexoPageView::FaceType>("face");
    QTest::newRow("plain") << VexoPageView::Plain;
    QTest::newRow("list") << VexoPageView::List;
    QTest::newRow("tabbed") << VexoPageView::Tabbed;
}

// The model is the pages' owner; a view over it only borrows their widgets.
void VexoPageViewTest::pagesOutliveTheView()
{
    QFETCH(VexoPageView::FaceType, face);

    VexoPageWidgetModel model;
    VexoPageWidgetItem *first = model.addPage(formPage(QStringLiteral("first")), QStringLiteral("First"));
    VexoPageWidgetItem *second = model.addPage(formPage(QStringLiteral("second")), QStringLiteral("Second"));
    // Created on the heap because the view has to be destroyed in the middle of the test, while
    // the model lives on.
    auto *view = new VexoPageView;
    view->setModel(&model);
    view->setFaceType(face);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->setCurrentPage(model.index(second));
    searchEdit(view)->setText(QStringLiteral("second"));
    // The other two faces have no visible search, so there is no highlight to wait for. The text
    // is set in them all the same, so the view is also destroyed with an unused search text.
    if (face == VexoPageView::List) {
        QTRY_COMPARE(overlaysOn(second->widget()->findChild<QLabel *>()), 1);
    }
    delete view;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (VexoPageWidgetItem *page : {first, second}) {
        QVERIFY2(page->widget(), qPrintable(page->name()));
        // A widget still parented to the view would have been deleted with it. One that is
        // parentless but not hidden would become a top-level window.
        QVERIFY(!page->widget()->parent());
        QVERIFY(page->widget()->isHidden());
    }
    QCOMPARE(overlaysOn(second->widget()->findChild<QLabel *>()), 0);

    // The returned widgets must be usable again: a second view over the same model shows the very
    // same widget.
    VexoPageView another;
    another.setModel(&model);
    another.setCurrentPage(model.index(second));
    QCOMPARE(pageStack(&another)->currentWidget(), second->widget());
}

// Changes the model from a signal that is sent while the navigation tree is still processing a key
// press.
void VexoPageViewTest::rebuildDuringNavigationViewEventIsSafe()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *parent = model.addPage(labelled(QStringLiteral("p")), QStringLiteral("Parent"));
    VexoPageWidgetItem *checkable = model.addSubPage(parent, labelled(QStringLiteral("c")), QStringLiteral("Checkable"));
    checkable->setCheckable(true);
    // The toggled page gets a sub-page right in the handler, before the tree's key handling has
    // returned. The model is also the context object, so the connection ends with it.
    connect(&model, &VexoPageWidgetModel::toggled, &model, [&](VexoPageWidgetItem *page) {
        model.addSubPage(page, labelled(QStringLiteral("new")), QStringLiteral("Added on toggle"));
    });
    VexoPageView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentPage(model.index(checkable));

    // The space key toggles the page inside the tree's own key handling; the rebuild replaces that tree.
    QTest::keyClick(navigationView(&view), Qt::Key_Space);
    QVERIFY(checkable->isChecked());
    // Exactly one sub-page shows that a single key press toggled the page once.
    QCOMPARE(model.rowCount(model.index(checkable)), 1);
    QCOMPARE(view.currentPage(), model.index(checkable));
}

void VexoPageViewTest::defaultWidgetHeaderAndFooter()
{
    VexoPageWidgetModel model;
    // A page without a widget is legal; the view then shows its default widget, which the
    // following lines replace.
    model.addPage(nullptr, QStringLiteral("Empty"));
    VexoPageView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QWidget *builtIn = pageStack(&view)->currentWidget();
    QVERIFY(builtIn);
    // The expected message has to be announced before the call that prints it, and the test fails
    // if it never comes.
    QTest::ignoreMessage(QtWarningMsg, "VexoPageView::setDefaultWidget: refusing a null widget");
    view.setDefaultWidget(nullptr);
    // Setting the widget that is already in use must change nothing. Treating it as a replacement
    // would delete the very widget being set.
    view.setDefaultWidget(builtIn);
    QCOMPARE(pageStack(&view)->currentWidget(), builtIn);
    auto *placeholder = new QLabel(QStringLiteral("Nothing to see"));
    const QPointer<QWidget> oldDefault(builtIn);
    view.setDefaultWidget(placeholder);
    // No deferred deletions are flushed in between, so the old default widget has to be gone as
    // soon as the new one is set.
    QVERIFY(!oldDefault);
    QCOMPARE(pageStack(&view)->currentWidget(), placeholder);

    auto *header1 = new QLabel(QStringLiteral("Header one"));
    auto *header2 = new QLabel(QStringLiteral("Header two"));
    view.setPageHeader(header1);
    QCOMPARE(view.pageHeader(), header1);
    QVERIFY(header1->isVisible());
    QVERIFY(!titleWidget(&view)->isVisible());
    view.setPageHeader(header2);
    // The replaced header is still read here, so it must be hidden but not deleted on the spot.
    QVERIFY(!header1->isVisible());
    QVERIFY(header2->isVisible());
    // Null does not mean no header: it brings the built-in title back.
    view.setPageHeader(nullptr);
    QCOMPARE(view.pageHeader(), titleWidget(&view));
    QVERIFY(!header2->isVisible());
    QVERIFY(titleWidget(&view)->isVisible());

    auto *footer1 = new QLabel(QStringLiteral("Footer one"));
    auto *footer2 = new QLabel(QStringLiteral("Footer two"));
    view.setPageFooter(footer1);
    view.setPageFooter(footer2);
    QCOMPARE(view.pageFooter(), footer2);
    QVERIFY(!footer1->isVisible());
    QVERIFY(footer2->isVisible());
    // The view gives the footer a margin of 4 on all sides, although the label was made without
    // one.
    QCOMPARE(footer2->contentsMargins(), QMargins(4, 4, 4, 4));
}

void VexoPageViewTest::anyDestructionOrderIsSafe_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("order");
    QTest::addColumn<VexoPageView::FaceType>("face");

    // Three holders, three orders and two faces make 18 rows, named like "dialog, view first,
    // tabbed". The C strings are stored as QString when streamed, which fits the first two
    // columns.
    for (const char *holder : {"view", "page widget", "dialog"}) {
        for (const char *order : {"model first", "view first", "model child of view"}) {
            for (const auto &[faceName, face] : {std::pair{"auto", VexoPageView::Auto}, std::pair{"tabbed", VexoPageView::Tabbed}}) {
                QTest::addRow("%s, %s, %s", holder, order, faceName) << holder << order << face;
            }
        }
    }
}

// As with Qt's own views and models, model, view and dialog may go in any order: a model destroyed
// first takes its pages away from the views that show them, a view destroyed first hands the page
// widgets back.
void VexoPageViewTest::anyDestructionOrderIsSafe()
{
    QFETCH(QString, holder);
    QFETCH(QString, order);
    QFETCH(VexoPageView::FaceType, face);

    // Owns the outermost widget, whichever kind it is. The view pointer below just refers into it
    // and is invalid once this is reset.
    std::unique_ptr<QWidget> top;
    VexoPageView *view = nullptr;
    if (holder == QLatin1String("dialog")) {
        auto *dialog = new VexoPageDialog;
        view = dialog->pageWidget();
        top.reset(dialog);
    } else if (holder == QLatin1String("page widget")) {
        view = new VexoPageWidget;
        top.reset(view);
    } else {
        view = new VexoPageView;
        top.reset(view);
    }
    std::unique_ptr<VexoPageWidgetModel> ownModel;
    VexoPageWidgetModel *model = nullptr;
    if (order == QLatin1String("model child of view")) {
        // As a child, the model is deleted along with the view's other children, which is after
        // the view's own destructor body has run.
        model = new VexoPageWidgetModel(view);
    } else {
        ownModel = std::make_unique<VexoPageWidgetModel>();
        model = ownModel.get();
    }
    VexoPageWidgetItem *general = model->addPage(formPage(QStringLiteral("general")), QStringLiteral("General"));
    VexoPageWidgetItem *network = model->addPage(formPage(QStringLiteral("network")), QStringLiteral("Network"));
    // The sub-page makes the Auto rows use a tree, so they cover a different navigation view from
    // the tabbed rows.
    model->addSubPage(network, formPage(QStringLiteral("proxy")), QStringLiteral("Proxy"));
    view->setModel(model);
    view->setFaceType(face);
    top->show();
    QVERIFY(QTest::qWaitForWindowExposed(top.get()));
    // Network is a top-level page, so it can be shown in the tabs as well as in the tree.
    view->setCurrentPage(model->index(network));
    const QPointer<QWidget> shown = network->widget();
    const QPointer<QWidget> other = general->widget();
    QVERIFY(shown->isVisible());

    if (order == QLatin1String("model first")) {
        QSignalSpy changed(view, qOverload<const QModelIndex &, const QModelIndex &>(&VexoPageView::currentPageChanged));
        ownModel.reset();
        // The model deletes its page widgets, both the one on show and the one that is not, while
        // the view is still alive.
        QVERIFY(!shown);
        QVERIFY(!other);
        QVERIFY(!view->currentPage().isValid());
        QVERIFY(!changed.isEmpty());
        // Grabbing paints the whole window, so anything in it that still refers to the destroyed
        // model would be touched now.
        QVERIFY(!top->grab().isNull());
        top.reset();
    } else if (order == QLatin1String("view first")) {
        top.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown);
        QVERIFY(!shown->parent());
        QVERIFY(shown->isHidden());
        // Losing its view leaves the model complete: two top-level pages, with the sub-page not
        // counted here.
        QCOMPARE(model->rowCount(), 2);
        ownModel.reset();
        QVERIFY(!shown);
    } else {
        // One deletion has to cover everything here: the widget, the model below it and the pages
        // that the model owns.
        top.reset();
        QVERIFY(!shown);
        QVERIFY(!other);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void VexoPageViewTest::deletingShownPageMovesOn_data()
{
    QTest::addColumn<VexoPageView::FaceType>("face");
    QTest::newRow("plain") << VexoPageView::Plain;
    QTest::newRow("list") << VexoPageView::List;
    QTest::newRow("tree") << VexoPageView::Tree;
    QTest::newRow("tabbed") << VexoPageView::Tabbed;
}

// Deleting the page on show is a removal like any other: the view moves on and never reads the page.
void VexoPageViewTest::deletingShownPageMovesOn()
{
    QFETCH(VexoPageView::FaceType, face);

    VexoPageWidgetModel model;
    VexoPageWidgetItem *first = model.addPage(formPage(QStringLiteral("first")), QStringLiteral("First"));
    VexoPageWidgetItem *second = model.addPage(formPage(QStringLiteral("second")), QStringLiteral("Second"));
    model.addPage(formPage(QStringLiteral("third")), QStringLiteral("Third"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(face);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentPage(model.index(second));
    QCOMPARE(view.currentPage(), model.index(second));

    // The item is deleted directly instead of through removePage, so the model has to notice it
    // and drop the row, going from 3 to 2.
    delete second;

    QCOMPARE(model.rowCount(), 2);
    const QModelIndex current = view.currentPage();
    QVERIFY(current.isValid());
    QVERIFY(model.item(current));
    // The tabbed face does not use the stack, so the comparison makes sense in the other faces
    // alone.
    if (face != VexoPageView::Tabbed) {
        QCOMPARE(pageStack(&view)->currentWidget(), model.item(current)->widget());
    }
    QVERIFY(!view.grab().isNull());
    // The view must also remain usable, so one more ordinary move follows.
    view.setCurrentPage(model.index(first));
    QCOMPARE(view.currentPage(), model.index(first));
}

// Neither an index from a different model nor an invalid one may move the view. The foreign page
// has a valid index of its own, so checking validity would not be enough to reject it.
void VexoPageViewTest::pagesOfAnotherModelAreIgnored()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *first = model.addPage(formPage(QStringLiteral("first")), QStringLiteral("First"));
    model.addPage(formPage(QStringLiteral("second")), QStringLiteral("Second"));
    VexoPageWidgetModel other;
    VexoPageWidgetItem *stranger = other.addPage(formPage(QStringLiteral("stranger")), QStringLiteral("Stranger"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(VexoPageView::List);
    // Attached after the setup, so the choice of the first page is not counted and 0 means that
    // nothing was reported at all.
    QSignalSpy changed(&view, qOverload<const QModelIndex &, const QModelIndex &>(&VexoPageView::currentPageChanged));

    view.setCurrentPage(other.index(stranger));
    view.setCurrentPage(QModelIndex());

    QCOMPARE(view.currentPage(), model.index(first));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pageStack(&view)->currentWidget(), first->widget());
}

// The page widget is the matching label itself, with no container around it. The search has to
// examine the page widget as well as its children, and the page name "Display" cannot provide the
// match.
void VexoPageViewTest::searchFindsPageThatIsItselfALabel()
{
    VexoPageWidgetModel model;
    auto *depth = new QLabel(QStringLiteral("Colour depth"));
    model.addPage(depth, QStringLiteral("Display"));
    model.addPage(formPage(QStringLiteral("Nothing here")), QStringLiteral("Sound"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(VexoPageView::List);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    searchEdit(&view)->setText(QStringLiteral("depth"));

    auto *list = qobject_cast<QListView *>(navigationView(&view));
    QTRY_VERIFY(list->isRowHidden(1));
    QVERIFY(!list->isRowHidden(0));
    QCOMPARE(overlaysOn(depth), 1);
}

// Escape in the search field clears the search before it may close the dialog; Down leads into the
// filtered pages; a search without result says so in the navigation view.
void VexoPageViewTest::searchFieldKeys()
{
    VexoPageDialog dialog;
    dialog.setFaceType(VexoPageDialog::List);
    dialog.addPage(formPage(QStringLiteral("general")), QStringLiteral("General"));
    dialog.addPage(formPage(QStringLiteral("network")), QStringLiteral("Network"));
    dialog.addPage(formPage(QStringLiteral("sound")), QStringLiteral("Sound"));
    dialog.show();
    // Waits for the window to be active, not merely exposed, because keyboard focus is given to
    // widgets of the active window.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    VexoPageView *view = dialog.pageWidget();
    QLineEdit *edit = searchEdit(view);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QAbstractItemView *list = navigationView(view);
    // Looks the label up anew on each call, as it comes and goes with the search result. The face
    // does not change in this test, so the captured list stays valid.
    const auto noMatchLabel = [list] {
        return list->viewport()->findChild<QLabel *>(QStringLiteral("VexoPageView::NoMatch"));
    };

    QTest::keyClicks(edit, QStringLiteral("zzz"));
    QTRY_VERIFY(noMatchLabel() && noMatchLabel()->isVisible());

    QTest::keyClick(edit, Qt::Key_Escape);
    // Escape has to act at once, unlike typing, so the checks after it do not wait: the text is
    // gone, the note is removed and the rows are back.
    QVERIFY(edit->text().isEmpty());
    QVERIFY(dialog.isVisible());
    QVERIFY(!noMatchLabel());
    QVERIFY(!qobject_cast<QListView *>(list)->isRowHidden(0));

    QTest::keyClicks(edit, QStringLiteral("net"));
    QTRY_VERIFY(qobject_cast<QListView *>(list)->isRowHidden(0));
    // With General hidden, Down must move the focus into the list and land on Network, the one
    // page that is left.
    QTest::keyClick(edit, Qt::Key_Down);
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Network"));

    edit->setFocus();
    edit->clear();
    // The field is already empty, so there is nothing to clear and the key closes the dialog as
    // rejected.
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// A flat list has no visible hierarchy to unfold, so a sub-page must be listed from the start and
// be reachable by key.
void VexoPageViewTest::everyPageReachableInFlatList()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *network = model.addPage(labelled(QStringLiteral("n")), QStringLiteral("Network"));
    VexoPageWidgetItem *proxy = model.addSubPage(network, labelled(QStringLiteral("p")), QStringLiteral("Proxy"));
    model.addPage(labelled(QStringLiteral("s")), QStringLiteral("Sound"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(VexoPageView::FlatList);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QAbstractItemView *flat = navigationView(&view);
    QCOMPARE(flat->width(), 300);

    QTRY_VERIFY(!flat->visualRect(model.index(proxy)).isEmpty());
    // Listed flat: the sub-page starts where its parent does.
    QCOMPARE(flat->visualRect(model.index(proxy)).left(), flat->visualRect(model.index(network)).left());
    // Network is current at first and Proxy is listed directly below it, so one step down reaches
    // the sub-page before Sound.
    QTest::keyClick(flat, Qt::Key_Down);
    QCOMPARE(view.currentPage(), model.index(proxy));
    QCOMPARE(pageStack(&view)->currentWidget(), proxy->widget());
}

void VexoPageViewTest::checkablePagesCanBeTicked_data()
{
    QTest::addColumn<VexoPageView::FaceType>("face");
    QTest::newRow("list") << VexoPageView::List;
    QTest::newRow("flat list") << VexoPageView::FlatList;
    QTest::newRow("tree") << VexoPageView::Tree;
    QTest::newRow("tabbed") << VexoPageView::Tabbed;
}

// Each face that lists pages lets the user tick a checkable page, by keyboard and by mouse, and shows
// its state.
void VexoPageViewTest::checkablePagesCanBeTicked()
{
    QFETCH(VexoPageView::FaceType, face);

    VexoPageWidgetModel model;
    model.addPage(labelled(QStringLiteral("g")), QStringLiteral("General"));
    VexoPageWidgetItem *sync = model.addPage(labelled(QStringLiteral("s")), QStringLiteral("Synchronisation"));
    sync->setCheckable(true);
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(face);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentPage(model.index(sync));

    if (face == VexoPageView::Tabbed) {
        auto *tabbed = qobject_cast<VexoPageTabbedView *>(navigationView(&view));
        // In the tabbed face the state is shown by a real check box in the tab bar. General is not
        // checkable, so the box found belongs to the other page.
        auto *box = tabbed->tabWidget()->tabBar()->findChild<QCheckBox *>(QStringLiteral("VexoPageView::TabCheckBox"));
        QVERIFY(box);
        QCOMPARE(box->accessibleName(), QStringLiteral("Synchronisation"));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(sync->isChecked());
        // Checks the opposite direction too: a change made in the model must show in the box.
        sync->setChecked(false);
        QVERIFY(!box->isChecked());
        return;
    }
    QAbstractItemView *list = navigationView(&view);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(sync->isChecked());
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(!sync->isChecked());

    if (face == VexoPageView::List) {
        const QRect item = list->visualRect(model.index(sync));
        const QStyle *const style = list->style();
        // Aims at the centre of the box, which starts 3 pixels inside the item's top left corner.
        // With an indicator 16 pixels wide, for example, the click lands 3 + 8 = 11 pixels from
        // the left.
        const QPoint onBox = item.topLeft() + QPoint(3 + style->pixelMetric(QStyle::PM_IndicatorWidth) / 2, 3 + style->pixelMetric(QStyle::PM_IndicatorHeight) / 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onBox);
        QVERIFY(sync->isChecked());
        // A click beside the box selects without ticking.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center() + QPoint(0, item.height() / 4));
        QVERIFY(sync->isChecked());
    }
}

// Filling a dialog of the default face must not build a navigation view per page added.
void VexoPageViewTest::autoFaceKeepsItsViewWhileTheFaceStays()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *first = model.addPage(labelled(QStringLiteral("1")), QStringLiteral("First"));
    model.addPage(labelled(QStringLiteral("2")), QStringLiteral("Second"));
    VexoPageView view;
    view.setModel(&model);
    // Fetching the navigation view also carries out pending deletions, so a replaced list would
    // turn this pointer to null and fail the comparison below.
    const QPointer<QAbstractItemView> list = navigationView(&view);
    QVERIFY(qobject_cast<VexoPageListView *>(list));

    for (int i = 0; i < 5; ++i) {
        model.addPage(labelled(QStringLiteral("more")), QStringLiteral("More %1").arg(i));
    }
    QCOMPARE(navigationView(&view), list.data());

    VexoPageWidgetItem *sub = model.addSubPage(first, labelled(QStringLiteral("s")), QStringLiteral("Sub"));
    const QPointer<QAbstractItemView> tree = navigationView(&view);
    QVERIFY(qobject_cast<VexoPageTreeView *>(tree));
    // The first sub-page turned the list into a tree. A second one does not alter the face, so the
    // same tree must stay.
    VexoPageWidgetItem *another = model.addSubPage(first, labelled(QStringLiteral("t")), QStringLiteral("Another sub"));
    QCOMPARE(navigationView(&view), tree.data());

    // Taking the last sub-pages away makes it a list again.
    model.removePage(sub);
    // One sub-page is still there, so it remains a tree until the next removal.
    QVERIFY(qobject_cast<VexoPageTreeView *>(navigationView(&view)));
    model.removePage(another);
    QVERIFY(qobject_cast<VexoPageListView *>(navigationView(&view)));
}

void VexoPageViewTest::searchMarkShowsWithoutIconTheme_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << VexoTest::lightPalette();
    QTest::newRow("dark") << VexoTest::darkPalette();
}

// The search field's leading mark is the library's own drawing where no theme has one, in the field's
// text colour, and drawn again when the palette changes under it.
void VexoPageViewTest::searchMarkShowsWithoutIconTheme()
{
    QFETCH(QPalette, palette);
    // A precondition: were there a theme icon of this name, the drawing under test would not be
    // used.
    QVERIFY(!QIcon::hasThemeIcon(QStringLiteral("search")));

    VexoPageWidget pages;
    pages.addPage(new QLabel(QStringLiteral("one")), QStringLiteral("One"));
    pages.addPage(new QLabel(QStringLiteral("two")), QStringLiteral("Two"));
    pages.setFaceType(VexoPageView::List);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    // Set after the window is shown, so the mark already exists in the old colours and has to be
    // drawn again.
    pages.setPalette(palette);

    auto *search = pages.findChild<QLineEdit *>();
    QVERIFY(search && search->isVisible());
    // Its only visible label is the placeholder, which assistive technology does not read as a name.
    QVERIFY(!QAccessible::queryAccessibleInterface(search)->text(QAccessible::Name).isEmpty());
    QCOMPARE(search->actions().size(), 1);
    QVERIFY(!search->actions().first()->icon().isNull());
    // The field can contain buttons that are not on show, so the visible one is picked as the
    // mark.
    QToolButton *mark = nullptr;
    for (QToolButton *button : search->findChildren<QToolButton *>()) {
        if (button->isVisible()) {
            mark = button;
        }
    }
    QVERIFY(mark);
    const QImage image = search->grab(mark->geometry()).toImage();
    // Measured against the field's background colour. The mark counts as visible if its strongest
    // contrast reaches 3:1.
    const double contrast = VexoTest::strongestContrast(image, palette.color(QPalette::Base));
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(contrast, 0, 'f', 2)));
}

void VexoPageViewTest::searchResultsStandOut_data()
{
    // Shares the two palette rows, so both tests cover the same light and dark colours.
    searchMarkShowsWithoutIconTheme_data();
}

// What a search shows must be seen in a light and a dark palette alike: the highlight over a matching
// widget (at its edge, where the widget itself draws nothing) and the note that nothing matched.
void VexoPageViewTest::searchResultsStandOut()
{
    QFETCH(QPalette, palette);

    auto *needle = new QLabel(QStringLiteral("Needle"));
    // The margin keeps the text away from the edge, so what is measured there comes from the
    // highlight and not from a letter.
    needle->setMargin(8);
    VexoPageWidgetModel model;
    model.addPage(needle, QStringLiteral("First"));
    model.addPage(formPage(QStringLiteral("other")), QStringLiteral("Other"));
    VexoPageView view;
    view.setModel(&model);
    view.setFaceType(VexoPageView::List);
    view.setPalette(palette);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    searchEdit(&view)->setText(QStringLiteral("needle"));
    QTRY_COMPARE(overlaysOn(needle), 1);
    auto *overlay = needle->findChild<SearchMatchOverlay *>();
    // The highlight must cover the whole label. It may get its final size a little later, and
    // grabbing earlier could miss it at the edge.
    QTRY_COMPARE(overlay->size(), needle->size());
    const QImage highlighted = needle->grab().toImage();
    const QColor edge = highlighted.pixelColor(QPoint(1, highlighted.height() / 2) * highlighted.devicePixelRatio());
    const double edgeContrast = VexoTest::contrast(edge, palette.color(QPalette::Window));
    QVERIFY2(edgeContrast >= 3.0, qPrintable(QStringLiteral("highlight %1:1").arg(edgeContrast, 0, 'f', 2)));

    searchEdit(&view)->setText(QStringLiteral("nothing like it"));
    auto *list = view.findChild<QListView *>();
    QTRY_VERIFY(list->viewport()->findChild<QLabel *>(QStringLiteral("VexoPageView::NoMatch")));
    const QImage note = list->viewport()->grab().toImage();
    // The note lies on the list, so it is compared with the list's background colour and not with
    // the window's.
    const double noteContrast = VexoTest::strongestContrast(note, palette.color(QPalette::Base));
    QVERIFY2(noteContrast >= 3.0, qPrintable(QStringLiteral("no-match note %1:1").arg(noteContrast, 0, 'f', 2)));
}

VEXO_TEST_MAIN(VexoPageViewTest)
#include "vexopageviewtest.moc"
