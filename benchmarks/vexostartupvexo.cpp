// One whole process of an application that asks one question with VexoMessageBox: starts, loads the
// library, shows the box, waits for its first paint and answers it. vexostartupbenchmark times it.
#include "vexobenchmark.h"

#include <VexoMessageBox>

#include <QAbstractButton>
#include <QDialogButtonBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VexoBench::whenPainted([](QWidget *box) {
        box->findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
    });
    VexoMessageBox::questionTwoActions(nullptr, QStringLiteral("Save the changes to the document?"),
                                       QStringLiteral("Save changes"), VexoStandardGuiItem::save(),
                                       VexoStandardGuiItem::discard());
    return 0;
}
