/*
 * Tests a widget that selects a rectangle of a picture by mouse and keyboard, and the dialog built
 * around it. Mouse events go to the inner label that shows the picture, so their points are in the
 * shown, possibly scaled, picture; selectedRegion() uses the same scale and
 * unzoomedSelectedRegion() converts to picture pixels. The dialog's static calls block, so their
 * answers are arranged beforehand.
 */
#include "vexotestsupport.h"

#include <VexoPixmapRegionSelectorDialog>
#include <VexoPixmapRegionSelectorWidget>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

namespace
{
// Red and green hold the pixel's column and row modulo 256, so a cut from the wrong place or
// turned the wrong way has other colours. Pixel (300, 20) gets red 44 and green 20; up to 256 ×
// 256 no colour repeats.
QPixmap picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
        }
    }
    return QPixmap::fromImage(image);
}

QLabel *pictureLabel(VexoPixmapRegionSelectorWidget *widget)
{
    return widget->findChild<QLabel *>(QStringLiteral("pixmapLabel"));
}

// The points are in label coordinates and may lie outside it. The move names no button as its
// cause but lists the left one as held, as Qt does for moves during a drag. sendEvent() delivers
// it before the release follows.
void drag(QWidget *label, QPoint from, QPoint to)
{
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, label->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &move);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, to);
}
}

class VexoPixmapRegionSelectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup()
    {
        QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList());
        // An override cursor set during a drag must be restored once for each time it was set, or
        // it would stay on for the whole application.
        QVERIFY(!QApplication::overrideCursor());
    }

    void draggingSelectsWithTheForcedRatio_data()
    {
        QTest::addColumn<int>("ratioWidth");
        QTest::addColumn<int>("ratioHeight");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("expected");
        // The picture is 200 × 150. Free: 110 - 10 = 100 wide and 50 - 10 = 40 high, in either
        // direction. Square: the longer side, 100, sets both. From y = 100 just 50 rows are left,
        // so the square shrinks to 50 × 50. For 2:1 the drag stops at column 0, giving width 40
        // and height 20. A ratio with a 0 in it forces nothing.
        QTest::newRow("free") << 0 << 0 << QPoint(10, 10) << QPoint(110, 50) << QRect(10, 10, 100, 40);
        QTest::newRow("free, backwards") << 0 << 0 << QPoint(110, 50) << QPoint(10, 10) << QRect(10, 10, 100, 40);
        QTest::newRow("square") << 1 << 1 << QPoint(10, 10) << QPoint(110, 50) << QRect(10, 10, 100, 100);
        QTest::newRow("square, shrunk at the bottom") << 1 << 1 << QPoint(10, 100) << QPoint(110, 140) << QRect(10, 100, 50, 50);
        QTest::newRow("2:1, past the left edge") << 2 << 1 << QPoint(40, 40) << QPoint(-50, 60) << QRect(0, 40, 40, 20);
        QTest::newRow("height 0 is free") << 3 << 0 << QPoint(10, 10) << QPoint(60, 30) << QRect(10, 10, 50, 20);
    }

    void draggingSelectsWithTheForcedRatio()
    {
        QFETCH(int, ratioWidth);
        QFETCH(int, ratioHeight);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, expected);
        VexoPixmapRegionSelectorWidget widget;
        widget.setPixmap(picture(200, 150));
        widget.setSelectionAspectRatio(ratioWidth, ratioHeight);
        drag(pictureLabel(&widget), from, to);
        QCOMPARE(widget.selectedRegion(), expected);
        QCOMPARE(widget.selectedImage().size(), expected.size());
    }

    void clickWithoutDragSelectsEverything()
    {
        VexoPixmapRegionSelectorWidget widget;
        widget.setPixmap(picture(200, 150));
        // A release that no press of ours started leaves the application's own cursor alone.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTest::mouseRelease(pictureLabel(&widget), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();

        widget.setSelectedRegion(QRect(5, 5, 20, 20));
        // The point lies outside the 20 × 20 selection, so the click starts a new selection, which
        // stays empty and falls back to the whole picture.
        QTest::mouseClick(pictureLabel(&widget), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
        QCOMPARE(widget.selectedRegion(), QRect(0, 0, 200, 150));
    }

    void movingStopsAtTheLastColumn()
    {
        VexoPixmapRegionSelectorWidget widget;
        widget.setPixmap(picture(200, 150));
        widget.setSelectedRegion(QRect(10, 10, 50, 40));
        drag(pictureLabel(&widget), QPoint(20, 20), QPoint(199, 25));
        // The press is inside the selection, so the drag moves it by (179, 5). x would be 189 but
        // stops at 200 - 50 = 150; y becomes 15. The size stays the same.
        QCOMPARE(widget.selectedRegion(), QRect(150, 15, 50, 40));
        drag(pictureLabel(&widget), QPoint(160, 20), QPoint(260, 20));
        QCOMPARE(widget.selectedRegion().right(), 199);
    }

    void zoomedSelectionReportsPicturePixelsAndZoomReturnsToOne()
    {
        VexoPixmapRegionSelectorWidget widget;
        widget.setPixmap(picture(400, 200));
        widget.setMaximumWidgetSize(200, 200);
        // 400 × 200 fits into 200 × 200 at half size, so the selection set below doubles in
        // picture pixels: (50, 20, 100, 40) becomes (100, 40, 200, 80).
        QCOMPARE(pictureLabel(&widget)->pixmap().size(), QSize(200, 100));
        widget.setSelectedRegion(QRect(50, 20, 100, 40));
        QCOMPARE(widget.unzoomedSelectedRegion(), QRect(100, 40, 200, 80));

        // Given room enough, the picture shows at its own size again and the zoom is back at 1.
        widget.setMaximumWidgetSize(500, 500);
        QCOMPARE(pictureLabel(&widget)->pixmap().size(), QSize(400, 200));
        QCOMPARE(widget.unzoomedSelectedRegion(), widget.selectedRegion());
        QCOMPARE(widget.selectedRegion(), QRect(100, 40, 200, 80));

        // Upright, the picture needs scaling in a room of 400 × 300; turned back it fits at zoom 1.
        widget.setMaximumWidgetSize(400, 300);
        widget.resetSelection();
        widget.rotateClockwise();
        // The turned picture is 200 × 400 and has to fit a height of 300: the factor is 0.75,
        // which gives 150 × 300. The unzoomed region still counts full picture pixels.
        QCOMPARE(pictureLabel(&widget)->pixmap().size(), QSize(150, 300));
        QCOMPARE(widget.unzoomedSelectedRegion(), QRect(0, 0, 200, 400));
        widget.rotateCounterclockwise();
        QCOMPARE(pictureLabel(&widget)->pixmap().size(), QSize(400, 200));
        QCOMPARE(widget.unzoomedSelectedRegion(), widget.selectedRegion());
    }

    void rotatingKeepsTheSelectedArea_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("clockwise") << int(VexoPixmapRegionSelectorWidget::Rotate90);
        QTest::newRow("counterclockwise") << int(VexoPixmapRegionSelectorWidget::Rotate270);
    }

    void rotatingKeepsTheSelectedArea()
    {
        QFETCH(int, direction);
        VexoPixmapRegionSelectorWidget widget;
        widget.setPixmap(picture(200, 150));
        widget.setSelectedRegion(QRect(10, 20, 30, 40));
        const QImage before = widget.selectedImage();
        QSignalSpy rotated(&widget, &VexoPixmapRegionSelectorWidget::pixmapRotated);
        widget.rotate(VexoPixmapRegionSelectorWidget::RotateDirection(direction));
        QCOMPARE(rotated.count(), 1);
        QCOMPARE(widget.pixmap().size(), QSize(150, 200));
        QTransform turn;
        turn.rotate(direction == VexoPixmapRegionSelectorWidget::Rotate90 ? 90 : 270);
        // Comparing the cut images checks place and direction at once: the turned selection must
        // hold the same pixels as the old cut turned by the same angle.
        QCOMPARE(widget.selectedImage(), before.transformed(turn));

        widget.rotate(VexoPixmapRegionSelectorWidget::Rotate180);
        // Unlike the quarter turns, a half turn leaves the whole picture selected.
        QCOMPARE(widget.selectedRegion(), QRect(0, 0, 150, 200));
    }

    void keyboardMovesAndResizesTheSelection()
    {
        VexoPixmapRegionSelectorWidget widget;
        widget.setPixmap(picture(200, 150));
        widget.setSelectedRegion(QRect(10, 10, 20, 20));
        QTest::keyClick(&widget, Qt::Key_Right);
        QTest::keyClick(&widget, Qt::Key_Down, Qt::ControlModifier);
        // Right moves by 1, from x = 10 to 11; Ctrl+Down moves by 10, from y = 10 to 20.
        // Shift+Right below widens the selection from 20 to 21.
        QCOMPARE(widget.selectedRegion(), QRect(11, 20, 20, 20));
        QTest::keyClick(&widget, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(widget.selectedRegion().size(), QSize(21, 20));
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(widget.selectedRegion(), QRect(0, 0, 200, 150));
    }

    void popupMenuOffersRotation()
    {
        VexoPixmapRegionSelectorWidget widget;
        widget.setPixmap(picture(40, 20));
        QString popupName;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                // The timer runs before the press, so it can drive the menu even from within the
                // menu's own event loop. It stops first, so that the keys are not sent twice.
                poll.stop();
                popupName = popup->objectName();
                // The first action is the section title; the next one rotates clockwise.
                QTest::keyClick(popup, Qt::Key_Down);
                QTest::keyClick(popup, Qt::Key_Return);
            }
        });
        poll.start(5);
        widget.show();
        QTest::mousePress(pictureLabel(&widget), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_COMPARE(widget.pixmap().size(), QSize(20, 40));
        QCOMPARE(popupName, QStringLiteral("PixmapRegionSelectorPopup"));
        widget.hide();
    }

    void dialogSpeaksOneLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
        QCoreApplication::installTranslator(&german);
        VexoPixmapRegionSelectorDialog dialog;
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // The texts are copied while the catalogue is installed, because removing it makes the
        // dialog go back to English.
        const QString title = dialog.windowTitle();
        const QString cancel = box->button(QDialogButtonBox::Cancel)->text();
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(title, QStringLiteral("Bildbereich auswählen"));
        QCOMPARE(cancel, QStringLiteral("&Abbrechen"));
        // Back in English once the catalogue is gone.
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Select Region of Image"));
        QTRY_COMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Cancel"));
    }

    void dialogReturnsRegionOrNothing_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void dialogReturnsRegionOrNothing()
    {
        QFETCH(bool, accept);
        auto answer = [accept](QWidget *modal) {
            auto *box = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QVERIFY(box);
            QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&OK"));
            box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        };
        // The answer must be arranged before the blocking call, and again for the second one.
        // Accepting without a drag returns the whole 60 × 40 picture; cancelling returns a null
        // rectangle or image.
        VexoTest::whenModal(answer);
        const QRect region = VexoPixmapRegionSelectorDialog::getSelectedRegion(picture(60, 40));
        QCOMPARE(region, accept ? QRect(0, 0, 60, 40) : QRect());
        VexoTest::whenModal(answer);
        const QImage image = VexoPixmapRegionSelectorDialog::getSelectedImage(picture(60, 40), 1, 1);
        QCOMPARE(image.isNull(), !accept);
    }
};

VEXO_TEST_MAIN(VexoPixmapRegionSelectorTest)
#include "vexopixmapregionselectortest.moc"
