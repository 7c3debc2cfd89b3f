/*
 * Wraps a font chooser in an OK/Cancel dialog. The static calls build one, run it modally and
 * write to their reference arguments only on acceptance, so callers check the returned code first.
 * An instance can also be filled with setFont() and read back with font().
 */
#ifndef VEXOFONTCHOOSERDIALOG_H
#define VEXOFONTCHOOSERDIALOG_H

#include "vexofontchooser.h"
#include "vexowidgets_export.h"

#include <QDialog>

#include <memory>

class VexoFontChooserDialogPrivate;

class VEXOWIDGETS_EXPORT VexoFontChooserDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VexoFontChooserDialog(const QFlags<VexoFontChooser::DisplayFlag> &flags = VexoFontChooser::NoDisplayFlags,
                                   QWidget *parent = nullptr);
    ~VexoFontChooserDialog() override;

    void setFont(const QFont &font, bool onlyFixed = false);
    QFont font() const;

    static int getFont(QFont &font, const QFlags<VexoFontChooser::DisplayFlag> &flags = VexoFontChooser::NoDisplayFlags,
                       QWidget *parent = nullptr);
    /* A rejected dialog leaves diffFlags untouched too, so give it a value before the call. */
    static int getFontDiff(QFont &font, QFlags<VexoFontChooser::FontDiff> &diffFlags,
                           const QFlags<VexoFontChooser::DisplayFlag> &flags = VexoFontChooser::NoDisplayFlags,
                           QWidget *parent = nullptr);

Q_SIGNALS:
    void fontSelected(const QFont &font);

private:
    Q_DISABLE_COPY(VexoFontChooserDialog)
    std::unique_ptr<VexoFontChooserDialogPrivate> const d;
};

#endif
