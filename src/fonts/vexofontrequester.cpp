#include "vexofontrequester.h"

#include "vexofontchooserdialog.h"
#include "vexofontnames_p.h"
#include "vexolifetime_p.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

class VexoFontRequesterPrivate
{
public:
    explicit VexoFontRequesterPrivate(VexoFontRequester *owner)
        : q(owner)
    {
    }

    void showSample();
    void updateToolTips();
    void chooseFont();

    VexoFontRequester *const q;
    bool onlyFixed = false;
    QString sampleText;
    QString title;
    QLabel *sampleLabel = nullptr;
    QPushButton *chooseButton = nullptr;
    QFont requestedFont;
};

void VexoFontRequesterPrivate::showSample()
{
    sampleLabel->setFont(requestedFont);
    if (!sampleText.isEmpty()) {
        sampleLabel->setText(sampleText);
        return;
    }
    const double size = requestedFont.pointSizeF() == -1 ? requestedFont.pixelSize() : requestedFont.pointSizeF();
    sampleLabel->setText(QStringLiteral("%1 %2").arg(VexoPrivate::displayedFamilyName(requestedFont.family())).arg(size));
}

void VexoFontRequesterPrivate::updateToolTips()
{
    chooseButton->setToolTip(VexoFontRequester::tr("Choose font…", "@info:tooltip"));
    sampleLabel->setToolTip(QString());
    sampleLabel->setWhatsThis(QString());
    if (title.isNull()) {
        sampleLabel->setToolTip(VexoFontRequester::tr("Preview of the selected font", "@info:tooltip"));
        sampleLabel->setWhatsThis(VexoFontRequester::tr("This is a preview of the selected font. You can change it"
                                                        " by clicking the \"Choose Font...\" button.",
                                                        "@info:whatsthis"));
    } else {
        sampleLabel->setToolTip(VexoFontRequester::tr("Preview of the \"%1\" font", "@info:tooltip").arg(title));
        sampleLabel->setWhatsThis(VexoFontRequester::tr("This is a preview of the \"%1\" font. You can change it by"
                                                        " clicking the \"Choose Font...\" button.",
                                                        "@info:whatsthis")
                                      .arg(title));
    }
}

void VexoFontRequesterPrivate::chooseFont()
{
    const VexoFontChooser::DisplayFlags flags = onlyFixed ? VexoFontChooser::FixedPitchOnly : VexoFontChooser::NoDisplayFlags;
    if (VexoFontChooserDialog::getFont(requestedFont, flags, q->parentWidget()) == QDialog::Accepted) {
        showSample();
        Q_EMIT q->fontSelected(requestedFont);
    }
}

/*!
    \class VexoFontRequester
    A compact font field for forms: a framed preview of the chosen font and a button that opens the
    font dialog. Clicking the preview opens the dialog too; the button takes the keyboard focus.
*/

/*!
    Makes a requester showing the widget's font; \a onlyFixed offers fixed-pitch families only in its
    dialog. \a parent owns it, and the dialog opens over \a parent.
*/
VexoFontRequester::VexoFontRequester(QWidget *parent, bool onlyFixed)
    : QWidget(parent)
    , d(new VexoFontRequesterPrivate(this))
{
    d->onlyFixed = onlyFixed;
    d->requestedFont = QWidget::font();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    d->sampleLabel = new QLabel(this);
    d->sampleLabel->setObjectName(QStringLiteral("sampleLabel"));
    d->sampleLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    layout->addWidget(d->sampleLabel, 1);

    d->chooseButton = new QPushButton(QIcon::fromTheme(QStringLiteral("document-edit")), QString(), this);
    d->chooseButton->setObjectName(QStringLiteral("chooseButton"));
    layout->addWidget(d->chooseButton);
    // Without an icon theme the icon-only button would be blank.
    if (d->chooseButton->icon().isNull()) {
        d->chooseButton->setText(QStringLiteral("…"));
    }
    d->chooseButton->setAccessibleName(tr("Choose font…", "@info:tooltip"));

    setFocusProxy(d->chooseButton);
    setFocusPolicy(d->chooseButton->focusPolicy());
    connect(d->chooseButton, &QPushButton::clicked, this, [this] { d->chooseFont(); });

    d->showSample();
    d->updateToolTips();
    d->sampleLabel->installEventFilter(this);
}

/*!
    Destroys the requester.
*/
VexoFontRequester::~VexoFontRequester()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoFontRequester::font
    The chosen font; the requester's own font to begin with. Set by setFont() or by accepting the
    dialog, and reported by fontSelected() both ways. It is the requester's user property.
*/

/*!
    \property VexoFontRequester::sampleText
    The text the preview shows; empty (the default) shows the family and size instead. It has no
    change signal.
*/

/*!
    \property VexoFontRequester::title
    The name of the font in the preview's tool tip and What's This; null (the default) gives the
    generic texts. It has no change signal.
*/

/*!
    \fn void VexoFontRequester::fontSelected(const QFont &font)
    Emitted with the new \a font when setFont() is called or the user accepts the dialog.
*/

/*!
    The chosen font.
*/
QFont VexoFontRequester::font() const
{
    return d->requestedFont;
}

/*!
    Whether the dialog offers fixed-pitch families only.
*/
bool VexoFontRequester::isFixedOnly() const
{
    return d->onlyFixed;
}

/*!
    The text the preview shows; empty (the default) shows the family and size instead.
*/
QString VexoFontRequester::sampleText() const
{
    return d->sampleText;
}

/*!
    The name of the font in the preview's tool tips; null by default.
*/
QString VexoFontRequester::title() const
{
    return d->title;
}

/*!
    The preview label; the requester owns it.
*/
QLabel *VexoFontRequester::label() const
{
    return d->sampleLabel;
}

/*!
    The button that opens the dialog; the requester owns it.
*/
QPushButton *VexoFontRequester::button() const
{
    return d->chooseButton;
}

/*!
    Makes \a font the chosen font and \a onlyFixed the dialog's choice of families, shows it and emits
    fontSelected() with it.
*/
void VexoFontRequester::setFont(const QFont &font, bool onlyFixed)
{
    d->requestedFont = font;
    d->onlyFixed = onlyFixed;
    d->showSample();
    Q_EMIT fontSelected(d->requestedFont);
}

/*!
    Shows \a text in the preview; an empty text shows the family and size.
*/
void VexoFontRequester::setSampleText(const QString &text)
{
    d->sampleText = text;
    d->showSample();
}

/*!
    Names the font \a title in the preview's tool tip and What's This; a null title gives the generic
    texts.
*/
void VexoFontRequester::setTitle(const QString &title)
{
    d->title = title;
    d->updateToolTips();
}

/*!
    Opens the dialog when the left button is released on the preview label (\a watched); the press
    and the release are consumed there. Other \a event go on as usual.
*/
bool VexoFontRequester::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->sampleLabel
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint())) {
            if (event->type() == QEvent::MouseButtonRelease) {
                d->chooseFont();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
