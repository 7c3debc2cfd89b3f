/*
 * Scores a password by combining its raw length with an effective length. The latter sorts each
 * distinct code point into a class and counts only unpredictable class changes, and strength()
 * scales the weighted sum to 0 to 100.
 */
#include "vexopasswordstrength_p.h"

#include <QChar>
#include <QList>
#include <QSet>

#include <algorithm>

namespace
{
enum class CharacterClass { Digit, Upper, Vowel, Consonant, Other };

CharacterClass classify(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Number_DecimalDigit:
        return CharacterClass::Digit;
    case QChar::Letter_Uppercase:
        return CharacterClass::Upper;
    case QChar::Letter_Lowercase:
        switch (c) {
        case U'a':
        case U'e':
        case U'i':
        case U'o':
        case U'u':
            return CharacterClass::Vowel;
        // Accented vowels such as é land here too.
        default:
            return CharacterClass::Consonant;
        }
    default:
        return CharacterClass::Other;
    }
}
}

// Walks code points rather than UTF-16 units, so characters beyond the BMP are classified by what
// they are instead of as two surrogates, the first of which repeats between many of them.
int VexoPasswordStrength::effectiveLength(QStringView password)
{
    const QList<uint> characters = password.toUcs4();
    QSet<uint> seen;
    seen.reserve(characters.size());
    CharacterClass previous = CharacterClass::Vowel;
    int count = 0;
    for (const uint c : characters) {
        // Repeats are skipped before previous is updated, so they neither count nor break a run.
        // For "aab12", a and 1 add one each, while b follows a vowel and 2 follows a digit, giving
        // 2.
        if (seen.contains(c)) {
            continue;
        }
        seen.insert(c);
        const CharacterClass current = classify(c);
        switch (current) {
        case CharacterClass::Vowel:
            count += previous != CharacterClass::Consonant;
            break;
        case CharacterClass::Consonant:
            count += previous != CharacterClass::Vowel;
            break;
        default:
            count += previous != current;
            break;
        }
        previous = current;
    }
    return count;
}

int VexoPasswordStrength::strength(QStringView password, int reasonableLength)
{
    // The lower bound of 2 prevents division by zero. With "abc1" and a reasonable length of 8,
    // (20 * 4 + 80 * 3) / 8 gives 40.
    const qsizetype score =
        (20 * password.size() + 80 * qsizetype(effectiveLength(password))) / std::max(reasonableLength, 2);
    return int(std::clamp<qsizetype>(score, 0, 100));
}
