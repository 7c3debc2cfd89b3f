#ifndef VEXOSQUEEZEDTEXTLABEL_P_H
#define VEXOSQUEEZEDTEXTLABEL_P_H

#include "vexowidgets_export.h"

#include <QString>

namespace VexoSqueezedTextLabelSelection
{
// The part of fullText that a selection of selectionLength characters from selectionStart in the
// elided shownText stands for. Positions count plain characters, so with richText both texts are
// compared without their tags.
QString fullTextSelection(QString fullText, QString shownText, int selectionStart,
                                                      int selectionLength, bool richText);
}

#endif
