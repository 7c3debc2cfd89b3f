#include "vexotestsupport.h"


#include <VexoPopupFrame>

#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace
{
// A frame around a line edit, as the date picker builds its year entry.
VexoPopupFrame *makeFrame(QWidget *parent)
{
    auto *frame = new VexoPopupFrame(parent);
    auto *edit = new QLineEdit(frame);
    edit->setObjectName(QStringLiteral("edit"));
    edit->resize(80, 24);
    frame->setMainWidget(edit);
    return frame;
}

// Runs action once the frame's local loop runs.
void whenOpen(VexoPopupFrame *frame, const std::function<void(VexoPopupFrame *)> &action)
{
    QTimer::singleShot(0, frame, [frame, action] {
        QTRY_VERIFY(frame->isVisible());
        action(frame);
    });
}
}

class VexoPopupFrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void execReturnsHowItWasClosed_data();
    void execReturnsHowItWasClosed();
    void frameDeletedDuringExecEndsTheLoop();
    void popupStaysOnScreen_data();
    void popupStaysOnScreen();
    void mainWidgetFillsTheInside();

private:
    QWidget m_window;
};

void VexoPopupFrameTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
    m_window.resize(400, 300);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void VexoPopupFrameTest::cleanup()
{
    const QWidgetList left = VexoTest::visibleTopLevelWidgets();
    QCOMPARE(left, QWidgetList({&m_window}));
}

void VexoPopupFrameTest::execReturnsHowItWasClosed_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");

    QTest::newRow("escape") << "escape" << 0;
    QTest::newRow("close with a result") << "close" << 5;
    QTest::newRow("click outside") << "outside" << 0;
    QTest::newRow("result, then escape") << "close-then-escape" << 0;
}

void VexoPopupFrameTest::execReturnsHowItWasClosed()
{
    QFETCH(QString, how);
    QFETCH(int, expected);

    std::unique_ptr<VexoPopupFrame> frame(makeFrame(&m_window));
    // A result set before exec must not survive into it.
    frame->close(7);
    whenOpen(frame.get(), [how](VexoPopupFrame *open) {
        auto *edit = open->findChild<QLineEdit *>(QStringLiteral("edit"));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        if (how == QLatin1String("escape")) {
            QTest::keyClick(open, Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            open->close(5);
        } else if (how == QLatin1String("outside")) {
            // Qt hands a press anywhere to the open pop-up; outside its rectangle the pop-up closes.
            QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(open->width() + 20, open->height() + 20));
        } else {
            open->close(3);
            QTest::keyClick(open, Qt::Key_Escape);
        }
    });
    const int result = frame->exec(m_window.mapToGlobal(QPoint(10, 10)));
    QCOMPARE(result, expected);
    QVERIFY(!frame->isVisible());
}

void VexoPopupFrameTest::frameDeletedDuringExecEndsTheLoop()
{
    QPointer<VexoPopupFrame> frame = makeFrame(&m_window);
    whenOpen(frame, [](VexoPopupFrame *open) {
        open->deleteLater();
    });
    QCOMPARE(frame->exec(10, 10), 0);
    QVERIFY(!frame);
}

void VexoPopupFrameTest::popupStaysOnScreen_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("expectedOffset");

    const QSize frameSize(100, 50);
    QTest::newRow("inside") << QPoint(20, 30) << QPoint(20, 30);
    QTest::newRow("past the right edge") << QPoint(-10, 30) << QPoint(-frameSize.width(), 30);
    QTest::newRow("past the bottom right corner") << QPoint(-1, -1) << QPoint(-frameSize.width(), -frameSize.height());
}

// Offsets are from the screen's top left corner when positive, from its bottom right (the point just
// outside) when negative.
void VexoPopupFrameTest::popupStaysOnScreen()
{
    QFETCH(QPoint, offset);
    QFETCH(QPoint, expectedOffset);

    const QRect screen = m_window.screen()->geometry();
    const auto place = [&screen](const QPoint &at) {
        return QPoint(at.x() < 0 ? screen.x() + screen.width() + at.x() : screen.x() + at.x(),
                      at.y() < 0 ? screen.y() + screen.height() + at.y() : screen.y() + at.y());
    };
    std::unique_ptr<VexoPopupFrame> frame(makeFrame(&m_window));
    frame->resize(100, 50);
    // The offscreen platform shifts a window by imagined decoration margins when it first creates it;
    // a first showing gets that out of the way, so the placement itself can be compared.
    frame->popup(screen.topLeft() + QPoint(200, 200));
    frame->hide();

    frame->popup(place(offset));
    QCOMPARE(frame->pos(), place(expectedOffset));
    QVERIFY(screen.contains(frame->geometry()));
    frame->hide();
}

void VexoPopupFrameTest::mainWidgetFillsTheInside()
{
    std::unique_ptr<VexoPopupFrame> frame(makeFrame(&m_window));
    auto *edit = frame->findChild<QLineEdit *>(QStringLiteral("edit"));
    const int border = frame->frameWidth();
    QVERIFY(border > 0);
    QCOMPARE(frame->size(), QSize(80 + 2 * border, 24 + 2 * border));

    frame->resize(200, 60);
    QApplication::sendPostedEvents();
    frame->show();
    QCOMPARE(edit->geometry(), QRect(border, border, 200 - 2 * border, 60 - 2 * border));
    frame->hide();
}

VEXO_TEST_MAIN(VexoPopupFrameTest)
#include "vexopopupframetest.moc"
