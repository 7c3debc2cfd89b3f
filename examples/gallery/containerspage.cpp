/*
 * Each builder fills one group box with sample content for a container or selector widget, and
 * createContainersPage places the boxes in a two-column grid. Most builders need nothing from
 * outside; the column resizer group also takes the page, which it hands to the resizer. Two small
 * helpers support them: landscape() draws the picture for the region selector, and
 * TextDragDecorator supplies the drag for a splitter pane. Signals are connected only in the
 * region selector group, where one lambda refreshes the report.
 */
#include "gallerypages.h"

#include <VexoActionSelector>
#include <VexoCollapsibleGroupBox>
#include <VexoColumnResizer>
#include <VexoDragWidgetDecoratorBase>
#include <VexoEditListWidget>
#include <VexoMimeTypeChooser>
#include <VexoMultiTabBar>
#include <VexoMultiTabBarTab>
#include <VexoPixmapRegionSelectorWidget>
#include <VexoSplitterCollapserButton>

#include <QApplication>
#include <QDrag>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
// A landscape drawn at run time, so the page needs no image file: sky, sun, hills.
QPixmap landscape()
{
    QPixmap pixmap(480, 300);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(220, 235, 250));
    // A new pixmap has undefined content, so the sky has to cover all of it before anything else
    // is drawn.
    painter.fillRect(pixmap.rect(), sky);
    painter.setBrush(QColor(250, 200, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(360, 80), 40, 40);
    painter.setBrush(QColor(60, 140, 70));
    // Both hills are ellipses that reach below the picture's bottom edge at 300, so only their
    // upper parts show. This one peaks at x 100, y 180; the darker one peaks at x 410, y 200 and,
    // being drawn later, lies in front where they overlap between x 200 and 300.
    painter.drawEllipse(QRect(-100, 180, 400, 250));
    painter.setBrush(QColor(40, 110, 55));
    painter.drawEllipse(QRect(200, 200, 420, 250));
    return pixmap;
}

// Dragging the label hands out its text, as an application's drag source would.
class TextDragDecorator : public VexoDragWidgetDecoratorBase
{
public:
    explicit TextDragDecorator(QLabel *label)
        : VexoDragWidgetDecoratorBase(label)
        , m_label(label)
    {
    }

protected:
    // Builds a new drag for each call and reads the label at that moment, so a changed text is
    // handed out correctly. The label is the drag's source, and the drag takes ownership of the
    // mime data.
    QDrag *dragObject() override
    {
        auto *drag = new QDrag(m_label);
        auto *data = new QMimeData;
        data->setText(m_label->text());
        drag->setMimeData(data);
        return drag;
    }

private:
    QLabel *const m_label;
};

QGroupBox *createColumnResizerGroup(QWidget *page)
{
    auto *group = new QGroupBox(QStringLiteral("Column resizer: the labels of both forms line up"));
    auto *layout = new QHBoxLayout(group);

    auto *personal = new QGroupBox(QStringLiteral("Person"));
    auto *personalForm = new QFormLayout(personal);
    personalForm->addRow(QStringLiteral("Name:"), new QLineEdit);
    personalForm->addRow(QStringLiteral("Age:"), new QSpinBox);

    auto *address = new QGroupBox(QStringLiteral("Address"));
    auto *addressForm = new QFormLayout(address);
    addressForm->addRow(QStringLiteral("Street and number:"), new QLineEdit);
    addressForm->addRow(QStringLiteral("Town:"), new QLineEdit);

    layout->addWidget(personal);
    layout->addWidget(address);
    // One resizer has to know both forms to give their label columns a common width. Column 0
    // holds the labels, and the widest, "Street and number:", sets the measure for "Name:" and
    // "Age:" in the other box.
    auto *resizer = new VexoColumnResizer(page);
    resizer->addWidgetsFromLayout(personalForm, 0);
    resizer->addWidgetsFromLayout(addressForm, 0);
    return group;
}

QGroupBox *createMultiTabBarGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Multi tab bars on all four edges (click a tab to check it)"));
    auto *grid = new QGridLayout(group);
    QStyle *style = QApplication::style();
    const QIcon icons[] = {style->standardIcon(QStyle::SP_DirIcon), style->standardIcon(QStyle::SP_FileIcon),
                           style->standardIcon(QStyle::SP_ComputerIcon)};
    const QString names[] = {QStringLiteral("Projects"), QStringLiteral("Documents"), QStringLiteral("Terminal")};
    // Captures by reference, which holds because the lambda is called only inside this function,
    // while the icons and names still exist.
    auto makeBar = [&](VexoMultiTabBar::VexoMultiTabBarPosition position, VexoMultiTabBar::VexoMultiTabBarStyle tabStyle) {
        auto *bar = new VexoMultiTabBar(position);
        bar->setStyle(tabStyle);
        for (int i = 0; i < 3; ++i) {
            // The loop index is also the tab's id, so setTab(0, true) below checks "Projects" and
            // has to come after the tabs are added. The button's id, 10, stays clear of the tab
            // ids 0 to 2.
            bar->appendTab(icons[i], i, names[i]);
        }
        bar->setTab(0, true);
        bar->appendButton(style->standardIcon(QStyle::SP_TitleBarMenuButton), 10);
        return bar;
    };
    // The four bars surround the centre cell at row 1, column 1, and the corner cells stay empty.
    // Only the centre column stretches, so extra width goes to the label and to the top and bottom
    // bars.
    grid->addWidget(makeBar(VexoMultiTabBar::Top, VexoMultiTabBar::ZEPH3ICON), 0, 1);
    grid->addWidget(makeBar(VexoMultiTabBar::Left, VexoMultiTabBar::VSNET), 1, 0);
    auto *centre = new QLabel(QStringLiteral("Top and bottom bars show every label; the side bars only the checked ones."));
    centre->setWordWrap(true);
    centre->setAlignment(Qt::AlignCenter);
    centre->setMinimumHeight(260);
    grid->addWidget(centre, 1, 1);
    grid->addWidget(makeBar(VexoMultiTabBar::Right, VexoMultiTabBar::VSNET), 1, 2);
    grid->addWidget(makeBar(VexoMultiTabBar::Bottom, VexoMultiTabBar::ZEPH3ICON), 2, 1);
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox *createActionSelectorGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Action selector (double click, Return, or Ctrl with an arrow key)"));
    auto *layout = new QVBoxLayout(group);
    auto *selector = new VexoActionSelector;
    // The entries go straight into the selector's own two lists. The names in the two loops do not
    // overlap, so no action starts on both sides.
    for (const char *name : {"Copy", "Cut", "Find", "Paste", "Print", "Redo", "Undo"}) {
        selector->availableListWidget()->addItem(QString::fromLatin1(name));
    }
    for (const char *name : {"New", "Open", "Save"}) {
        selector->selectedListWidget()->addItem(QString::fromLatin1(name));
    }
    selector->availableListWidget()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    selector->setMinimumHeight(180);
    layout->addWidget(selector);
    return group;
}

QGroupBox *createRegionSelectorGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Pixmap region selector (drag, arrow keys; right click or the menu key to rotate)"));
    auto *layout = new QVBoxLayout(group);
    auto *selector = new VexoPixmapRegionSelectorWidget;
    selector->setPixmap(landscape());
    // Fitting 480 by 300 pixels into 360 by 240 without distortion takes a factor of 0.75, limited
    // by the width. Coordinates on screen and in the picture therefore differ, which is why the
    // report asks for the unzoomed region.
    selector->setMaximumWidgetSize(360, 240);
    selector->setSelectedRegion(QRect(200, 20, 120, 90));
    auto *report = new QLabel;
    // Runs once at the start, on each button click and after a rotation. Dragging a new region is
    // not connected to it, so the label keeps the old numbers until one of these happens.
    auto showRegion = [selector, report] {
        const QRect r = selector->unzoomedSelectedRegion();
        report->setText(QStringLiteral("Selected in picture pixels: %1, %2, %3 × %4")
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height()));
    };
    showRegion();
    auto *update = new QPushButton(QStringLiteral("Read the region"));
    QObject::connect(update, &QPushButton::clicked, selector, showRegion);
    QObject::connect(selector, &VexoPixmapRegionSelectorWidget::pixmapRotated, selector, showRegion);
    layout->addWidget(selector);
    auto *row = new QHBoxLayout;
    row->addWidget(report, 1);
    row->addWidget(update);
    layout->addLayout(row);
    return group;
}

QGroupBox *createSplitterGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Splitter collapser buttons and a drag decorator"));
    auto *layout = new QVBoxLayout(group);
    auto *splitter = new QSplitter(Qt::Horizontal);
    auto *left = new QLabel(QStringLiteral("Left pane: drag this text elsewhere"));
    left->setWordWrap(true);
    new TextDragDecorator(left);
    auto *middle = new QTextEdit(QStringLiteral("The arrows on the handles collapse and restore the outer panes."));
    auto *right = new QLabel(QStringLiteral("Right pane"));
    right->setWordWrap(true);
    // The casts give the braced list a single element type; a mix of QLabel and QTextEdit pointers
    // would not compile. The order of the list is the order of the panes from left to right.
    for (QWidget *pane : {static_cast<QWidget *>(left), static_cast<QWidget *>(middle), static_cast<QWidget *>(right)}) {
        splitter->addWidget(pane);
    }
    // Sizes are given to the panes in order, so the panes must already be in the splitter. They
    // act as proportions: the middle pane gets 300 of 620 parts.
    splitter->setSizes({160, 300, 160});
    splitter->setMinimumHeight(140);
    // Each button is tied to one pane and created after that pane has joined the splitter. The
    // middle pane has none, so it takes the room that a collapsed neighbour frees.
    new VexoSplitterCollapserButton(left, splitter);
    new VexoSplitterCollapserButton(right, splitter);
    layout->addWidget(splitter);
    return group;
}

QGroupBox *createMimeGroup()
{
    auto *group = new QGroupBox(QStringLiteral("MIME type chooser, image types only"));
    auto *layout = new QVBoxLayout(group);
    // PNG and JPEG are passed as the selected types. The group name "image" is passed twice: once
    // on its own and once as the only entry in the list of groups.
    auto *chooser = new VexoMimeTypeChooser(QStringLiteral("Tick the types the viewer opens:"),
                                            {QStringLiteral("image/png"), QStringLiteral("image/jpeg")},
                                            QStringLiteral("image"), {QStringLiteral("image")});
    chooser->setMinimumHeight(260);
    layout->addWidget(chooser);
    return group;
}

QGroupBox *createEditListGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Edit list (Return adds; Up and Down walk the list)"));
    auto *layout = new QVBoxLayout(group);
    auto *list = new VexoEditListWidget;
    list->setItems({QStringLiteral("alice@example.org"), QStringLiteral("bob@example.org")});
    // The note in the collapsible box below tells the user about this check, so the two should be
    // changed together.
    list->setCheckAtEntering(true);
    list->setMinimumHeight(170);
    layout->addWidget(list);

    auto *box = new VexoCollapsibleGroupBox;
    box->setTitle(QStringLiteral("&More options (collapsible group box)"));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(new QLabel(QStringLiteral("Addresses are checked for duplicates as you type.")));
    layout->addWidget(box);
    return group;
}
}

QWidget *createContainersPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    // This group spans both columns because it holds two forms side by side; the other six fill
    // the grid in pairs.
    layout->addWidget(createColumnResizerGroup(page), 0, 0, 1, 2);
    layout->addWidget(createMultiTabBarGroup(), 1, 0);
    layout->addWidget(createActionSelectorGroup(), 1, 1);
    layout->addWidget(createRegionSelectorGroup(), 2, 0);
    layout->addWidget(createSplitterGroup(), 2, 1);
    layout->addWidget(createMimeGroup(), 3, 0);
    layout->addWidget(createEditListGroup(), 3, 1);
    // Row 4 holds no widget and takes up the spare height, so the rows above are not stretched
    // apart.
    layout->setRowStretch(4, 1);
    return page;
}
