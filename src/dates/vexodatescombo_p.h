#ifndef VEXODATESCOMBO_P_H
#define VEXODATESCOMBO_P_H

class QComboBox;
class QSize;

namespace VexoDatesCombo
{
// Makes box editable with a plain line edit and no completer, the way the date and time boxes want
// their text field.
void makeEditable(QComboBox *box);

// The smallest size of a box that sizes itself to its entries.
QSize minimumSizeHint(const QComboBox *box);
}

#endif
