/*
 * Declares a QWidget for picking a character. It publishes the font, the current character and the
 * characters on display as Qt properties with change signals, and keeps its state behind a private
 * object. The character interface comes in two widths, QChar and uint code point, because a QChar
 * is one 16-bit unit and cannot hold a value above U+FFFF.
 */
#ifndef VEXOCHARSELECT_H
#define VEXOCHARSELECT_H

#include "vexowidgets_export.h"

#include <QFont>
#include <QList>
#include <QWidget>

#include <memory>

class VexoCharSelectPrivate;

class VEXOWIDGETS_EXPORT VexoCharSelect : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont NOTIFY currentFontChanged)
    Q_PROPERTY(QChar currentChar READ currentChar WRITE setCurrentChar NOTIFY currentCharChanged)
    Q_PROPERTY(uint currentCodePoint READ currentCodePoint WRITE setCurrentCodePoint NOTIFY currentCodePointChanged)
    Q_PROPERTY(QList<QChar> displayedChars READ displayedChars NOTIFY displayedCharsChanged)
    Q_PROPERTY(QList<uint> displayedCodePoints READ displayedCodePoints NOTIFY displayedCharsChanged)
    Q_PROPERTY(bool allPlanesEnabled READ allPlanesEnabled WRITE setAllPlanesEnabled NOTIFY allPlanesEnabledChanged)

public:
    /* The values are separate bits, so controls combine with the or operator: SearchField with
       CharacterGrid gives 0x11. */
    enum Control {
        SearchField = 0x01,
        FontFamilyCombo = 0x02,
        FontSizeSpin = 0x04,
        BlockSelectors = 0x08,
        CharacterGrid = 0x10,
        DetailsView = 0x20,
        HistoryNavigation = 0x40,
    };
    Q_DECLARE_FLAGS(Controls, Control)
    Q_FLAG(Controls)

    VexoCharSelect(QWidget *parent, Controls controls);
    VexoCharSelect(QWidget *parent, QObject *actionOwner, Controls controls);
    /* Must be defined where VexoCharSelectPrivate is a complete type, since the unique_ptr deletes
       it there. */
    ~VexoCharSelect() override;

    uint currentCodePoint() const;
    QChar currentChar() const;
    QFont currentFont() const;

    QList<uint> displayedCodePoints() const;
    QList<QChar> displayedChars() const;

    bool allPlanesEnabled() const;
    void setAllPlanesEnabled(bool all);

    QSize sizeHint() const override;

public Q_SLOTS:
    void setCurrentChar(const QChar &c);
    void setCurrentCodePoint(uint codePoint);
    void setCurrentFont(const QFont &font);

Q_SIGNALS:
    void currentFontChanged(const QFont &font);
    void currentCharChanged(const QChar &c);
    void currentCodePointChanged(uint codePoint);
    void displayedCharsChanged();
    void charSelected(const QChar &c);
    void codePointSelected(uint codePoint);
    void allPlanesEnabledChanged(bool all);

private:
    friend class VexoCharSelectPrivate;
    Q_DISABLE_COPY(VexoCharSelect)
    std::unique_ptr<VexoCharSelectPrivate> const d;
};

/* Has to stand outside the class, so that or-ing two Control values yields Controls rather than an
   int. */
Q_DECLARE_OPERATORS_FOR_FLAGS(VexoCharSelect::Controls)

#endif
