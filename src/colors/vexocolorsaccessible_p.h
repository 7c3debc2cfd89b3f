#ifndef VEXOCOLORSACCESSIBLE_P_H
#define VEXOCOLORSACCESSIBLE_P_H

class QColor;
class QString;

// What the custom-painted selectors and the colour button tell assistive technology: the selectors'
// values and the button's colour, which neither has as text.
namespace VexoColorsAccessible
{
// Installs the family's accessibility factory once; every widget of the family calls it when made.
void ensureFactory();
// The name a colour goes by for assistive technology: #rrggbb, or #aarrggbb when translucent.
QString colorName(const QColor &color);
}

#endif
