/*
 * Checks a title widget that arranges a title, a comment and an icon in a grid inside a frame. The
 * tests set properties and then inspect the labels found through grid() and labelAt(), reading
 * their style sheets, visibility and pixmaps. By default the title is in cell (0, 0), the comment
 * in (1, 0) and the icon in column 1. Later tests cover change signals, destruction and the
 * auto-hide timer, which starts when the widget is shown and is stopped by a left click or a
 * timeout of 0. Titles live in a shown window that is rebuilt for every test row.
 */
#include "vexotestsupport.h"

#include <VexoTitleWidget>

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QPixmap>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include <memory>

class VexoTitleWidgetTest : public QObject
{
    Q_OBJECT

private:
    // QLabel is itself a QFrame, so this relies on the frame holding the grid being found before
    // any label. findChild() looks through direct children before descending, which favours the
    // outer frame.
    static QGridLayout *grid(VexoTitleWidget *title)
    {
        return qobject_cast<QGridLayout *>(title->findChild<QFrame *>()->layout());
    }
    // Returns null for an empty cell and also for a cell holding something other than a QLabel. An
    // item that spans several cells is returned for each of them.
    static QLabel *labelAt(VexoTitleWidget *title, int row, int column)
    {
        QLayoutItem *item = grid(title)->itemAtPosition(row, column);
        return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    }

    // A shown window without a layout: the offscreen platform warns about every window whose size
    // limits a layout sets, and a title widget must be seen inside a window anyway.
    std::unique_ptr<QWidget> m_window;

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 300);
        m_window->show();
    }

    void cleanup()
    {
        // Must precede the comparison, since the test window is a visible top-level widget too.
        // Titles on the stack are already gone by now and have removed themselves from the window.
        m_window.reset();
        QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList());
    }

    void typedTextShowsIconRightOfScaledTitle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("iconName");
        QTest::newRow("info") << int(VexoTitleWidget::TitleInfo) << QStringLiteral("dialog-information");
        QTest::newRow("warning") << int(VexoTitleWidget::TitleWarning) << QStringLiteral("dialog-warning");
        QTest::newRow("error") << int(VexoTitleWidget::TitleError) << QStringLiteral("dialog-error");
        QTest::newRow("plain") << int(VexoTitleWidget::TitlePlain) << QString();
    }

    void typedTextShowsIconRightOfScaledTitle()
    {
        QFETCH(int, type);
        QFETCH(QString, iconName);
        VexoTest::IconTheme theme({QStringLiteral("dialog-information"), QStringLiteral("dialog-warning"),
                                   QStringLiteral("dialog-error")});
        VexoTitleWidget title(m_window.get());
        // The title is never shown explicitly, so the visibility check that follows proves that
        // setText() does it.
        title.setText(QStringLiteral("Title"), VexoTitleWidget::MessageType(type));
        QVERIFY(title.isVisible());

        QLabel *text = labelAt(&title, 0, 0);
        QLabel *image = labelAt(&title, 0, 1);
        QVERIFY(text && image);
        QCOMPARE(text->text(), QStringLiteral("Title"));
        QVERIFY(text->isVisible());
        // The default level scales the application font by 1.35, so a 10 point font gives 13.5.
        // The number is formatted with six significant digits to match the text in the style
        // sheet.
        const QString size = QString::number(1.35 * QApplication::font().pointSizeF(), 'g', 6);
        QVERIFY2(text->styleSheet().contains(QStringLiteral("font-size: %1pt").arg(size)), qPrintable(text->styleSheet()));

        // The plain type has an empty icon name: no icon is set, and the image label must be
        // hidden and hold no pixmap.
        QCOMPARE(title.icon().name(), iconName);
        QCOMPARE(image->isVisible(), !iconName.isEmpty());
        QCOMPARE(image->pixmap().isNull(), iconName.isEmpty());
    }

    void levelScalesApplicationFont_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("pixelFont");
        QTest::addColumn<QString>("expected");
        // With a 10 point font the expected sizes show the factors directly: 1.35, 1.2, 1.15 and
        // 1.1 for levels 1 to 4, and 1 for levels outside that range.
        QTest::newRow("level 1") << 1 << false << QStringLiteral("font-size: 13.5pt");
        QTest::newRow("level 2") << 2 << false << QStringLiteral("font-size: 12pt");
        QTest::newRow("level 3") << 3 << false << QStringLiteral("font-size: 11.5pt");
        QTest::newRow("level 4") << 4 << false << QStringLiteral("font-size: 11pt");
        QTest::newRow("level 5") << 5 << false << QStringLiteral("font-size: 10pt");
        QTest::newRow("level 0") << 0 << false << QStringLiteral("font-size: 10pt");
        // A font sized in pixels must stay in pixels: 20 times 1.2 is 24px. Its point size is not
        // set, so scaling that would give nonsense.
        QTest::newRow("pixel font") << 2 << true << QStringLiteral("font-size: 24px");
    }

    void levelScalesApplicationFont()
    {
        QFETCH(int, level);
        QFETCH(bool, pixelFont);
        QFETCH(QString, expected);
        const QFont oldFont = QApplication::font();
        QFont font = oldFont;
        if (pixelFont) {
            font.setPixelSize(20);
        } else {
            font.setPointSizeF(10);
        }
        QApplication::setFont(font);

        VexoTitleWidget title(m_window.get());
        title.setText(QStringLiteral("Title"));
        title.setLevel(level);
        // Copied before the old font returns, as that change may restyle the title. The check
        // comes last because a failing one leaves the function at once, which would skip restoring
        // the font.
        const QString styleSheet = labelAt(&title, 0, 0)->styleSheet();
        QApplication::setFont(oldFont);
        QVERIFY2(styleSheet.contains(expected), qPrintable(styleSheet));
    }

    void applicationFontChangeRestylesTitle()
    {
        const QFont oldFont = QApplication::font();
        VexoTitleWidget title(m_window.get());
        title.setText(QStringLiteral("Title"));
        QFont font = oldFont;
        font.setPointSizeF(20);
        QApplication::setFont(font);
        QLabel *text = labelAt(&title, 0, 0);
        // The title has to follow on its own, without another setText(): 20 times 1.35 is 27. The
        // wait lets the change event reach the widget.
        QTRY_VERIFY2(text->styleSheet().contains(QStringLiteral("font-size: 27pt")), qPrintable(text->styleSheet()));
        QApplication::setFont(oldFont);
    }

    void richTextKeepsLabelStyleSheet()
    {
        VexoTitleWidget title(m_window.get());
        QLabel *text = labelAt(&title, 0, 0);
        // Set on the label directly, before the text. Rich text brings its own formatting, so
        // setText() must not replace this sheet with a scaled font size.
        text->setStyleSheet(QStringLiteral("QLabel { color: red }"));
        title.setText(QStringLiteral("<b>Bold</b>"));
        QCOMPARE(text->styleSheet(), QStringLiteral("QLabel { color: red }"));
        QCOMPARE(title.text(), QStringLiteral("<b>Bold</b>"));
    }

    void imageLeftSwapsColumns()
    {
        VexoTest::IconTheme theme({QStringLiteral("dialog-information")});
        VexoTitleWidget title(m_window.get());
        title.setText(QStringLiteral("Title"));
        title.setComment(QStringLiteral("Comment"));
        const QIcon icon = QIcon::fromTheme(QStringLiteral("dialog-information"));
        title.setIcon(icon, VexoTitleWidget::ImageLeft);

        QGridLayout *layout = grid(&title);
        QCOMPARE(labelAt(&title, 0, 1)->text(), QStringLiteral("Title"));
        QCOMPARE(labelAt(&title, 1, 1)->text(), QStringLiteral("Comment"));
        QLabel *image = labelAt(&title, 0, 0);
        QVERIFY(image && image->isVisible());
        // The same label in both rows shows that the image spans the title and the comment.
        QCOMPARE(labelAt(&title, 1, 0), image);
        // The stretch belongs to the text column, so spare width goes to the text and not to the
        // image.
        QCOMPARE(layout->columnStretch(0), 0);
        QCOMPARE(layout->columnStretch(1), 1);

        // Asking for the same side again must not swap the columns back.
        title.setIcon(icon, VexoTitleWidget::ImageLeft);
        QCOMPARE(labelAt(&title, 0, 0), image);

        // Returning to the right has to move the labels and the stretch factors together.
        title.setIcon(icon, VexoTitleWidget::ImageRight);
        QCOMPARE(labelAt(&title, 0, 1), image);
        QCOMPARE(labelAt(&title, 0, 0)->text(), QStringLiteral("Title"));
        QCOMPARE(layout->columnStretch(0), 1);
        QCOMPARE(layout->columnStretch(1), 0);
    }

    void iconSizeNeedsBothDimensions()
    {
        // Larger than the sizes requested below, because QIcon scales a pixmap down but not up.
        QPixmap large(128, 128);
        large.fill(Qt::darkRed);
        VexoTitleWidget title(m_window.get());
        title.setIcon(QIcon(large));
        QLabel *image = labelAt(&title, 0, 1);
        // The size from the style is what the widget falls back on without a usable icon size.
        const int side = title.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &title);

        // With one dimension negative the size is stored as given but not used for drawing, so the
        // pixmap keeps the style's size.
        title.setIconSize(QSize(-1, 48));
        QCOMPARE(title.iconSize(), QSize(-1, 48));
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(side, side));

        title.setIconSize(QSize(48, 48));
        // Device independent sizes are compared, as the pixmap holds more pixels on a scaled
        // display.
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(48, 48));
        title.setIconSize(QSize());
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(side, side));
    }

    void commentVisibilityAndColours_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QColor>("tint");
        // A null comment hides the label while an empty one keeps it visible. An invalid colour in
        // the last column stands for no style sheet.
        QTest::newRow("null") << QString() << int(VexoTitleWidget::TitlePlain) << false << QColor();
        QTest::newRow("empty") << QStringLiteral("") << int(VexoTitleWidget::TitlePlain) << true << QColor();
        QTest::newRow("plain") << QStringLiteral("Note") << int(VexoTitleWidget::TitlePlain) << true << QColor();
        QTest::newRow("info") << QStringLiteral("Note") << int(VexoTitleWidget::TitleInfo) << true << QColor(61, 174, 233);
        QTest::newRow("warning") << QStringLiteral("Note") << int(VexoTitleWidget::TitleWarning) << true
                                 << QColor(246, 116, 0);
        QTest::newRow("error") << QStringLiteral("Note") << int(VexoTitleWidget::TitleError) << true
                               << QColor(218, 68, 83);
    }

    void commentVisibilityAndColours()
    {
        QFETCH(QString, comment);
        QFETCH(int, type);
        QFETCH(bool, visible);
        QFETCH(QColor, tint);
        VexoTitleWidget title(m_window.get());
        // Starts from a visible, coloured comment, so the rows also prove that the old text,
        // visibility and style sheet are replaced.
        title.setComment(QStringLiteral("earlier"), VexoTitleWidget::TitleError);
        title.setComment(comment, VexoTitleWidget::MessageType(type));
        QVERIFY(title.isVisible());
        QLabel *label = labelAt(&title, 1, 0);
        QCOMPARE(label->isVisible(), visible);
        // Null and empty strings compare equal in Qt, so it is the visibility check above that
        // tells those two rows apart.
        QCOMPARE(title.comment(), comment);
        if (!tint.isValid()) {
            QCOMPARE(label->styleSheet(), QString());
            return;
        }
        // Each type its own colour, and the window's own text colour over a mostly unchanged fill.
        const QString styleSheet = label->styleSheet();
        // QColor::name() gives the #rrggbb form, so the style sheet must spell the colour that
        // way.
        QVERIFY2(styleSheet.contains(tint.name()), qPrintable(styleSheet));
        QVERIFY2(styleSheet.contains(QStringLiteral("color: ") + title.palette().color(QPalette::WindowText).name()),
                 qPrintable(styleSheet));
    }

    void titleSpansTheWidthAndCommentStaysReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void titleSpansTheWidthAndCommentStaysReadable()
    {
        QFETCH(bool, dark);
        if (dark) {
            // Set on the window before the title exists, so the title picks the colours up from
            // its parent.
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(53, 53, 53));
            palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
            m_window->setPalette(palette);
        }
        // Unlike the other tests, this one needs a layout to stretch the title over the window.
        // Because the layout is installed on the window, addWidget() also makes the window the
        // title's parent and owner.
        auto *layout = new QVBoxLayout(m_window.get());
        auto *title = new VexoTitleWidget;
        layout->addWidget(title);
        layout->addStretch();
        title->setText(QStringLiteral("Accounts"));
        title->setComment(QStringLiteral("Two accounts are set up, and both of them are synchronised every hour."),
                          VexoTitleWidget::TitleWarning);
        // The layout is applied by the event loop, so the geometry below is only meaningful once
        // the width has settled.
        QTRY_VERIFY(title->width() > 300);
        QLabel *comment = labelAt(title, 1, 0);
        QCOMPARE(title->findChild<QFrame *>()->width(), title->width());
        QVERIFY(comment->width() > title->width() - 20);
        // One line: the comment is no longer wrapped into a column as narrow as the title.
        QVERIFY(comment->height() < 2 * comment->fontMetrics().lineSpacing());

        const QImage image = comment->grab().toImage();
        // Sampled near the right edge at half height, where the single line of text is not
        // expected to reach, so this is the background the text is judged against.
        const QColor fill = image.pixelColor(image.width() - 2, image.height() / 2);
        // The first pixels hold the type's colour bar, not text.
        const double best = VexoTest::strongestContrast(image.copy(6, 0, image.width() - 6, image.height()), fill);
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
        // Deleting the layout leaves the title alone; it remains a child of the window and goes
        // with it in cleanup().
        delete layout;
    }

    void typeIconsNeedNoIconTheme_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("standardIcon");
        QTest::newRow("info") << int(VexoTitleWidget::TitleInfo) << int(QStyle::SP_MessageBoxInformation);
        QTest::newRow("warning") << int(VexoTitleWidget::TitleWarning) << int(QStyle::SP_MessageBoxWarning);
        QTest::newRow("error") << int(VexoTitleWidget::TitleError) << int(QStyle::SP_MessageBoxCritical);
    }

    void typeIconsNeedNoIconTheme()
    {
        QFETCH(int, type);
        QFETCH(int, standardIcon);
        // Confirms the starting point: with no theme icon to be found, the widget must fall back
        // on the style's message box icons.
        QVERIFY(QIcon::fromTheme(QStringLiteral("dialog-warning")).isNull());
        VexoTitleWidget title(m_window.get());
        title.setText(QStringLiteral("Title"), VexoTitleWidget::MessageType(type));
        QLabel *image = labelAt(&title, 0, 1);
        QVERIFY(image->isVisible());
        QVERIFY(!image->pixmap().isNull());
        const int side = title.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &title);
        const QImage expected = title.style()
                                    ->standardIcon(QStyle::StandardPixmap(standardIcon), nullptr, &title)
                                    .pixmap(QSize(side, side))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        // Images of different formats compare unequal even when they look alike, so both sides are
        // converted to the same one first.
        QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }

    void setTextShowsHiddenTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lineVisible");
        // Null and empty differ for the title as they do for the comment: null hides the title
        // label, empty keeps its line.
        QTest::newRow("null hides the line") << QString() << false;
        QTest::newRow("empty keeps the line") << QStringLiteral("") << true;
        QTest::newRow("text") << QStringLiteral("Two") << true;
    }

    void setTextShowsHiddenTitle()
    {
        QFETCH(QString, text);
        QFETCH(bool, lineVisible);
        VexoTitleWidget title(m_window.get());
        title.setText(QStringLiteral("One"));
        // Hidden explicitly, so that setText() has to bring the widget back, which it must do even
        // for a null text.
        title.hide();
        title.setText(text);
        QVERIFY(title.isVisible());
        QCOMPARE(labelAt(&title, 0, 0)->isVisible(), lineVisible);
    }

    void propertiesNotifyOnceWithTheFinalValue_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        QTest::newRow("text") << QByteArray("text") << QVariant(QStringLiteral("Title"));
        QTest::newRow("comment") << QByteArray("comment") << QVariant(QStringLiteral("Comment"));
        QTest::newRow("icon") << QByteArray("icon") << QVariant(QIcon(pixmap));
        QTest::newRow("iconSize") << QByteArray("iconSize") << QVariant(QSize(48, 48));
        // Long enough that the timer cannot fire while the test runs.
        QTest::newRow("autoHideTimeout") << QByteArray("autoHideTimeout") << QVariant(60000);
    }

    void propertiesNotifyOnceWithTheFinalValue()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        VexoTitleWidget title(m_window.get());
        // The property is looked up by name and written through the meta object, so one body
        // serves all rows and the NOTIFY declaration is tested along with the setter.
        const QMetaProperty meta = title.metaObject()->property(title.metaObject()->indexOfProperty(property));
        QVERIFY(meta.hasNotifySignal());
        QSignalSpy spy(&title, meta.notifySignal());
        QVERIFY(meta.write(&title, value));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).size(), 1);
        // Writing the value it already has must not emit again, so the count stays at 1.
        QVERIFY(meta.write(&title, value));
        QCOMPARE(spy.size(), 1);
    }

    void nullWidgetIsRefused()
    {
        VexoTitleWidget title(m_window.get());
        QTest::ignoreMessage(QtWarningMsg, "VexoTitleWidget::setWidget: refusing a null widget");
        title.setWidget(nullptr);
        // Cell (2, 0) must still be empty after the refusal.
        QVERIFY(!grid(&title)->itemAtPosition(2, 0));
    }

    void childDyingWithTheWidgetStillSeesItWhole()
    {
        auto *title = new VexoTitleWidget(m_window.get());
        title->setLevel(3);
        int seen = 0;
        // A parent deletes its children during its own destruction, so the lambda calls level() on
        // a title that is partly gone. Its private data must still be readable then. As seen
        // starts at 0, the value 3 also proves that the lambda ran.
        connect(new QObject(title), &QObject::destroyed, this, [&] {
            seen = title->level();
        });
        delete title;
        QCOMPARE(seen, 3);
    }

    void autoHideAfterTimeout()
    {
        VexoTitleWidget title(m_window.get());
        // Short enough to expire well within the time QTRY_VERIFY waits, while the check right
        // after setText() still finds the title visible.
        title.setAutoHideTimeout(50);
        title.setText(QStringLiteral("Saved"));
        QVERIFY(title.isVisible());
        QTRY_VERIFY(!title.isVisible());

        // Every show starts the countdown again.
        title.setText(QStringLiteral("Saved again"));
        QVERIFY(title.isVisible());
        QTRY_VERIFY(!title.isVisible());
    }

    void autoHideClickHidesAtOnce()
    {
        VexoTitleWidget title(m_window.get());
        title.setAutoHideTimeout(60000);
        title.setText(QStringLiteral("Saved"));
        // The timer is found by its object name, so renaming it in the widget breaks these tests.
        // It is already active because setText() showed the title.
        auto *timer = title.findChild<QTimer *>(QStringLiteral("autoHideTimer"));
        QVERIFY(timer && timer->isActive());

        // Only the left button dismisses: the right click must leave the title visible, and the
        // left one must hide it without waiting for the timeout.
        QTest::mouseClick(&title, Qt::RightButton);
        QVERIFY(title.isVisible());
        QTest::mouseClick(&title, Qt::LeftButton);
        QVERIFY(!title.isVisible());
        // A timer left running could hide the title too early if it were shown again.
        QVERIFY(!timer->isActive());
    }

    void autoHideOffStopsTimerAndPassesClicks()
    {
        VexoTitleWidget title(m_window.get());
        title.setAutoHideTimeout(60000);
        title.setText(QStringLiteral("Saved"));
        // Fetched while auto-hide is on and used after it is off, so the widget must keep the
        // timer object and only stop it.
        auto *timer = title.findChild<QTimer *>(QStringLiteral("autoHideTimer"));
        title.setAutoHideTimeout(0);
        QVERIFY(!timer->isActive());
        // With auto-hide off, even a left click must leave the title visible.
        QTest::mouseClick(&title, Qt::LeftButton);
        QVERIFY(title.isVisible());
        // Showing normally starts the countdown, so a fresh hide and show checks that a timeout of
        // 0 prevents that as well.
        title.hide();
        title.show();
        QVERIFY(!timer->isActive());
    }
};

VEXO_TEST_MAIN(VexoTitleWidgetTest)

#include "vexotitlewidgettest.moc"
