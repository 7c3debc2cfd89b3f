/*
 * Works out names, category labels and character properties from a code point or category alone,
 * without reading the database file. rangeName() tries its ranges in order and hands back a
 * composed or translated text, or no value when the name has to come from the file. It shares the
 * Hangul constants with hangulJamoDecomposition(), so both split a syllable by the same
 * arithmetic. Texts marked for translation in the tables stay English there and are translated
 * when they are looked up, under the context VexoCharSelectData.
 */
#include "vexocharselectnames_p.h"

#include "vexocharselectblocknames_p.h"
#include "vexocharselectdata_p.h"
#include "vexocharselectformat_p.h"

#include <QCoreApplication>

#include <iterator>

namespace
{
// The names and annotations are in the file; this list only lets lupdate see the texts that the
// reader translates with the markers below.
[[maybe_unused]] const struct {
    const char *source;
    // Part of the lookup key in Qt translations, next to context and source. That is why each
    // section name is listed twice: the two comments differ in wording and capitals, and each
    // needs its own entry.
    const char *comment;
} sectionNameTexts[] = {
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "All", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "European Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "African Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Middle Eastern Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Central Asian Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "South Asian Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Southeast Asian Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Indonesia and Oceania Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "East Asian Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "American Scripts", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Symbols", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Mathematical Symbols", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Phonetic Symbols", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Combining Diacritics", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Other", "VexoCharSelect section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "All", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "European Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "African Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Middle Eastern Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Central Asian Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "South Asian Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Southeast Asian Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Indonesia and Oceania Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "East Asian Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "American Scripts", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Symbols", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Mathematical Symbols", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Phonetic Symbols", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Combining Diacritics", "VexoCharselect unicode section name"),
    QT_TRANSLATE_NOOP3("VexoCharSelectData", "Other", "VexoCharselect unicode section name"),
};

// Indexed by the numeric value of QChar::Category, so the order must follow that enum:
// Mark_NonSpacing is 0, Letter_Uppercase is 14. The assert below checks the number of labels, not
// their order.
const char *const categoryLabels[] = {
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Mark, Non-Spacing"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Mark, Spacing Combining"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Mark, Enclosing"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Number, Decimal Digit"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Number, Letter"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Number, Other"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Separator, Space"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Separator, Line"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Separator, Paragraph"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Control"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Format"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Surrogate"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Private Use"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Other, Not Assigned"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Uppercase"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Lowercase"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Titlecase"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Modifier"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Letter, Other"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Connector"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Dash"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Open"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Close"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Initial Quote"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Final Quote"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Punctuation, Other"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Symbol, Math"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Symbol, Currency"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Symbol, Modifier"),
    QT_TRANSLATE_NOOP("VexoCharSelectData", "Symbol, Other"),
};
static_assert(std::size(categoryLabels) == QChar::Symbol_Other + 1, "one label per QChar::Category");

// Short names of the conjoining jamo, from which Hangul syllable names are composed.
const char *const jamoLeading[] = {"G", "GG", "N", "D", "DD", "R", "M", "B", "BB", "S",
                                   "SS", "", "J", "JJ", "C", "K", "T", "P", "H"};
const char *const jamoVowel[] = {"A", "AE", "YA", "YAE", "EO", "E", "YEO", "YE", "O", "WA", "WAE",
                                 "OE", "YO", "U", "WEO", "WE", "WI", "YU", "EU", "YI", "I"};
// Index 0 is empty because it stands for a syllable without a trailing consonant, which then adds
// nothing to the name.
const char *const jamoTrailing[] = {"", "G", "GG", "GS", "N", "NJ", "NH", "D", "L", "LG",
                                    "LM", "LB", "LS", "LT", "LP", "LH", "M", "B", "BS", "S",
                                    "SS", "NG", "J", "C", "K", "T", "P", "H"};
constexpr uint hangulFirst = 0xAC00;
// 19 leading consonants times 21 vowels times 28 trailing choices; the last syllable is therefore
// U+AC00 + 11171 = U+D7A3.
constexpr uint hangulCount = 11172;
// How many syllables in a row share one leading consonant: 21 vowels times 28 trailing choices.
constexpr uint hangulVowelTimesTrailing = 588;
constexpr uint hangulTrailingCount = 28;
// These asserts tie the table sizes to the constants. rangeName() checks only the syllable number
// and then indexes the tables with its quotients and remainders, so a table that is too short
// would be read past its end.
static_assert(std::size(jamoLeading) * hangulVowelTimesTrailing == hangulCount, "19 leading jamo");
static_assert(std::size(jamoVowel) * hangulTrailingCount == hangulVowelTimesTrailing, "21 vowels");
static_assert(std::size(jamoTrailing) == hangulTrailingCount, "28 trailing jamo");
}

/*!
 * The name of a code point that follows from its range rather than from the file: noncharacters,
 * ideographs and Hangul syllables (whose names are composed), surrogates and private use; nothing for
 * every other code point, whose name the file holds.
 */
std::optional<QString> VexoCharSelectNames::rangeName(uint c)
{
    // The mask catches the last two code points of every plane, for example U+1FFFE and U+1FFFF.
    // This test has to come first, as U+2FFFE and U+10FFFF also fall into the compatibility and
    // private use ranges below.
    if ((c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF)) {
        return QCoreApplication::translate("VexoCharSelectData", "<noncharacter>");
    }
    // The last range stops at U+2F7FF because the compatibility ideographs tested further down
    // start at U+2F800. Codes beyond U+FFFF keep all five digits, as hexCode() pads but does not
    // cut.
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x20000 && c <= 0x2F7FF)) {
        return QLatin1String("CJK UNIFIED IDEOGRAPH-") + VexoCharSelectFormat::hexCode(c);
    }
    if (c >= 0xAC00 && c <= 0xD7AF) {
        const uint s = c - hangulFirst;
        // The range tested runs on to U+D7AF, past the last syllable U+D7A3. The remaining codes
        // give an empty name, which differs from std::nullopt: the caller gets an answer and is
        // not sent to the file.
        if (s >= hangulCount) {
            return QString();
        }
        // For U+D55C, s is 10588: 10588 / 588 = 18 gives "H", the remainder 4 / 28 = 0 gives "A",
        // and 10588 % 28 = 4 gives "N", so the name ends in "HAN".
        return QLatin1String("HANGUL SYLLABLE ") + QLatin1String(jamoLeading[s / hangulVowelTimesTrailing])
            + QLatin1String(jamoVowel[(s % hangulVowelTimesTrailing) / hangulTrailingCount])
            + QLatin1String(jamoTrailing[s % hangulTrailingCount]);
    }
    if (c >= 0xD800 && c <= 0xDB7F) {
        return QCoreApplication::translate("VexoCharSelectData", "<Non Private Use High Surrogate>");
    }
    // High surrogates from U+DB80 on encode U+F0000 and above, the private use planes, hence the
    // separate name.
    if (c >= 0xDB80 && c <= 0xDBFF) {
        return QCoreApplication::translate("VexoCharSelectData", "<Private Use High Surrogate>");
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        return QCoreApplication::translate("VexoCharSelectData", "<Low Surrogate>");
    }
    // The file could not name all of these anyway: with remapped keys, keyOfCodePoint() has no key
    // for U+E000..U+EFFF.
    if (c >= 0xF0000 || (c >= 0xE000 && c <= 0xF8FF)) {
        return QCoreApplication::translate("VexoCharSelectData", "<Private Use>");
    }
    if ((c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FFFF)) {
        return QLatin1String("CJK COMPATIBILITY IDEOGRAPH-") + VexoCharSelectFormat::hexCode(c);
    }
    // The only result that means the name must be looked up in the file, as for U+0041.
    return std::nullopt;
}

/*!
 * The conjoining jamo a Hangul syllable is composed of, by the Unicode algorithm: a leading consonant,
 * a vowel and, for some, a trailing consonant; an empty list for any other code point.
 */
QList<uint> VexoCharSelectData::hangulJamoDecomposition(uint codePoint)
{
    // Unsigned subtraction wraps for code points below U+AC00: 0x41 becomes 0xFFFF5441. The single
    // comparison that follows thus rejects codes on both sides of the syllables.
    const uint s = codePoint - hangulFirst;
    if (s >= hangulCount) {
        return {};
    }
    // The divisions match those in rangeName(), but the results are offsets from the first leading
    // consonant U+1100 and the first vowel U+1161. U+D55C gives U+1112 and U+1161.
    QList<uint> jamo{0x1100 + s / hangulVowelTimesTrailing, 0x1161 + (s % hangulVowelTimesTrailing) / hangulTrailingCount};
    // A remainder of 0 means no trailing consonant, so U+AC00 yields two jamo. The base U+11A7
    // lies one before the first trailing consonant, so remainder 1 gives U+11A8 and the 4 of
    // U+D55C gives U+11AB.
    if (s % hangulTrailingCount) {
        jamo.append(0x11A7 + s % hangulTrailingCount);
    }
    return jamo;
}

// The translated name of a general category; "Unknown" for a value outside QChar::Category.
QString VexoCharSelectData::categoryLabel(QChar::Category category)
{
    // An enum variable can hold a number that none of its enumerators has, so the range is checked
    // before the value serves as an array index.
    if (category < 0 || category >= int(std::size(categoryLabels))) {
        return QCoreApplication::translate("VexoCharSelectData", "Unknown");
    }
    // The context must equal the one in the QT_TRANSLATE_NOOP markers, or the translation is not
    // found and the English label appears.
    return QCoreApplication::translate("VexoCharSelectData", categoryLabels[category]);
}

// Characters that show nothing of their own, whatever the font: format controls, fillers, selectors.
bool VexoCharSelectData::isDefaultIgnorable(uint c)
{
    // Both ends of each range belong to it: U+200F matches, while U+2010, a visible hyphen, does
    // not.
    return c == 0x00AD || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5
        || (c >= 0x180B && c <= 0x180D) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
        || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8);
}
