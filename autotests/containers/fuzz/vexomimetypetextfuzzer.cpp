#include <VexoMimeTypeChooser>
#include <VexoMimeTypeEditor>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Feeds typed text to the two places where the MIME type family reads it: the chooser's filter,
// which takes it as a regular expression where it is one, and the editor launcher, which must refuse
// every name that is not type/subtype before anything could be started. The first byte splits the
// input between the two.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // No editor can be found, so a name that passes the check only opens the error dialog.
    static QTemporaryDir emptyPath;
    setenv("PATH", emptyPath.path().toLocal8Bit().constData(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "vexomimetypetextfuzzer";
    static char *argv[] = {name, nullptr};
    static QApplication *const app = new QApplication(argc, argv);
    // A small group keeps each filter pass short, whatever expression the input makes.
    static VexoMimeTypeChooser *const chooser =
        new VexoMimeTypeChooser(QString(), {}, QString(), {QStringLiteral("image")});
    static QLineEdit *const filter = chooser->findChild<QLineEdit *>(QStringLiteral("filterLineEdit"));
    static QWidget *const parent = new QWidget;
    Q_UNUSED(app)

    if (size == 0) {
        return 0;
    }
    const std::size_t split = data[0] % size;
    const QString filterText = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(split));
    const QString typeName =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1 + split), qsizetype(size - 1 - split));

    filter->setText(filterText);
    VexoMimeTypeEditor::editMimeType(typeName, parent);
    // A refused name opens nothing; a well-formed one, with no editor to find, opens one error dialog.
    const QList<QWidget *> dialogs = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (dialogs.size() > 1 || (!dialogs.isEmpty() && (typeName.startsWith(QLatin1Char('-')) || typeName.contains(QLatin1Char(' '))))) {
        __builtin_trap();
    }
    qDeleteAll(dialogs);
    return 0;
}
