#include "gallerypages.h"

#include <VexoStandardGuiItem>

#include <QGridLayout>
#include <QMetaEnum>
#include <QPushButton>
#include <QWidget>

// Every standard GUI item on a real button; the tool tips and What's This texts come along.
QWidget *createGuiItemsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const QMetaEnum items = QMetaEnum::fromType<VexoStandardGuiItem::StandardItem>();
    constexpr int columns = 4;
    int cell = 0;
    for (int i = 0; i < items.keyCount(); ++i) {
        const auto item = static_cast<VexoStandardGuiItem::StandardItem>(items.value(i));
        if (item == VexoStandardGuiItem::None) {
            continue;
        }
        auto *button = new QPushButton;
        VexoStandardGuiItem::assign(button, item);
        grid->addWidget(button, cell / columns, cell % columns);
        ++cell;
    }
    grid->setRowStretch(cell / columns + 1, 1);
    return page;
}
