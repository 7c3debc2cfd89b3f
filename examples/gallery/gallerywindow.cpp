#include "gallerywindow.h"
#include "gallerypages.h"

#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

GalleryWindow::GalleryWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_pageList(new QListWidget)
    , m_pages(new QStackedWidget)
{
    setWindowTitle(tr("VexoWidgets Gallery"));
    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(m_pageList);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);

    const QList<GalleryPage> pages = galleryPages();
    for (const GalleryPage &page : pages) {
        m_pageList->addItem(page.title);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(page.create());
        m_pages->addWidget(scroll);
    }
    m_pageList->setFixedWidth(m_pageList->sizeHintForColumn(0) + 2 * m_pageList->frameWidth() + 16);
    connect(m_pageList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_pageList->setCurrentRow(0);
    resize(1200, 760);
}

bool GalleryWindow::saveScreenshots(const QString &directory)
{
    QDir().mkpath(directory);
    bool allSaved = true;
    for (int row = 0; row < m_pageList->count(); ++row) {
        m_pageList->setCurrentRow(row);
        // Let layouts settle and show animations finish before the picture is taken.
        QEventLoop settle;
        QTimer::singleShot(150, &settle, &QEventLoop::quit);
        settle.exec();
        QString fileName = m_pageList->item(row)->text().toLower();
        fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
        allSaved &= grab().save(QDir(directory).filePath(fileName + QStringLiteral(".png")));
    }
    return allSaved;
}
