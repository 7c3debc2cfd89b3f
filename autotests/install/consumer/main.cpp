// A program outside the library's tree, built against the installed headers and package.
#include <VexoGuiItem>
#include <vexostandardguiitem.h>

#include <QApplication>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPushButton button;
    VexoGuiItem::assign(&button, VexoStandardGuiItem::cancel());
    QTextStream(stdout) << VexoStandardGuiItem::ok().text() << ' ' << button.text() << Qt::endl;
    return 0;
}
