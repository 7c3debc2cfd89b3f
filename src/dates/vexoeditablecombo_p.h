#ifndef VEXOEDITABLECOMBO_P_H
#define VEXOEDITABLECOMBO_P_H

class QComboBox;

namespace VexoEditableCombo
{
// Makes box editable with a plain line edit and no completer, the way the date and time boxes want
// their text field.
void makeEditable(QComboBox *box);
}

#endif
