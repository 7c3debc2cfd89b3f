#include "vexofontchooserdialog.h"

#include "vexolifetime_p.h"
#include "vexostandardguiitem.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

class VexoFontChooserDialogPrivate
{
public:
    VexoFontChooser *chooser = nullptr;
};

namespace {
// "Regular" and its kin name the plain face; kept in the font, they would make a later bold or italic
// variant of it look for a face called "Regular" instead of the family's own bold or italic face.
void dropRegularStyleName(QFont &font)
{
    const QString name = font.styleName();
    if (font.weight() == QFont::Normal
        && (name == QLatin1String("Regular") || name == QLatin1String("Normal") || name == QLatin1String("Book")
            || name == QLatin1String("Roman"))) {
        font.setStyleName(QString());
    }
}

int runDialog(QFont &font, VexoFontChooser::FontDiffFlags *diffFlags, VexoFontChooser::DisplayFlags flags,
              QWidget *parent)
{
    QPointer<VexoFontChooserDialog> dialog = new VexoFontChooserDialog(flags, parent);
    dialog->setObjectName(QStringLiteral("Font Selector"));
    dialog->setFont(font, flags.testFlag(VexoFontChooser::FixedPitchOnly));
    const int result = dialog->exec();
    if (dialog && result == QDialog::Accepted) {
        font = dialog->font();
        if (diffFlags) {
            *diffFlags = dialog->findChild<VexoFontChooser *>(QStringLiteral("fontChooser"))->fontDiffFlags();
        }
        dropRegularStyleName(font);
    }
    delete dialog.data();
    return result;
}
} // namespace

/*!
    \class VexoFontChooserDialog
    A dialog around a VexoFontChooser with OK and Cancel. getFont() and getFontDiff() run one modally
    and hand back the chosen font.
*/

/*!
    Makes the dialog, titled "Select Font", with a chooser made with \a flags; \a parent owns it.
*/
VexoFontChooserDialog::VexoFontChooserDialog(const QFlags<VexoFontChooser::DisplayFlag> &flags, QWidget *parent)
    : QDialog(parent)
    , d(new VexoFontChooserDialogPrivate)
{
    setWindowTitle(tr("Select Font", "@title:window"));
    d->chooser = new VexoFontChooser(flags, this);
    d->chooser->setMinVisibleItems(8);
    d->chooser->setObjectName(QStringLiteral("fontChooser"));
    connect(d->chooser, &VexoFontChooser::fontSelected, this, &VexoFontChooserDialog::fontSelected);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // The library's own texts, so the buttons speak the language of the rest of the dialog.
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), VexoStandardGuiItem::Ok);
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), VexoStandardGuiItem::Cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(d->chooser);
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

/*!
    \fn void VexoFontChooserDialog::fontSelected(const QFont &font)
    Emitted with the new \a font whenever it changes in the dialog's chooser, before the dialog is
    accepted or rejected.
*/

/*!
    Destroys the dialog and its chooser.
*/
VexoFontChooserDialog::~VexoFontChooserDialog()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Shows \a font in the chooser; \a onlyFixed lists fixed-pitch families only.
*/
void VexoFontChooserDialog::setFont(const QFont &font, bool onlyFixed)
{
    d->chooser->setFont(font, onlyFixed);
}

/*!
    The font chosen in the dialog.
*/
QFont VexoFontChooserDialog::font() const
{
    return d->chooser->font();
}

/*!
    Runs a font dialog made with \a flags over \a parent, showing \a font. When the user accepts, the
    chosen font is written to \a font, with a "Regular" style name of a normal-weight face dropped, so
    that making it bold later picks the family's bold face. Returns QDialog::Accepted or
    QDialog::Rejected; a rejected dialog leaves \a font as it was.
*/
int VexoFontChooserDialog::getFont(QFont &font, const QFlags<VexoFontChooser::DisplayFlag> &flags, QWidget *parent)
{
    return runDialog(font, nullptr, flags, parent);
}

/*!
    As getFont(), in difference mode whatever \a flags say: on acceptance \a diffFlags tells which of
    family, style and size the user checked.
*/
int VexoFontChooserDialog::getFontDiff(QFont &font, QFlags<VexoFontChooser::FontDiff> &diffFlags,
                                       const QFlags<VexoFontChooser::DisplayFlag> &flags, QWidget *parent)
{
    return runDialog(font, &diffFlags, flags | VexoFontChooser::DiffCheckBoxes, parent);
}
