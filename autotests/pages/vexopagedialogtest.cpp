/*
 * Checks the dialog that joins a page widget with a button box: how its buttons end it, where the
 * box sits, which signals it passes on, and what happens when either part is replaced, set again
 * or taken away. Signal spies count emissions, so a connection made twice shows up as a count of
 * two. Guarded pointers tell whether a replaced part was really deleted and whether the other one
 * survived. As cleanup() runs after each test and tolerates no visible top-level window, a dialog
 * that was shown has to be closed or go out of scope first.
 */
#include "vexotestsupport.h"

#include <VexoPageDialog>
#include <VexoPageWidget>
#include <VexoPageWidgetItem>
#include <VexoStandardGuiItem>

#include <QAbstractItemView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

class VexoPageDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void buttonsCloseTheDialog_data();
    void buttonsCloseTheDialog();
    void buttonsSitUnderThePages_data();
    void buttonsSitUnderThePages();
    void pageSignalsReachTheDialog();
    void replacingButtonBoxKeepsSingleForwarding();
    void replacingPageWidgetKeepsButtonBox();
    void settingTheSameParts();
    void nullArgumentsAreRefused();
    void standardButtonsTakeLibraryItems();
    void hugeTextsStayOnScreen_data();
    void hugeTextsStayOnScreen();
};

void VexoPageDialogTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
}

void VexoPageDialogTest::cleanup()
{
    // No event loop runs between tests, so pending deleteLater() calls are carried out by hand
    // before the window check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoPageDialogTest::buttonsCloseTheDialog_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << QDialogButtonBox::Ok << int(QDialog::Accepted);
    QTest::newRow("cancel") << QDialogButtonBox::Cancel << int(QDialog::Rejected);
}

void VexoPageDialogTest::buttonsCloseTheDialog()
{
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(int, result);

    VexoPageDialog dialog;
    dialog.addPage(new QLabel(QStringLiteral("content")), QStringLiteral("Page"));
    QCOMPARE(dialog.buttonBox()->objectName(), QStringLiteral("buttonbox"));
    QVERIFY(dialog.button(QDialogButtonBox::Ok));
    QVERIFY(dialog.button(QDialogButtonBox::Cancel));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // exec() blocks until the dialog closes, so the click has to be arranged beforehand. The cast
    // holds because this dialog is the one that exec() makes modal.
    VexoTest::whenModal([button](QWidget *modal) {
        static_cast<VexoPageDialog *>(modal)->button(button)->click();
    });
    QCOMPARE(dialog.exec(), result);
    // Cancel has to end the dialog without emitting accepted() at all, while Ok emits it once.
    QCOMPARE(accepted.count(), result == QDialog::Accepted ? 1 : 0);
}

void VexoPageDialogTest::buttonsSitUnderThePages_data()
{
    // The face travels as a plain int and is cast back to the enum in the test.
    QTest::addColumn<int>("face");
    QTest::newRow("list") << int(VexoPageDialog::List);
    QTest::newRow("tree") << int(VexoPageDialog::Tree);
}

void VexoPageDialogTest::buttonsSitUnderThePages()
{
    QFETCH(int, face);

    VexoPageDialog dialog;
    auto *content = new QLabel(QStringLiteral("content"));
    dialog.addPage(content, QStringLiteral("First"));
    dialog.addPage(new QLabel(QStringLiteral("more")), QStringLiteral("Second"));
    dialog.setFaceType(VexoPageDialog::FaceType(face));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A view given up through deleteLater() would still be a child of the page widget, and the
    // search below could return it instead of the current one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only direct children are searched, so an item view inside a page could not be mistaken for
    // the navigation.
    auto *navigation = dialog.pageWidget()->findChild<QAbstractItemView *>(QString(), Qt::FindDirectChildrenOnly);
    const QRect boxRect(dialog.buttonBox()->mapTo(&dialog, QPoint(0, 0)), dialog.buttonBox()->size());
    const QRect navigationRect(navigation->mapTo(&dialog, QPoint(0, 0)), navigation->size());
    const QRect contentRect(content->mapTo(&dialog, QPoint(0, 0)), content->size());
    // QRect::right() is left + width - 1. A navigation view at x = 0 that is 200 wide ends at 199,
    // so a box starting at 200 passes. Together with the check against the content, this places
    // the box below the page and beside the navigation, not across the full width.
    QVERIFY(boxRect.left() >= navigationRect.right());
    QVERIFY(boxRect.top() >= contentRect.bottom());
    QCOMPARE(dialog.pageWidget()->pageFooter(), dialog.buttonBox());
}

void VexoPageDialogTest::pageSignalsReachTheDialog()
{
    VexoPageDialog dialog;
    QSignalSpy current(&dialog, &VexoPageDialog::currentPageChanged);
    VexoPageWidgetItem *first = dialog.addPage(new QLabel(QStringLiteral("1")), QStringLiteral("First"));
    VexoPageWidgetItem *second = dialog.addPage(new QLabel(QStringLiteral("2")), QStringLiteral("Second"));
    // Two pages were added but only one change was signalled: the first page becomes current by
    // itself, with null as the previous page, and adding the second leaves it current.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).value<VexoPageWidgetItem *>(), first);
    QCOMPARE(current.at(0).at(1).value<VexoPageWidgetItem *>(), nullptr);

    dialog.setCurrentPage(second);
    QCOMPARE(dialog.currentPage(), second);
    QCOMPARE(current.count(), 2);
    QCOMPARE(current.at(1).at(1).value<VexoPageWidgetItem *>(), first);

    // Checking a page in the navigation view goes through the model.
    second->setCheckable(true);
    QSignalSpy toggled(dialog.pageWidget(), &VexoPageWidget::pageToggled);
    QAbstractItemModel *model = dialog.pageWidget()->model();
    // Row 1 at the top level is the second page. It was made checkable above, and setData() has to
    // report success for the toggle to count.
    QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).value<VexoPageWidgetItem *>(), second);
    QCOMPARE(toggled.at(0).at(1).toBool(), true);

    // The page can still be read while its removal is announced.
    QString removedName;
    // The slot runs directly inside removePage(), so it copies the name while the page still
    // exists.
    connect(&dialog, &VexoPageDialog::pageRemoved, this, [&removedName](VexoPageWidgetItem *page) {
        removedName = page->name();
    });
    const QPointer<VexoPageWidgetItem> guard(second);
    dialog.removePage(second);
    QCOMPARE(removedName, QStringLiteral("Second"));
    // The guard is already null although no events were processed, so the page is deleted by the
    // time removePage() returns. As it was the current page, the remaining one takes over.
    QVERIFY(!guard);
    QCOMPARE(dialog.currentPage(), first);
}

void VexoPageDialogTest::replacingButtonBoxKeepsSingleForwarding()
{
    VexoPageDialog dialog;
    dialog.addPage(new QLabel(QStringLiteral("1")), QStringLiteral("First"));
    VexoPageWidgetItem *second = dialog.addPage(new QLabel(QStringLiteral("2")), QStringLiteral("Second"));
    const QPointer<QDialogButtonBox> oldBox = dialog.buttonBox();
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok);
    dialog.setButtonBox(box);
    // The old box is deleted immediately, without waiting for the event loop. Pointers to it or
    // its buttons must not be kept across setButtonBox().
    QVERIFY(!oldBox);
    QCOMPARE(dialog.pageWidget()->pageFooter(), box);

    QSignalSpy current(&dialog, &VexoPageDialog::currentPageChanged);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.setCurrentPage(second);
    // Replacing the box must not connect the page signals a second time, or one page change would
    // be reported twice. The click on Ok below checks the same for accepted().
    QCOMPARE(current.count(), 1);
    dialog.show();
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog.isVisible());

    // The box lives inside the page widget as its footer, so taking it away must leave the page
    // widget alive, only with an empty footer.
    const QPointer<VexoPageWidget> pages = dialog.pageWidget();
    dialog.setButtonBox(nullptr);
    QVERIFY(!dialog.buttonBox());
    QVERIFY(!dialog.button(QDialogButtonBox::Ok));
    QVERIFY(pages);
    QVERIFY(!pages->pageFooter());
}

void VexoPageDialogTest::replacingPageWidgetKeepsButtonBox()
{
    VexoPageDialog dialog;
    const QPointer<VexoPageWidget> oldPages = dialog.pageWidget();
    const QPointer<QDialogButtonBox> box = dialog.buttonBox();
    auto *pages = new VexoPageWidget;
    // The page is added before the widget belongs to the dialog, so the dialog has to adopt a
    // current page whose change signal it never saw.
    VexoPageWidgetItem *page = pages->addPage(new QLabel(QStringLiteral("new")), QStringLiteral("New"));
    dialog.setPageWidget(pages);

    QVERIFY(!oldPages);
    // The box was the footer of the widget that has just been deleted. It survives only if it is
    // moved out before that deletion.
    QVERIFY(box);
    QCOMPARE(pages->pageFooter(), box.data());
    QCOMPARE(pages->parent(), &dialog);
    QCOMPARE(dialog.currentPage(), page);

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy current(&dialog, &VexoPageDialog::currentPageChanged);
    // The inner addPage() runs first and does not change the current page, so the single signal
    // comes from setCurrentPage(). It also shows that the new widget is connected to the dialog.
    dialog.setCurrentPage(dialog.addPage(new QLabel(QStringLiteral("another")), QStringLiteral("Another")));
    QCOMPARE(current.count(), 1);
    dialog.show();
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
}

void VexoPageDialogTest::settingTheSameParts()
{
    VexoPageDialog dialog;
    const QPointer<VexoPageWidget> pages = dialog.pageWidget();
    const QPointer<QDialogButtonBox> box = dialog.buttonBox();
    // A setter that deletes the old part before storing the new one would destroy the very object
    // it was given. Both setters have to notice that nothing changes, and the single accepted()
    // below shows that no connection was doubled.
    dialog.setPageWidget(pages);
    dialog.setButtonBox(box);
    QVERIFY(pages);
    QVERIFY(box);

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    dialog.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
}

// Null pointers where an object is expected are refused with a warning, or mean what the
// documentation gives them (no parent page, no button box, no page widget).
void VexoPageDialogTest::nullArgumentsAreRefused()
{
    VexoPageDialog dialog;
    VexoPageWidgetItem *page = dialog.addPage(new QLabel(QStringLiteral("p")), QStringLiteral("Page"));
    QSignalSpy removed(&dialog, &VexoPageDialog::pageRemoved);
    // Counted before the refused calls, so that the comparison below does not depend on which
    // buttons the dialog starts with.
    const int buttons = int(dialog.buttonBox()->buttons().size());

    QTest::ignoreMessage(QtWarningMsg, "VexoPageDialog::addActionButton: refusing a null button");
    dialog.addActionButton(nullptr);
    // Here the warning comes from the model underneath, not from the dialog, so its text names the
    // model. The sub-page call prints the same one and needs its own registration, as each covers
    // one message.
    QTest::ignoreMessage(QtWarningMsg, "VexoPageWidgetModel: refusing a null page");
    dialog.addPage(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "VexoPageWidgetModel: refusing a null page");
    dialog.addSubPage(page, nullptr);
    // No message is registered for these two calls. They simply change nothing: no removal is
    // signalled and the current page stays.
    dialog.removePage(nullptr);
    dialog.setCurrentPage(nullptr);

    QCOMPARE(dialog.buttonBox()->buttons().size(), buttons);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(dialog.currentPage(), page);
    QCOMPARE(dialog.pageWidget()->model()->rowCount(), 1);

    dialog.setButtonBox(nullptr);
    // Without a button box, the button stays the caller's.
    QPushButton orphan(QStringLiteral("Orphan"));
    dialog.addActionButton(&orphan);
    QVERIFY(!orphan.parent());
    // Without a page widget there is nowhere to add a page, so addPage() returns null, and
    // currentPage() does too.
    dialog.setPageWidget(nullptr);
    // Nor does a page widget that no page takes.
    QLabel stray(QStringLiteral("q"));
    QVERIFY(!dialog.addPage(&stray, QStringLiteral("Nowhere")));
    QVERIFY(!stray.parent());
    QVERIFY(!dialog.currentPage());
}

// The standard buttons read in the library's catalogue, not in Qt's.
void VexoPageDialogTest::standardButtonsTakeLibraryItems()
{
    VexoPageDialog dialog;
    QCOMPARE(dialog.button(QDialogButtonBox::Ok)->text(), VexoStandardGuiItem::ok().text());
    QCOMPARE(dialog.button(QDialogButtonBox::Cancel)->text(), VexoStandardGuiItem::cancel().text());
    // This replaces the buttons made at construction, so the library's texts have to be applied
    // again whenever the set changes, not just once.
    dialog.setStandardButtons(QDialogButtonBox::Close | QDialogButtonBox::Help | QDialogButtonBox::Apply);
    QCOMPARE(dialog.button(QDialogButtonBox::Close)->text(), VexoStandardGuiItem::close().text());
    QCOMPARE(dialog.button(QDialogButtonBox::Help)->text(), VexoStandardGuiItem::help().text());
    QCOMPARE(dialog.button(QDialogButtonBox::Apply)->text(), VexoStandardGuiItem::apply().text());
}

void VexoPageDialogTest::hugeTextsStayOnScreen_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("inName");
    const QList<QPair<const char *, int>> faces{{"auto", VexoPageDialog::Auto},     {"plain", VexoPageDialog::Plain},
                                                {"list", VexoPageDialog::List},     {"tree", VexoPageDialog::Tree},
                                                {"tabbed", VexoPageDialog::Tabbed}, {"flat list", VexoPageDialog::FlatList}};
    // Each of the six faces gives two rows, twelve in all, such as "tree, header". The names are C
    // strings because addRow() formats them with %s.
    for (const auto &[name, face] : faces) {
        QTest::addRow("%s, name", name) << face << true;
        QTest::addRow("%s, header", name) << face << false;
    }
}

// Page names and headers come from the application; a megabyte of either (one unbroken run) must
// neither widen nor lengthen the dialog past its screen, in any face.
void VexoPageDialogTest::hugeTextsStayOnScreen()
{
    QFETCH(int, face);
    QFETCH(bool, inName);

    // One run of 1048576 letters without a space, so word wrapping finds no place to break it.
    const QString huge(1024 * 1024, QLatin1Char('x'));
    VexoPageDialog dialog;
    // In the name rows all three pages carry the long text. In the header rows only the first page
    // does, through setHeader() below, and the names stay short.
    VexoPageWidgetItem *first = dialog.addPage(new QLabel(QStringLiteral("content")), inName ? huge : QStringLiteral("First"));
    if (!inName) {
        first->setHeader(huge);
    }
    VexoPageWidgetItem *second = dialog.addPage(new QLabel(QStringLiteral("more")), inName ? huge : QStringLiteral("Second"));
    dialog.addSubPage(second, new QLabel(QStringLiteral("sub")), inName ? huge : QStringLiteral("Sub"));
    dialog.setFaceType(VexoPageDialog::FaceType(face));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QRect available = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.width() <= available.width() && dialog.height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
    const auto *navigation = dialog.pageWidget()->findChild<QAbstractItemView *>(QString(), Qt::FindDirectChildrenOnly);
    // Not every face needs an item view for its navigation, so a missing one is accepted. Where
    // there is one, it has to stay below half the screen's width: on 800 pixels, 399 passes and
    // 400 fails.
    if (navigation) {
        QVERIFY2(navigation->width() < available.width() / 2, qPrintable(QString::number(navigation->width())));
    }
    // Painted as well: eliding or wrapping a megabyte on every paint would hang here.
    QVERIFY(!dialog.grab().isNull());
}

VEXO_TEST_MAIN(VexoPageDialogTest)
#include "vexopagedialogtest.moc"
