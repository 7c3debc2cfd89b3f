#include "gallerypages.h"

#include <VexoActionMenu>
#include <VexoDualAction>
#include <VexoGuiItem>
#include <VexoRecentFilesMenu>
#include <VexoToggleAction>
#include <VexoToggleFullScreenAction>
#include <VexoToolBarLabelAction>
#include <VexoToolBarPopupAction>
#include <VexoToolBarSpacerAction>

#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace
{
// The search field of the tool bar, the buddy of its "Search:" label.
class SearchFieldAction : public QWidgetAction
{
public:
    explicit SearchFieldAction(QObject *parent)
        : QWidgetAction(parent)
    {
        setText(QStringLiteral("Search field"));
    }

protected:
    QWidget *createWidget(QWidget *parent) override
    {
        auto *field = new QLineEdit(parent);
        field->setPlaceholderText(QStringLiteral("Type to search"));
        field->setClearButtonEnabled(true);
        field->setMaximumWidth(field->fontMetrics().averageCharWidth() * 24);
        return field;
    }
};

// The style's media and window icons are drawn in black; in the window text colour they show on a
// dark palette too.
QIcon textColouredIcon(const QWidget *page, QStyle::StandardPixmap which)
{
    const QIcon source = page->style()->standardIcon(which);
    QIcon tinted;
    for (const int side : {16, 22, 32, 48}) {
        QPixmap pixmap = source.pixmap(side);
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), page->palette().color(QPalette::WindowText));
        painter.end();
        tinted.addPixmap(pixmap);
    }
    return tinted;
}

// The page hands its window to the full-screen action once it has one: pages are made before the
// gallery window takes them.
class ActionsPage : public QWidget
{
public:
    VexoToggleFullScreenAction *fullScreen = nullptr;

protected:
    void showEvent(QShowEvent *event) override
    {
        fullScreen->setWindow(window());
        fullScreen->setChecked(window()->isFullScreen());
        QWidget::showEvent(event);
    }
};
}

// A menu bar and a tool bar that share every action of the family; the log line below them says what
// was chosen last. Everything in the tool bar is reachable from the menu bar by keyboard as well.
QWidget *createActionsPage()
{
    auto *page = new ActionsPage;
    QStyle *style = page->style();
    auto *layout = new QVBoxLayout(page);
    auto *menuBar = new QMenuBar;
    auto *toolBar = new QToolBar(QStringLiteral("Actions"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(menuBar);
    layout->addWidget(toolBar);
    auto *log = new QLabel(QStringLiteral("Choose an action in the menu bar or the tool bar."));
    log->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // File: an open dialog feeds the recent-files menu.
    QMenu *fileMenu = menuBar->addMenu(QStringLiteral("&File"));
    QAction *open = fileMenu->addAction(style->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("&Open…"));
    open->setShortcut(QKeySequence::Open);
    auto *recent = new VexoRecentFilesMenu(page);
    recent->setGroup(QStringLiteral("Gallery"));
    fileMenu->addMenu(recent);
    QObject::connect(open, &QAction::triggered, page, [page, recent, log] {
        const QUrl url = QFileDialog::getOpenFileUrl(page, QStringLiteral("Open a File"));
        if (url.isValid()) {
            recent->addUrl(url);
            log->setText(QStringLiteral("Opened %1").arg(url.toDisplayString(QUrl::PreferLocalFile)));
        }
    });
    QObject::connect(recent, &VexoRecentFilesMenu::urlTriggered, page, [recent, log](const QUrl &url) {
        // As an application would: reopening makes the file the most recent one.
        recent->addUrl(url);
        log->setText(QStringLiteral("Reopened %1").arg(url.toDisplayString(QUrl::PreferLocalFile)));
    });

    // View: a toggle action with a checked state, zoom levels in an action menu, full screen.
    QMenu *viewMenu = menuBar->addMenu(QStringLiteral("&View"));
    auto *grid = new VexoToggleAction(style->standardIcon(QStyle::SP_FileDialogDetailedView),
                                      QStringLiteral("Show &Grid"), page);
    grid->setCheckedState(VexoGuiItem(QStringLiteral("Hide &Grid"), style->standardIcon(QStyle::SP_FileDialogListView),
                                      QStringLiteral("Hide the grid again")));
    grid->setToolTip(QStringLiteral("Draw a grid over the picture"));
    grid->setShortcut(Qt::CTRL | Qt::Key_G);
    QObject::connect(grid, &QAction::toggled, log, [log](bool on) {
        log->setText(on ? QStringLiteral("The grid is shown") : QStringLiteral("The grid is hidden"));
    });
    viewMenu->addAction(grid);

    auto *zoom = new VexoActionMenu(style->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("&Zoom"), page);
    auto *zoomLevels = new QActionGroup(zoom);
    for (const int percent : {50, 100, 200}) {
        QAction *level = zoomLevels->addAction(QStringLiteral("%1 %").arg(percent));
        level->setCheckable(true);
        level->setChecked(percent == 100);
        zoom->addAction(level);
    }
    zoom->addSeparator();
    QAction *fit = new QAction(QStringLiteral("&Fit to Window"), zoom);
    zoom->addAction(fit);
    QObject::connect(zoom->menu(), &QMenu::triggered, log, [log](QAction *action) {
        log->setText(QStringLiteral("Zoom: %1").arg(action->text().remove(QLatin1Char('&'))));
    });
    QObject::connect(zoom, &QAction::triggered, log, [log] {
        log->setText(QStringLiteral("Zoom button pressed (hold it for the levels)"));
    });
    viewMenu->addAction(zoom);
    viewMenu->addSeparator();

    auto *fullScreen = new VexoToggleFullScreenAction(page);
    fullScreen->setShortcut(QKeySequence::FullScreen);
    if (fullScreen->icon().isNull()) {
        fullScreen->setIcon(textColouredIcon(page, QStyle::SP_TitleBarMaxButton));
    }
    page->fullScreen = fullScreen;
    QObject::connect(fullScreen, &QAction::toggled, page, [page](bool on) {
        VexoToggleFullScreenAction::setFullScreen(page->window(), on);
    });
    viewMenu->addAction(fullScreen);

    // Go: a back button with its history; the menu bar lists the same history for the keyboard.
    QMenu *goMenu = menuBar->addMenu(QStringLiteral("&Go"));
    auto *back = new VexoToolBarPopupAction(style->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"), page);
    back->setToolTip(QStringLiteral("Back one page; the arrow lists the earlier pages"));
    back->setShortcut(QKeySequence::Back);
    QMenu *history = goMenu->addMenu(QStringLiteral("&History"));
    for (const QString &title : {QStringLiteral("Start Page"), QStringLiteral("Results"), QStringLiteral("Details")}) {
        QAction *visited = new QAction(title, back);
        back->popupMenu()->addAction(visited);
        history->addAction(visited);
        QObject::connect(visited, &QAction::triggered, log, [log, title] {
            log->setText(QStringLiteral("Back to %1").arg(title));
        });
    }
    QObject::connect(back, &QAction::triggered, log, [log] {
        log->setText(QStringLiteral("Back one page"));
    });
    goMenu->insertAction(history->menuAction(), back);

    // Playback: a dual action.
    QMenu *playMenu = menuBar->addMenu(QStringLiteral("&Playback"));
    auto *play = new VexoDualAction(QStringLiteral("&Play"), QStringLiteral("P&ause"), page);
    play->setInactiveIcon(textColouredIcon(page, QStyle::SP_MediaPlay));
    play->setActiveIcon(textColouredIcon(page, QStyle::SP_MediaPause));
    play->setInactiveToolTip(QStringLiteral("Start playing"));
    play->setActiveToolTip(QStringLiteral("Pause playing"));
    QObject::connect(play, &VexoDualAction::activeChangedByUser, log, [log](bool playing) {
        log->setText(playing ? QStringLiteral("Playing") : QStringLiteral("Paused"));
    });
    playMenu->addAction(play);

    // The tool bar: the search label leads to its field by Alt+S; the spacer pushes full screen to the
    // far end.
    auto *search = new SearchFieldAction(page);
    auto *searchLabel = new VexoToolBarLabelAction(search, QStringLiteral("&Search:"), page);
    toolBar->addAction(back);
    toolBar->addAction(play);
    toolBar->addAction(grid);
    toolBar->addAction(zoom);
    toolBar->addSeparator();
    toolBar->addAction(searchLabel);
    toolBar->addAction(search);
    toolBar->addAction(new VexoToolBarSpacerAction(page));
    toolBar->addAction(fullScreen);

    auto *about = new QGroupBox(QStringLiteral("What is here"));
    auto *aboutLayout = new QVBoxLayout(about);
    auto *text = new QLabel(QStringLiteral(
        "<p><b>Show Grid</b> is a toggle action: checked, it shows its other text and icon.</p>"
        "<p><b>Play</b> is a dual action: each trigger flips it between playing and paused.</p>"
        "<p><b>Zoom</b> is an action menu: a sub-menu in the menu bar, a button with a delayed drop-down "
        "in the tool bar.</p>"
        "<p><b>Back</b> is a tool-bar pop-up action: the arrow beside it lists the history, which "
        "Go › History offers to the keyboard.</p>"
        "<p><b>Search:</b> is a label action; Alt+S moves the focus to its field. A spacer keeps "
        "<b>Full Screen</b> at the far end (F11).</p>"
        "<p><b>File › Recent Files</b> remembers what File › Open chose, also after the gallery is "
        "closed.</p>"));
    text->setWordWrap(true);
    aboutLayout->addWidget(text);

    layout->addWidget(log);
    layout->addWidget(about);
    layout->addStretch(1);
    return page;
}
