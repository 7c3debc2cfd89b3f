/*
 * Declares a combo box whose user property is a colour instead of the item text. Setting,
 * choosing, highlighting, dropping and pasting a colour all end in the private class, which holds
 * the current colour and emits the signals.
 */
#ifndef VEXOCOLORCOMBO_H
#define VEXOCOLORCOMBO_H

#include "vexowidgets_export.h"

#include <QColor>
#include <QComboBox>
#include <QList>

#include <memory>

class VexoColorComboPrivate;

class VEXOWIDGETS_EXPORT VexoColorCombo : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged USER true)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors)

public:
    explicit VexoColorCombo(QWidget *parent = nullptr);
    ~VexoColorCombo() override;

    void setColor(const QColor &col);
    QColor color() const;

    bool isCustomColor() const;

    void setColors(const QList<QColor> &colors);
    QList<QColor> colors() const;

public Q_SLOTS:
    void showEmptyList();

Q_SIGNALS:
    /* Hides the base class signal of the same name; code that wants the index connects to
       QComboBox::activated, as the constructor does. */
    void activated(const QColor &col);
    void highlighted(const QColor &col);
    void colorChanged(const QColor &col);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoColorCombo)
    std::unique_ptr<VexoColorComboPrivate> const d;
};

#endif
