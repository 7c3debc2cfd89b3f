#ifndef VEXOPASSWORDSTRENGTH_P_H
#define VEXOPASSWORDSTRENGTH_P_H

#include "vexowidgets_export.h"

#include <QStringView>

namespace VexoPasswordStrength
{
// The number of characters that make a password hard to guess: repeated characters, runs of digits,
// of capitals or of other characters, and alternating consonants and vowels count little.
int effectiveLength(QStringView password);

// 0 to 100, where a password of the reasonable length made of unrelated characters reaches 100.
int strength(QStringView password, int reasonableLength);
}

#endif
