#include "vexolineediteventhandler.h"
#include "vexolineediteventhandler_p.h"

#include "vexowidgets_debug.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QValidator>

namespace
{
bool hasUrlList(const QMimeData *mimeData)
{
    return mimeData
        && (mimeData->hasUrls() || mimeData->hasFormat(QLatin1String(VexoPrivate::vexoUriListFormat)));
}

// The URI list format: one URL per line, lines starting with '#' are comments.
QList<QUrl> parseUriList(const QByteArray &data)
{
    QList<QUrl> urls;
    const QList<QByteArray> lines = data.split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (url.isValid()) {
            urls.append(url);
        }
    }
    return urls;
}

// Whether a drop may change the line edit at all, before its text is looked at.
bool isEditable(const QLineEdit *lineEdit)
{
    return lineEdit->isEnabled() && !lineEdit->isReadOnly();
}

bool isAcceptable(const QLineEdit *lineEdit, const QString &text)
{
    const QValidator *validator = lineEdit->validator();
    if (!validator) {
        return true;
    }
    QString copy = text;
    int position = int(copy.size());
    return validator->validate(copy, position) != QValidator::Invalid;
}
}

QString VexoPrivate::urlDropText(const QMimeData *mimeData)
{
    if (!hasUrlList(mimeData)) {
        return QString();
    }
    // Only a text of the data's own: QMimeData would otherwise offer the raw URI list, line breaks and
    // all, or an empty text for the library's own format, which would empty the line edit.
    if (mimeData->hasFormat(QStringLiteral("text/plain"))) {
        const QString text = mimeData->text();
        if (!text.isEmpty()) {
            return text;
        }
    }
    QList<QUrl> urls = mimeData->urls();
    if (urls.isEmpty()) {
        urls = parseUriList(mimeData->data(QLatin1String(vexoUriListFormat)));
    }
    QStringList shown;
    shown.reserve(urls.size());
    for (const QUrl &url : std::as_const(urls)) {
        shown.append(url.toDisplayString(QUrl::PreferLocalFile));
    }
    const QString joined = shown.join(QLatin1Char(' '));
    return joined.isEmpty() ? QString() : joined;
}

VexoPrivate::LineEditCatchReturnKey::LineEditCatchReturnKey(QLineEdit *lineEdit)
    : QObject(lineEdit)
    , m_lineEdit(lineEdit)
{
}

bool VexoPrivate::LineEditCatchReturnKey::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_lineEdit || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (keyEvent->key() != Qt::Key_Return && keyEvent->key() != Qt::Key_Enter) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
    // As the line edit itself does: no signal for input that its validator or mask does not accept.
    if ((modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier) && m_lineEdit->hasAcceptableInput()) {
        Q_EMIT m_lineEdit->returnPressed();
    }
    return true;
}

VexoLineEditUrlDropEventFilter::VexoLineEditUrlDropEventFilter(QObject *parent)
    : QObject(parent)
{
}

bool VexoLineEditUrlDropEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto *lineEdit = qobject_cast<QLineEdit *>(watched);
    auto *dropEvent = static_cast<QDropEvent *>(event);
    if (!lineEdit || !hasUrlList(dropEvent->mimeData())) {
        return false;
    }
    const QString text = isEditable(lineEdit) ? VexoPrivate::urlDropText(dropEvent->mimeData()) : QString();
    const bool taken = !text.isNull() && isAcceptable(lineEdit, text);
    if (type != QEvent::Drop) {
        // A URL list without plain text would otherwise be refused on entering, and never dropped.
        if (taken) {
            dropEvent->acceptProposedAction();
        } else {
            dropEvent->ignore();
        }
        return true;
    }
    if (!taken) {
        dropEvent->ignore();
        return true;
    }
    lineEdit->setText(text);
    lineEdit->setCursorPosition(int(lineEdit->text().size()));
    dropEvent->acceptProposedAction();
    return true;
}

/*!
    \namespace VexoLineEditEventHandler
    Behaviours added to an existing QLineEdit through event filters that live as its children; they
    have no off switch and end with the line edit.
*/

/*!
    Makes \a lineEdit swallow Return and Enter, so that the key does not also trigger the default
    button of the dialog it is in. Without modifiers (or with only the keypad one) the key still emits
    the line edit's returnPressed(), when its input is acceptable to its validator and input mask; with
    other modifiers it is swallowed silently. Anything that is not a QLineEdit is refused with a
    warning.
*/
void VexoLineEditEventHandler::catchReturnKey(QObject *lineEdit)
{
    auto *edit = qobject_cast<QLineEdit *>(lineEdit);
    if (!edit) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoLineEditEventHandler::catchReturnKey: not a line edit:" << lineEdit;
        return;
    }
    edit->installEventFilter(new VexoPrivate::LineEditCatchReturnKey(edit));
}

/*!
    Makes a URL list dropped on \a lineEdit (data with URLs or in the format
    "application/x-vexo4-urilist") replace its whole text, with the cursor at the end. The text is the
    data's plain text or, when it has none, the URLs (local files as paths) separated by blanks. A
    read-only or disabled line edit, and text that its validator calls invalid, refuse the drop; other
    drops go to the line edit as usual. The filter is a child of \a lineEdit; it acts only while that
    is a QLineEdit. A null \a lineEdit is refused with a warning.
*/
void VexoLineEditEventHandler::handleUrlDrops(QObject *lineEdit)
{
    if (!lineEdit) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoLineEditEventHandler::handleUrlDrops: a null object is refused";
        return;
    }
    lineEdit->installEventFilter(new VexoLineEditUrlDropEventFilter(lineEdit));
}
