/*
 * Runs the gallery's main window: a list of titles on the left selects a page in a stacked widget.
 * The constructor builds the pages up front, each in its own scroll area, and the row in the list,
 * the index in the stack and the index in m_titles are the same number, on which selection,
 * translation and screenshots rely. The two check boxes change the palette and the layout
 * direction of the whole application, not just of this window.
 */
#include "gallerywindow.h"
#include "gallerypages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// The page titles are registered in gallerypages.cpp as plain texts (they also name the screenshot
// files); their translations live here, in the context the window looks them up in.
[[maybe_unused]] const char *const s_pageTitles[] = {
    QT_TRANSLATE_NOOP("GalleryPages", "GUI items"),
    QT_TRANSLATE_NOOP("GalleryPages", "Messages"),
    QT_TRANSLATE_NOOP("GalleryPages", "Pages"),
    QT_TRANSLATE_NOOP("GalleryPages", "Characters"),
    QT_TRANSLATE_NOOP("GalleryPages", "Dates and times"),
    QT_TRANSLATE_NOOP("GalleryPages", "Passwords"),
    QT_TRANSLATE_NOOP("GalleryPages", "Colours"),
    QT_TRANSLATE_NOOP("GalleryPages", "Actions"),
    QT_TRANSLATE_NOOP("GalleryPages", "Behaviour"),
    QT_TRANSLATE_NOOP("GalleryPages", "Containers"),
    QT_TRANSLATE_NOOP("GalleryPages", "Accelerators"),
    QT_TRANSLATE_NOOP("GalleryPages", "Fonts"),
};

// Returns null when the index is out of range or the widget there is not a scroll area, so callers
// have to check the result.
QScrollArea *scrollArea(QStackedWidget *pages, int index)
{
    return qobject_cast<QScrollArea *>(pages->widget(index));
}

// Lets layouts settle and show animations finish before a picture is taken.
void settle()
{
    // The nested loop goes on delivering layout, paint and timer events for 150 ms, which a plain
    // sleep would hold back. Other slots can run during the wait as well.
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}
}

GalleryWindow::GalleryWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_pageList(new QListWidget)
    , m_pages(new QStackedWidget)
    , m_dark(new QCheckBox)
    , m_rightToLeft(new QCheckBox)
{
    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    auto *side = new QVBoxLayout;
    side->addWidget(m_pageList, 1);
    side->addWidget(m_dark);
    side->addWidget(m_rightToLeft);
    layout->addLayout(side);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);

    const QList<GalleryPage> pages = galleryPages();
    for (const GalleryPage &page : pages) {
        m_titles.append(page.title);
        m_pageList->addItem(page.title);
        auto *scroll = new QScrollArea;
        // Lets the page follow the size of the viewport; otherwise it would stay at its own size
        // when the window is resized.
        scroll->setWidgetResizable(true);
        // The scroll area takes ownership of the page, which is created without a parent.
        scroll->setWidget(page.create());
        m_pages->addWidget(scroll);
    }
    // The switches start from what the desktop gives, which they leave alone until they are used.
    m_dark->setChecked(QApplication::palette().color(QPalette::Window).lightness() < 128);
    m_rightToLeft->setChecked(QApplication::layoutDirection() == Qt::RightToLeft);
    // The connections come after the setChecked() calls above. The other way round, an initial
    // tick would run setDark() or setRightToLeft() and override the desktop's settings at start.
    connect(m_pageList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_dark, &QCheckBox::toggled, this, &GalleryWindow::setDark);
    connect(m_rightToLeft, &QCheckBox::toggled, this, &GalleryWindow::setRightToLeft);
    m_pageList->setCurrentRow(0);
    // Must follow the filling of the list, because it renames the existing rows and measures them
    // for the width of the list.
    retranslate();
    resize(1200, 760);
}

void GalleryWindow::retranslate()
{
    setWindowTitle(tr("VexoWidgets Gallery"));
    m_dark->setText(tr("&Dark palette"));
    m_rightToLeft->setText(tr("&Right to left"));
    for (int row = 0; row < m_pageList->count(); ++row) {
        // The lookup starts from the untranslated title in m_titles. The item's own text may
        // already be a translation, which would not be found at the next change of language.
        m_pageList->item(row)->setText(QCoreApplication::translate("GalleryPages", m_titles.at(row).toUtf8().constData()));
    }
    int width = 0;
    for (QWidget *widget : {static_cast<QWidget *>(m_dark), static_cast<QWidget *>(m_rightToLeft)}) {
        width = qMax(width, widget->sizeHint().width());
    }
    // Wide enough for the wider switch and for the longest title with its frame and 16 pixels to
    // spare. With switches of 120, titles of 130 and a frame of 1, this gives 130 + 2 + 16 = 148.
    m_pageList->setFixedWidth(qMax(width, m_pageList->sizeHintForColumn(0) + 2 * m_pageList->frameWidth() + 16));
}

void GalleryWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so the texts change while the
    // window is open.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

QPalette GalleryWindow::darkPalette()
{
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(230, 230, 230);
    const QColor disabledText(130, 130, 130);
    const QColor highlight(61, 174, 233);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 90, 90));
    // The bevel shades are derived from the window colour and keep their order around it: from a
    // brightness of 48 they come to about 72, 60, 40 and 32.
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(120));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, highlight);
    palette.setColor(QPalette::LinkVisited, highlight.darker(130));
    // setColor() without a group sets the active, inactive and disabled colours at once, so the
    // disabled ones have to be overridden after the calls above.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, window.lighter(130));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    return palette;
}

// Works for the check box and for calls from code. When the tick differs, setChecked() emits
// toggled, which calls this again with the tick now matching, and that second call sets the
// palette.
void GalleryWindow::setDark(bool dark)
{
    // A switch that changes comes back here through its signal.
    if (m_dark->isChecked() != dark) {
        m_dark->setChecked(dark);
        return;
    }
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
}

void GalleryWindow::setRightToLeft(bool rightToLeft)
{
    // Takes the same two steps as setDark(): first the tick, then the direction in the call that
    // its signal makes.
    if (m_rightToLeft->isChecked() != rightToLeft) {
        m_rightToLeft->setChecked(rightToLeft);
        return;
    }
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

bool GalleryWindow::saveScreenshots(const QString &directory)
{
    QDir().mkpath(directory);
    // Kept so that each page starts from the same window size; growth for a tall page must not
    // carry over to the next picture.
    const QSize normalSize = size();
    bool allSaved = true;
    for (int row = 0; row < m_pageList->count(); ++row) {
        m_pageList->setCurrentRow(row);
        settle();
        // Grow the window until the page fits its viewport, so the picture shows all of it.
        if (QScrollArea *scroll = scrollArea(m_pages, row)) {
            const QWidget *content = scroll->widget();
            const QSize viewport = scroll->viewport()->size();
            const int width = qMax(viewport.width(), content->minimumSizeHint().width());
            const int height = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                            : content->sizeHint().height();
            // Only growth counts, never shrinking. A page 1000 high in a viewport 700 high,
            // already wide enough, gives (0, 300), so the window becomes 300 pixels taller.
            const QSize grow(qMax(0, width - viewport.width()), qMax(0, height - viewport.height()));
            if (grow.width() > 0 || grow.height() > 0) {
                resize(size() + grow);
                // The larger size has to pass through the layouts before the window is grabbed.
                settle();
            }
        }
        // Built from the untranslated title, so file names do not vary with the language: "Dates
        // and times" becomes dates-and-times.png.
        QString fileName = m_titles.at(row).toLower();
        fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
        // The &= evaluates the save every time, so one failure does not stop the remaining pages
        // but still makes the result false.
        allSaved &= grab().save(QDir(directory).filePath(fileName + QStringLiteral(".png")));
        resize(normalSize);
    }
    return allSaved;
}
