// Build, show and paint the heavier containers against what an application would build with Qt
// alone for the same content, and print the times and the ratio (below 1 means the library's widget
// is faster): the MIME type chooser against a tree widget filled with the same groups, types, comments
// and patterns, and the edit list with 100 and 1000 entries against a list widget and a line edit.

#include "vexobenchmark.h"

#include <VexoEditListWidget>
#include <VexoMimeTypeChooser>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace
{
using Make = std::function<QWidget *()>;

// Making, showing, painting and deleting the widget: what a user waits for when a page opens.
void showAndPaint(const Make &make)
{
    QWidget *widget = make();
    widget->resize(600, 400);
    widget->show();
    QApplication::processEvents();
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    delete widget;
}

void compare(const char *figure, const Make &ours, const Make &peer, const char *peerName, double target)
{
    showAndPaint(ours);
    showAndPaint(peer);
    QList<double> oursMs;
    QList<double> peerMs;
    // Alternating, so a busy machine slows both sides alike.
    for (int i = 0; i < 7; ++i) {
        oursMs.append(VexoBench::timeCall([&] { showAndPaint(ours); }, 1));
        peerMs.append(VexoBench::timeCall([&] { showAndPaint(peer); }, 1));
    }
    VexoBench::figure(figure, VexoBench::median(oursMs), VexoBench::median(peerMs), target, peerName);
}

// The same two-level tree an application would fill by hand: groups, their types with a check box,
// the comment and the patterns, sorted.
QWidget *naiveMimeTree()
{
    auto *tree = new QTreeWidget;
    tree->setHeaderLabels({QStringLiteral("MIME Type"), QStringLiteral("Comment"), QStringLiteral("Patterns")});
    QHash<QString, QTreeWidgetItem *> groups;
    const QList<QMimeType> types = QMimeDatabase().allMimeTypes();
    for (const QMimeType &type : types) {
        const QString name = type.name();
        const int slash = name.indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? name : name.left(slash);
        QTreeWidgetItem *&groupItem = groups[group];
        if (!groupItem) {
            groupItem = new QTreeWidgetItem(tree, {group});
        }
        auto *item = new QTreeWidgetItem(groupItem, {name.mid(slash + 1), type.comment(),
                                                     type.globPatterns().join(QStringLiteral("; "))});
        item->setIcon(0, QIcon::fromTheme(type.iconName()));
        item->setCheckState(0, Qt::Unchecked);
    }
    tree->sortItems(0, Qt::AscendingOrder);
    return tree;
}

QStringList entries(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list.append(QStringLiteral("entry number %1").arg(i));
    }
    return list;
}

QWidget *naiveEditList(const QStringList &items)
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->addWidget(new QLineEdit);
    auto *row = new QHBoxLayout;
    auto *list = new QListWidget;
    list->addItems(items);
    row->addWidget(list);
    auto *buttons = new QVBoxLayout;
    for (const char *text : {"&Add", "&Remove", "Move &Up", "Move &Down"}) {
        buttons->addWidget(new QPushButton(QString::fromLatin1(text)));
    }
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    return widget;
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VexoBench::context();
    std::printf("MIME types in the database: %lld\n", static_cast<long long>(QMimeDatabase().allMimeTypes().size()));

    compare("mimetypechooser_shown", [] { return new VexoMimeTypeChooser; }, naiveMimeTree, "QTreeWidget", 1.5);
    for (int count : {100, 1000}) {
        const QStringList items = entries(count);
        const QByteArray name = "editlist_shown_" + QByteArray::number(count);
        compare(
            name.constData(),
            [&items] {
                auto *list = new VexoEditListWidget;
                list->setItems(items);
                return list;
            },
            [&items] { return naiveEditList(items); }, "QListWidget", 1.5);
    }
    return 0;
}
