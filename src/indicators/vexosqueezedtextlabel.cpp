#include "vexosqueezedtextlabel.h"
#include "vexosqueezedtextlabel_p.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QTextDocument>

QString VexoSqueezedTextLabelSelection::fullTextSelection(QString fullText, QString shownText, int selectionStart,
                                                         int selectionLength, bool richText)
{
    if (richText) {
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        fullText.remove(tag);
        shownText.remove(tag);
    }
    // The selection keeps its start and ends as far before the end of the full text as it ended
    // before the end of the shown one.
    const qsizetype charsAfterSelection = shownText.size() - (selectionStart + selectionLength);
    const qsizetype end = fullText.size() - charsAfterSelection;
    return fullText.mid(selectionStart, qMax<qsizetype>(0, end - selectionStart));
}

class VexoSqueezedTextLabelPrivate
{
public:
    explicit VexoSqueezedTextLabelPrivate(VexoSqueezedTextLabel *owner)
        : q(owner)
    {
    }

    void squeeze();

    VexoSqueezedTextLabel *const q;
    QString fullText;
    Qt::TextElideMode elideMode = Qt::ElideMiddle;
    // Measuring a long text costs far more than anything else here, and layouts ask for the size
    // hint many times: the full text's extent is kept for the font it was measured in.
    mutable QRect fullTextRect;
    mutable QFont fullTextRectFont;
    mutable bool fullTextRectValid = false;
};

void VexoSqueezedTextLabelPrivate::squeeze()
{
    const QFontMetrics metrics = q->fontMetrics();
    const int width = q->contentsRect().width();
    const QStringList lines = fullText.split(QLatin1Char('\n'));
    QStringList shownLines;
    shownLines.reserve(lines.size());
    bool squeezed = false;
    for (const QString &line : lines) {
        if (metrics.boundingRect(line).width() > width) {
            shownLines.append(metrics.elidedText(line, elideMode, width));
            squeezed = true;
        } else {
            shownLines.append(line);
        }
    }
    if (squeezed) {
        q->QLabel::setText(shownLines.join(QLatin1Char('\n')));
        q->setToolTip(fullText);
    } else {
        q->QLabel::setText(fullText);
        q->setToolTip(QString());
    }
}

/*!
    \class VexoSqueezedTextLabel
    A label for texts that may be wider than the room they get: each line that does not fit is elided
    (in the middle by default), and the full text is then offered as tool tip, through a context menu
    entry and, where the platform has one, to the selection clipboard. It takes any width it is given
    and asks for no minimum width.
*/
/*!
    \property VexoSqueezedTextLabel::textElideMode
    Where a line that does not fit loses its characters: \c Qt::ElideMiddle by default, or
    \c Qt::ElideLeft, \c Qt::ElideRight; \c Qt::ElideNone shows the line cut off at the edge. No signal
    notifies a change.
*/

/*!
    \property VexoSqueezedTextLabel::indent
    As QLabel::indent; a change squeezes the text anew, since the indent takes room from it.
*/

/*!
    \property VexoSqueezedTextLabel::margin
    As QLabel::margin; a change squeezes the text anew, since the margin takes room from it.
*/

/*!
    Creates an empty label as a child of \a parent. It grows horizontally and keeps its height.
*/
VexoSqueezedTextLabel::VexoSqueezedTextLabel(QWidget *parent)
    : QLabel(parent)
    , d(std::make_unique<VexoSqueezedTextLabelPrivate>(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

/*!
    Creates a label showing \a text, squeezed to the room it gets, as a child of \a parent.
*/
VexoSqueezedTextLabel::VexoSqueezedTextLabel(const QString &text, QWidget *parent)
    : VexoSqueezedTextLabel(parent)
{
    d->fullText = text;
    d->fullTextRectValid = false;
    d->squeeze();
}

/*!
    Destroys the label.
*/
// The one exception to deleting the children first: QLabel keeps its text control as a child and
// deletes it itself, so deleting it ahead of QLabel would free it twice. No child of this label reads
// the record (the context menu copies the text it offers), so nothing needs the rule here.
VexoSqueezedTextLabel::~VexoSqueezedTextLabel() = default;

/*!
    \reimp
    Asks for no minimum width, so a layout may give the label any width and the text is squeezed to
    fit; the height is QLabel's.
*/
QSize VexoSqueezedTextLabel::minimumSizeHint() const
{
    return QSize(-1, QLabel::minimumSizeHint().height());
}

/*!
    Unsqueezed, the label's own size hint. Squeezed, as wide as the full text, but at most three
    quarters of the screen, so a very long message does not make its dialog wider than the screen.
*/
QSize VexoSqueezedTextLabel::sizeHint() const
{
    if (!isSqueezed()) {
        return QLabel::sizeHint();
    }
    if (!d->fullTextRectValid || d->fullTextRectFont != font()) {
        d->fullTextRect = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000),
                                                     Qt::AlignLeft | Qt::AlignAbsolute | Qt::TextExpandTabs,
                                                     d->fullText);
        d->fullTextRectFont = font();
        d->fullTextRectValid = true;
    }
    const QRect textRect = d->fullTextRect;
    const QScreen *screen = this->screen();
    const int maxWidth = screen ? screen->geometry().width() * 3 / 4 : textRect.width();
    const int chromeWidth = width() - contentsRect().width();
    return QSize(chromeWidth + qMin(textRect.width(), maxWidth), QLabel::sizeHint().height());
}

/*!
    Sets the indent to \a indent as QLabel::setIndent() does, then squeezes the text to the room left.
*/
void VexoSqueezedTextLabel::setIndent(int indent)
{
    QLabel::setIndent(indent);
    d->squeeze();
}

/*!
    Sets the margin to \a margin as QLabel::setMargin() does, then squeezes the text to the room left.
*/
void VexoSqueezedTextLabel::setMargin(int margin)
{
    QLabel::setMargin(margin);
    d->squeeze();
}

/*!
    Sets the alignment to \a alignment as QLabel::setAlignment() does, then squeezes the text anew:
    the indent applies on the sides that the alignment names.
*/
void VexoSqueezedTextLabel::setAlignment(Qt::Alignment alignment)
{
    QLabel::setAlignment(alignment);
    // The alignment decides which sides lose the indent, so the room for the text may change.
    d->squeeze();
}

/*!
    Where a line that does not fit is elided; \c Qt::ElideMiddle by default.
*/
Qt::TextElideMode VexoSqueezedTextLabel::textElideMode() const
{
    return d->elideMode;
}

/*!
    Elides lines that do not fit at \a mode from now on and squeezes the text anew.
*/
void VexoSqueezedTextLabel::setTextElideMode(Qt::TextElideMode mode)
{
    d->elideMode = mode;
    d->squeeze();
}

/*!
    The whole text as set, whatever part of it is shown; text() returns what is shown.
*/
QString VexoSqueezedTextLabel::fullText() const
{
    return d->fullText;
}

/*!
    Whether some line is elided, so the label shows less than fullText().
*/
bool VexoSqueezedTextLabel::isSqueezed() const
{
    return d->fullText != text();
}

/*!
    The room that the text gets: the contents rectangle without the margin and, on the sides that the
    alignment names, without the indent. A negative indent means half the width of an "x" on framed
    labels and none on frameless ones, as QLabel itself lays its text out.
*/
const QRect VexoSqueezedTextLabel::contentsRect() const
{
    const int margin = this->margin();
    int indent = this->indent();
    if (indent < 0) {
        indent = frameWidth() == 0 ? 0 : fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    }
    QRect result = QLabel::contentsRect().adjusted(margin, margin, -margin, -margin);
    if (indent <= 0) {
        return result;
    }
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignLeft) {
        result.setLeft(result.left() + indent);
    }
    if (align & Qt::AlignTop) {
        result.setTop(result.top() + indent);
    }
    if (align & Qt::AlignRight) {
        result.setRight(result.right() - indent);
    }
    if (align & Qt::AlignBottom) {
        result.setBottom(result.bottom() - indent);
    }
    return result;
}

/*!
    Sets the full text to \a text and shows it, each line that is too wide elided; when any line is,
    the full text becomes the tool tip, else the tool tip is cleared. Lines are split at \c '\\n'.
*/
void VexoSqueezedTextLabel::setText(const QString &text)
{
    d->fullText = text;
    d->fullTextRectValid = false;
    d->squeeze();
}

/*!
    Clears the full text and the shown text.
*/
void VexoSqueezedTextLabel::clear()
{
    d->fullText.clear();
    d->fullTextRectValid = false;
    QLabel::clear();
}

/*!
    A selection that reaches into an elided part is mapped onto the full text before it goes to the
    selection clipboard, so pasting gives what the user meant rather than an ellipsis.
*/
void VexoSqueezedTextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection() || textInteractionFlags() == Qt::NoTextInteraction
        || event->button() != Qt::LeftButton || d->fullText.isEmpty() || !hasSelectedText()) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    QString selection = selectedText();
    if (selection.contains(QChar(0x2026))) {
        const bool richText = textFormat() == Qt::RichText
            || (textFormat() == Qt::AutoText && Qt::mightBeRichText(d->fullText));
        selection = VexoSqueezedTextLabelSelection::fullTextSelection(d->fullText, text(), selectionStart(),
                                                                      selection.size(), richText);
    }
    clipboard->setText(selection, QClipboard::Selection);
}

/*!
    \reimp
    Squeezes the text anew when the width changed.
*/
void VexoSqueezedTextLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Only the width decides what fits.
    if (event->size().width() != event->oldSize().width()) {
        d->squeeze();
    }
}

/*!
    \reimp
    Squeezes the text anew when the font changed.
*/
// What fits depends on the font as much as on the width.
void VexoSqueezedTextLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        d->squeeze();
    }
}

/*!
    \reimp
    On a squeezed label, opens a menu whose "Copy Full Text" entry puts the full text on the
    clipboard; otherwise QLabel's own menu.
*/
void VexoSqueezedTextLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!isSqueezed()) {
        QLabel::contextMenuEvent(event);
        return;
    }
    // A pop-up rather than a nested event loop, so the label may die while the menu is open.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                                          QCoreApplication::translate("VexoSqueezedTextLabel", "&Copy Full Text",
                                                                      "@action:inmenu"));
    connect(copyAction, &QAction::triggered, this, [fullText = d->fullText] {
        QApplication::clipboard()->setText(fullText);
    });
    event->accept();
    menu->popup(event->globalPos());
}
