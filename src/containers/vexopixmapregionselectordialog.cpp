#include "vexopixmapregionselectordialog.h"

#include "vexolifetime_p.h"
#include "vexopixmapregionselectorwidget.h"
#include "vexostandardguiitem.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

class VexoPixmapRegionSelectorDialogPrivate
{
public:
    VexoPixmapRegionSelectorWidget *widget = nullptr;
    QLabel *label = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void retranslate(VexoPixmapRegionSelectorDialog *dialog);
};

void VexoPixmapRegionSelectorDialogPrivate::retranslate(VexoPixmapRegionSelectorDialog *dialog)
{
    dialog->setWindowTitle(VexoPixmapRegionSelectorDialog::tr("Select Region of Image", "@title:window"));
    label->setText(VexoPixmapRegionSelectorDialog::tr(
        "Please click and drag on the image to select the region of interest:", "@label:chooser"));
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), VexoStandardGuiItem::Ok);
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), VexoStandardGuiItem::Cancel);
}

namespace
{
// Runs the dialog; a parent deleted meanwhile takes the dialog with it, which then counts as cancel.
template<typename Result, typename Read>
Result runDialog(const QPixmap &pixmap, int ratioWidth, int ratioHeight, QWidget *parent, Read read)
{
    QPointer<VexoPixmapRegionSelectorDialog> dialog = new VexoPixmapRegionSelectorDialog(parent);
    VexoPixmapRegionSelectorWidget *widget = dialog->pixmapRegionSelectorWidget();
    widget->setPixmap(pixmap);
    if (ratioWidth > 0 && ratioHeight > 0) {
        widget->setSelectionAspectRatio(ratioWidth, ratioHeight);
    }
    dialog->adjustRegionSelectorWidgetSizeToFitScreen();
    const int result = dialog->exec();
    Result value;
    if (dialog && result == QDialog::Accepted) {
        value = read(widget);
    }
    delete dialog;
    return value;
}
}

/*!
    \class VexoPixmapRegionSelectorDialog
    A dialog around a VexoPixmapRegionSelectorWidget with a prompt and OK and Cancel. The static
    functions run it in one call and return the chosen region or image.
*/

/*!
    Constructs the dialog with an empty selector.
*/
VexoPixmapRegionSelectorDialog::VexoPixmapRegionSelectorDialog(QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<VexoPixmapRegionSelectorDialogPrivate>())
{
    auto *layout = new QVBoxLayout(this);
    d->label = new QLabel(this);
    d->label->setWordWrap(true);
    layout->addWidget(d->label);
    d->widget = new VexoPixmapRegionSelectorWidget(this);
    layout->addWidget(d->widget);
    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(d->buttonBox);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->widget, &VexoPixmapRegionSelectorWidget::pixmapRotated, this,
            &VexoPixmapRegionSelectorDialog::adjustRegionSelectorWidgetSizeToFitScreen);
    d->retranslate(this);
    d->widget->setFocus();
}

/*!
    Destroys the dialog.
*/
VexoPixmapRegionSelectorDialog::~VexoPixmapRegionSelectorDialog()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the selector widget; the dialog owns it.
*/
VexoPixmapRegionSelectorWidget *VexoPixmapRegionSelectorDialog::pixmapRegionSelectorWidget() const
{
    return d->widget;
}

/*!
    Limits the shown picture to four fifths of the available geometry of the selector's screen;
    nothing happens when it has no screen.
*/
void VexoPixmapRegionSelectorDialog::adjustRegionSelectorWidgetSizeToFitScreen()
{
    if (QScreen *screen = d->widget->screen()) {
        const QRect available = screen->availableGeometry();
        d->widget->setMaximumWidgetSize(int(available.width() * 4 / 5.0), int(available.height() * 4 / 5.0));
    }
}

/*!
    Lets the user select a region of \a pixmap in a modal dialog and returns it in picture pixels;
    an empty rectangle when the user cancels.
*/
QRect VexoPixmapRegionSelectorDialog::getSelectedRegion(const QPixmap &pixmap, QWidget *parent)
{
    return getSelectedRegion(pixmap, 0, 0, parent);
}

/*!
    As above, with selections forced to the aspect ratio \a aspectRatioWidth : \a aspectRatioHeight
    (a value of 0 or below in either means a free ratio).
*/
QRect VexoPixmapRegionSelectorDialog::getSelectedRegion(const QPixmap &pixmap, int aspectRatioWidth,
                                                        int aspectRatioHeight, QWidget *parent)
{
    return runDialog<QRect>(pixmap, aspectRatioWidth, aspectRatioHeight, parent,
                            [](VexoPixmapRegionSelectorWidget *w) { return w->unzoomedSelectedRegion(); });
}

/*!
    Lets the user select a region of \a pixmap in a modal dialog and returns that part of the
    picture; a null image when the user cancels.
*/
QImage VexoPixmapRegionSelectorDialog::getSelectedImage(const QPixmap &pixmap, QWidget *parent)
{
    return getSelectedImage(pixmap, 0, 0, parent);
}

/*!
    As above, with selections forced to the aspect ratio \a aspectRatioWidth : \a aspectRatioHeight
    (a value of 0 or below in either means a free ratio).
*/
QImage VexoPixmapRegionSelectorDialog::getSelectedImage(const QPixmap &pixmap, int aspectRatioWidth,
                                                        int aspectRatioHeight, QWidget *parent)
{
    return runDialog<QImage>(pixmap, aspectRatioWidth, aspectRatioHeight, parent,
                             [](VexoPixmapRegionSelectorWidget *w) { return w->selectedImage(); });
}

/*!
    Gives the title, prompt and buttons their texts in the new language after a change of language.
*/
void VexoPixmapRegionSelectorDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Queued: the button box gets the change after us and would put Qt's own texts back.
        QMetaObject::invokeMethod(
            this, [this] { d->retranslate(this); }, Qt::QueuedConnection);
    }
    QDialog::changeEvent(event);
}
