#include "vexomimetypechooserdialog.h"

#include "vexolifetime_p.h"
#include "vexostandardguiitem.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

class VexoMimeTypeChooserDialogPrivate
{
public:
    VexoMimeTypeChooserDialog *q = nullptr;
    VexoMimeTypeChooser *chooser = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void retranslate();

    void init(const QString &title, const QString &text, const QStringList &selectedMimeTypes,
              const QString &defaultGroup, const QStringList &groupsToShow, int visuals);
};

void VexoMimeTypeChooserDialogPrivate::init(const QString &title, const QString &text,
                                            const QStringList &selectedMimeTypes, const QString &defaultGroup,
                                            const QStringList &groupsToShow, int visuals)
{
    q->setWindowTitle(title);
    chooser = new VexoMimeTypeChooser(text, selectedMimeTypes, defaultGroup, groupsToShow, visuals, q);
    auto *layout = new QVBoxLayout(q);
    layout->addWidget(chooser);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    retranslate();
    layout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject);
}

void VexoMimeTypeChooserDialogPrivate::retranslate()
{
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), VexoStandardGuiItem::Ok);
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), VexoStandardGuiItem::Cancel);
}

/*!
    \class VexoMimeTypeChooserDialog
    A dialog holding a VexoMimeTypeChooser with OK and Cancel; read the ticked types from chooser()
    after it was accepted.
*/

/*!
    Constructs the dialog titled \a title around a chooser built from the other arguments, as
    VexoMimeTypeChooser's constructor takes them.
*/
VexoMimeTypeChooserDialog::VexoMimeTypeChooserDialog(const QString &title, const QString &text,
                                                     const QStringList &selectedMimeTypes, const QString &defaultGroup,
                                                     const QStringList &groupsToShow, int visuals, QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<VexoMimeTypeChooserDialogPrivate>())
{
    d->q = this;
    d->init(title, text, selectedMimeTypes, defaultGroup, groupsToShow, visuals);
}

/*!
    Constructs the dialog with every group listed and the comment and pattern columns and the edit
    button shown.
*/
VexoMimeTypeChooserDialog::VexoMimeTypeChooserDialog(const QString &title, const QString &text,
                                                     const QStringList &selectedMimeTypes, const QString &defaultGroup,
                                                     QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<VexoMimeTypeChooserDialogPrivate>())
{
    d->q = this;
    d->init(title, text, selectedMimeTypes, defaultGroup, QStringList(),
            VexoMimeTypeChooser::ShowComments | VexoMimeTypeChooser::ShowPatterns | VexoMimeTypeChooser::ShowEditButton);
}

/*!
    Destroys the dialog with its chooser.
*/
VexoMimeTypeChooserDialog::~VexoMimeTypeChooserDialog()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the chooser; the dialog owns it.
*/
VexoMimeTypeChooser *VexoMimeTypeChooserDialog::chooser()
{
    return d->chooser;
}

/*!
    Returns a square of 60 average character widths of the dialog's font.
*/
QSize VexoMimeTypeChooserDialog::sizeHint() const
{
    const int a = QFontMetrics(font()).averageCharWidth();
    return QSize(60 * a, 60 * a);
}

/*!
    Gives the buttons the library's texts in the new language after a change of language.
*/
void VexoMimeTypeChooserDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Queued: the button box gets the change after us and would put Qt's own texts back.
        QMetaObject::invokeMethod(
            this, [this] { d->retranslate(); }, Qt::QueuedConnection);
    }
    QDialog::changeEvent(event);
}
