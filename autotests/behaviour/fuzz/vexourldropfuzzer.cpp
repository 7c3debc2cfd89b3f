/*
 * Turns each fuzz input into one set of MIME data and drags and drops it onto four line edits that
 * live as long as the process: a plain one, a read-only one, one with an integer validator and one
 * with a length limit. The drop text is checked before the drops and the widgets after them, and a
 * broken rule ends in a trap, which the fuzzer reports as a crash. Text from earlier inputs stays
 * in the edits, so the final checks must hold whatever came before.
 */
#include "vexolineediteventhandler_p.h"
#include "vexofuzzmimedata.h"

#include <VexoLineEditEventHandler>

#include <QApplication>
#include <QDropEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Feeds arbitrary drop data to line edits that handle URL drops. The input is turned into MIME data
// by VexoFuzz::mimeData, with the formats below as its known ones.
namespace
{
const char *const knownFormats[] = {
    "text/uri-list", VexoPrivate::vexoUriListFormat, "text/plain", "text/plain;charset=utf-8",
    "text/html", "application/octet-stream", "text/x-moz-url",
};

void dropOn(QWidget *widget, const QMimeData *mime)
{
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(QPoint(3, 3), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(QPointF(3, 3), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

QLineEdit *handled(QLineEdit *edit)
{
    VexoLineEditEventHandler::handleUrlDrops(edit);
    return edit;
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The 0 keeps a platform that the environment already names. This has to run before the first
    // input constructs QApplication, which picks its platform plugin then.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "vexourldropfuzzer";
    static char *argv[] = {name, nullptr};
    // Qt allows one application object per process, and it keeps referring to argc and argv, so
    // those are static too.
    static QApplication *const app = new QApplication(argc, argv);
    static QLineEdit *const plain = handled(new QLineEdit);
    static QLineEdit *const readOnly = [] {
        auto *edit = handled(new QLineEdit(QStringLiteral("unchanged")));
        edit->setReadOnly(true);
        return edit;
    }();
    static QLineEdit *const numbers = [] {
        auto *edit = handled(new QLineEdit(QStringLiteral("7")));
        edit->setValidator(new QIntValidator(0, 100000, edit));
        return edit;
    }();
    static QLineEdit *const short_ = [] {
        auto *edit = handled(new QLineEdit);
        edit->setMaxLength(8);
        return edit;
    }();
    Q_UNUSED(app)

    const std::unique_ptr<QMimeData> mime(VexoFuzz::mimeData(data, size, knownFormats));
    const QString text = VexoPrivate::urlDropText(mime.get());
    const bool isUrlList = mime->hasUrls() || mime->hasFormat(QLatin1String(VexoPrivate::vexoUriListFormat));
    // Only URL lists are taken, and a taken one never empties the line edit.
    if ((!text.isNull() && !isUrlList) || (!text.isNull() && text.isEmpty())) {
        __builtin_trap();
    }

    for (QLineEdit *edit : {plain, readOnly, numbers, short_}) {
        dropOn(edit, mime.get());
    }
    if (readOnly->text() != QStringLiteral("unchanged")) {
        __builtin_trap();
    }
    // validate() takes its arguments by non-const reference, hence the local copies. An
    // Intermediate result passes; only Invalid traps.
    QString number = numbers->text();
    int position = 0;
    if (numbers->validator()->validate(number, position) == QValidator::Invalid) {
        __builtin_trap();
    }
    if (short_->text().size() > 8) {
        __builtin_trap();
    }
    return 0;
}
