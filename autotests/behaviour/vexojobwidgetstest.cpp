/*
 * Checks the window and the user timestamp that are attached to a job, for which a plain QObject
 * serves. Both are stored through VexoJobWidgets and can also be read as dynamic properties of the
 * job, so the tests compare the getters with the properties. A window must disappear from the job
 * when its widget is destroyed, and a timestamp may only be replaced by a later one.
 */
#include "vexotestsupport.h"

#include <VexoJobWidgets>

#include <QWindow>

class VexoJobWidgetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void windowPropertiesFollowTheWidget();
    void userTimestampOnlyMovesForward_data();
    void userTimestampOnlyMovesForward();
};

void VexoJobWidgetsTest::windowPropertiesFollowTheWidget()
{
    QObject job;
    QCOMPARE(VexoJobWidgets::window(&job), nullptr);

    auto *shown = new QWidget;
    shown->show();
    // Once exposed, the widget has a native window, so the handle and id compared below exist.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    VexoJobWidgets::setWindow(&job, shown);
    QCOMPARE(VexoJobWidgets::window(&job), shown);
    QCOMPARE(job.property("window").value<QWindow *>(), shown->windowHandle());
    QCOMPARE(job.property("window-id").value<WId>(), shown->windowHandle()->winId());

    // A widget without a window of its own leaves no id of the earlier one behind.
    QWidget child;
    // The child was never shown and has no window handle. The widget itself is still remembered,
    // but the window property becomes null and the id property is removed.
    VexoJobWidgets::setWindow(&job, &child);
    QCOMPARE(VexoJobWidgets::window(&job), &child);
    QCOMPARE(job.property("window").value<QWindow *>(), nullptr);
    QVERIFY(!job.property("window-id").isValid());

    // Once the widget is gone, the job no longer points to it.
    VexoJobWidgets::setWindow(&job, shown);
    delete shown;
    QCOMPARE(VexoJobWidgets::window(&job), nullptr);
    QCOMPARE(job.property("window").value<QWindow *>(), nullptr);
    QVERIFY(!job.property("window-id").isValid());

    // The earlier widget's death watch went with the new call.
    auto *earlier = new QWidget;
    VexoJobWidgets::setWindow(&job, earlier);
    VexoJobWidgets::setWindow(&job, &child);
    delete earlier;
    QCOMPARE(VexoJobWidgets::window(&job), &child);

    VexoJobWidgets::setWindow(&job, nullptr);
    QCOMPARE(VexoJobWidgets::window(&job), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("null job")));
    VexoJobWidgets::setWindow(nullptr, &child);
    QCOMPARE(VexoJobWidgets::window(nullptr), nullptr);
}

void VexoJobWidgetsTest::userTimestampOnlyMovesForward_data()
{
    QTest::addColumn<qulonglong>("stored");
    QTest::addColumn<qulonglong>("time");
    QTest::addColumn<qulonglong>("expected");
    QTest::newRow("none stored") << 0ULL << 100ULL << 100ULL;
    QTest::newRow("later") << 200ULL << 300ULL << 300ULL;
    QTest::newRow("older") << 200ULL << 100ULL << 200ULL;
    QTest::newRow("equal") << 200ULL << 200ULL << 200ULL;
    // Times are compared as 32-bit values that wrap: 0x10 - 0xFFFFFFF0 gives 0x20, so the new time
    // is 32 ahead although its number is smaller.
    QTest::newRow("wrapped around") << 0xFFFFFFF0ULL << 0x10ULL << 0x10ULL;
    QTest::newRow("at the end of the forward half") << 1ULL << 0x7FFFFFFFULL << 0x7FFFFFFFULL;
    // The distance from 1 is 0x7FFFFFFF here and counts as backward, so 1 stays. In the row above
    // it is 0x7FFFFFFE, the largest step still taken as forward.
    QTest::newRow("just beyond the forward half") << 1ULL << 0x80000000ULL << 1ULL;
    QTest::newRow("far behind across the wrap") << 0x10ULL << 0xFFFFFFF0ULL << 0x10ULL;
}

void VexoJobWidgetsTest::userTimestampOnlyMovesForward()
{
    QFETCH(qulonglong, stored);
    QFETCH(qulonglong, time);
    QFETCH(qulonglong, expected);
    QObject job;
    QCOMPARE(VexoJobWidgets::userTimestamp(&job), 0UL);
    // In the row with nothing stored this passes 0, which is also what the getter returns for a
    // fresh job, and the next time is then taken.
    VexoJobWidgets::updateUserTimestamp(&job, static_cast<unsigned long>(stored));
    VexoJobWidgets::updateUserTimestamp(&job, static_cast<unsigned long>(time));
    QCOMPARE(static_cast<qulonglong>(VexoJobWidgets::userTimestamp(&job)), expected);
    QCOMPARE(job.property("userTimestamp").value<unsigned long long>(), expected);
}

VEXO_TEST_MAIN(VexoJobWidgetsTest)
#include "vexojobwidgetstest.moc"
