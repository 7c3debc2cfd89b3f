// The peer of vexostartupvexo: the same question with QMessageBox, in a process that does not load the
// library at all.
#include "vexobenchmark.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VexoBench::whenPainted([](QWidget *box) {
        box->findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
    });
    QMessageBox::question(nullptr, QStringLiteral("Save changes"), QStringLiteral("Save the changes to the document?"),
                          QMessageBox::Save | QMessageBox::Discard);
    return 0;
}
