/*
 * Declares a widget for picking a font together with the two flag sets around it: DisplayFlags go
 * in at construction, FontDiffFlags come out through fontDiffFlags(). The font is the USER
 * property with fontSelected() as its notify signal, so Qt's item delegates and data mappers can
 * edit it directly.
 */
#ifndef VEXOFONTCHOOSER_H
#define VEXOFONTCHOOSER_H

#include "vexowidgets_export.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <memory>

class VexoFontChooserPrivate;

class VEXOWIDGETS_EXPORT VexoFontChooser : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontSelected USER true)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QString sampleText READ sampleText WRITE setSampleText)

public:
    enum DisplayFlag {
        NoDisplayFlags = 0,
        /* Each value is its own bit, so flags combine: FixedPitchOnly with DiffCheckBoxes is 0x05. */
        FixedPitchOnly = 0x01,
        FramedBox = 0x02,
        DiffCheckBoxes = 0x04,
    };
    Q_DECLARE_FLAGS(DisplayFlags, DisplayFlag)
    Q_FLAG(DisplayFlags)

    enum FontDiff {
        NoFontDiffFlags = 0,
        DiffFamily = 0x01,
        DiffStyle = 0x02,
        DiffSize = 0x04,
    };
    Q_DECLARE_FLAGS(FontDiffFlags, FontDiff)
    Q_FLAG(FontDiffFlags)

    explicit VexoFontChooser(QWidget *parent = nullptr);
    explicit VexoFontChooser(QFlags<VexoFontChooser::DisplayFlag> flags, QWidget *parent = nullptr);
    /* Must be defined where VexoFontChooserPrivate is complete, because the unique_ptr deletes it
       there. */
    ~VexoFontChooser() override;

    /* Leaving out onlyFixed passes false, whatever flags the constructor got; the dialog's static
       calls therefore pass the FixedPitchOnly state again here. */
    void setFont(const QFont &font, bool onlyFixed = false);
    QFont font() const;

    void setColor(const QColor &color);
    QColor color() const;
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

    void setSampleText(const QString &text);
    QString sampleText() const;
    void setSampleBoxVisible(bool visible);

    void setMinVisibleItems(int visibleItems);
    void enableColumn(int column, bool state);
    QFlags<VexoFontChooser::FontDiff> fontDiffFlags() const;
    void setFontListItems(const QList<QString> &fontList);

    static QList<QString> createFontList(unsigned int fontListCriteria);

    QSize sizeHint() const override;

Q_SIGNALS:
    void fontSelected(const QFont &font);

private:
    Q_DISABLE_COPY(VexoFontChooser)
    std::unique_ptr<VexoFontChooserPrivate> const d;
};

/* Lets two bare enumerators be joined with | into a flag set; it has to stand outside the class. */
Q_DECLARE_OPERATORS_FOR_FLAGS(VexoFontChooser::DisplayFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(VexoFontChooser::FontDiffFlags)

#endif
