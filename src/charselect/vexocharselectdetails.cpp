/*
 * Builds the rich text that describes one character. html() joins paragraphs drawn from the shared
 * database reader: glyph, name, annotations, ideograph readings, general properties and encoded
 * forms, leaving out annotation lists and readings that have no data. Notes and equivalents pass
 * through linkifyCodes(), which turns the codes in them into links with a bare hexadecimal code as
 * target. The allPlanes flag is handed along and, when false, keeps links to characters above
 * U+FFFF out.
 */
#include "vexocharselectdetails_p.h"

#include "vexocharselectdata_p.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace
{
// Encodes by arithmetic rather than through QString, so that a lone surrogate shows its own three
// bytes instead of a replacement character.
QList<uint> utf8Bytes(uint c)
{
    if (c < 0x80) {
        return {c};
    }
    if (c < 0x800) {
        return {0xC0 | (c >> 6), 0x80 | (c & 0x3F)};
    }
    // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2 82 AC. Surrogates fall in this range as
    // well, so U+D800 gives ED A0 80.
    if (c < 0x10000) {
        return {0xE0 | (c >> 12), 0x80 | ((c >> 6) & 0x3F), 0x80 | (c & 0x3F)};
    }
    return {0xF0 | (c >> 18), 0x80 | ((c >> 12) & 0x3F), 0x80 | ((c >> 6) & 0x3F), 0x80 | (c & 0x3F)};
}

// Leaves the list element open; the caller appends the items and the closing tag. The zero margins
// keep the label close to its list.
QString listHeader(const QString &label)
{
    return QLatin1String("<p style=\"margin-bottom: 0px;\">") + label + QLatin1String("</p><ul style=\"margin-top: 0px;\">");
}

QString annotationList(const QString &label, const QStringList &items, bool allPlanes)
{
    QString html = listHeader(label);
    for (const QString &item : items) {
        // Escaping has to come before linking, or the anchors would be escaped too. The entities
        // it adds hold no upper-case hexadecimal codes, so the pattern in linkifyCodes() passes
        // over them.
        html += QLatin1String("<li>") + VexoCharSelectDetails::linkifyCodes(item.toHtmlEscaped(), allPlanes) + QLatin1String("</li>");
    }
    return html + QLatin1String("</ul>");
}
}

/*!
 * Rich text showing the character large in the given font; combining marks are shown on their own and
 * between letters, characters that show nothing as a bold note.
 */
QString VexoCharSelectDetails::glyphHtml(uint codePoint, const QFont &font)
{
    VexoCharSelectData *db = VexoCharSelectData::instance();
    // Decided before any entity is written, so control, unassigned and default-ignorable
    // characters never reach the markup below.
    if (!db->isShowable(codePoint)) {
        return QLatin1String("<b>") + QCoreApplication::translate("VexoCharSelectData", "Non-printable") + QLatin1String("</b>");
    }
    const QString glyph = db->isCombiningCharacter(codePoint) ? combiningGlyphHtml(codePoint)
                                                              : QLatin1String("&#") + QString::number(codePoint) + QLatin1Char(';');
    return QLatin1String("<font size=\"+4\" face=\"") + font.family().toHtmlEscaped() + QLatin1String("\">") + glyph
        + QLatin1String("</font>");
}

QString VexoCharSelectDetails::combiningGlyphHtml(uint codePoint)
{
    // A numeric entity keeps the mark apart from the markup around it. It appears twice: after a
    // no-break space, which gives it a neutral base, and after the b of "abc", which shows how it
    // sits on a letter. For U+0301 the entity number is 769.
    const QString entity = QLatin1String("&#") + QString::number(codePoint) + QLatin1Char(';');
    return QLatin1String("&nbsp;") + entity + QLatin1String("&nbsp; (ab") + entity + QLatin1String("c)");
}

/*
 * Turns every four- or five-digit hexadecimal code in text into a link to that character, in a single
 * pass over the original text: the links themselves hold codes (in the target, the decimal entity and
 * the name), which must not be linked again.
 */
QString VexoCharSelectDetails::linkifyCodes(const QString &text, bool allPlanes)
{
    // Matches upper-case digits only, and the word boundaries on both sides keep it from taking
    // part of a longer run: 10FFFF, with six digits, is left as text.
    static const QRegularExpression codes(QStringLiteral("\\b([\\dABCDEF]{4,5})\\b"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    VexoCharSelectData *db = VexoCharSelectData::instance();
    // Finished links by code, so a code repeated in the text costs one name lookup.
    QHash<QString, QString> links;
    QString result;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = codes.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString code = match.captured(1);
        const uint value = code.toUInt(nullptr, 16);
        // Skipping without moving done leaves the code in the stretch that is copied next, so it
        // stays in the result as plain text.
        if (!allPlanes && value >= 0x10000) {
            continue;
        }
        auto link = links.constFind(code);
        if (link == links.constEnd()) {
            QString html = QLatin1String("<a href=\"") + code + QLatin1String("\">");
            if (db->isPrintableCharacter(value)) {
                // Entity 8206 is the left-to-right mark; it keeps a right-to-left character from
                // reordering the code and name that follow.
                html += QLatin1String("&#8206;&#") + QString::number(value) + QLatin1String(";&nbsp;");
            }
            // The name needs escaping because it can contain angle brackets, as in "<not
            // assigned>".
            html += QLatin1String("U+") + code + QLatin1Char(' ') + db->characterName(value).toHtmlEscaped() + QLatin1String("</a>");
            link = links.insert(code, html);
        }
        // Positions refer to the original text, not to the growing result. In "see 0041 and 0042"
        // the first match spans 4 to 8 and the second 13 to 17, so characters 0 to 4, a link,
        // characters 8 to 13 and a link are appended.
        result += QStringView(text).mid(done, match.capturedStart(1) - done) + *link;
        done = match.capturedEnd(1);
    }
    // The rest after the last link, or the whole text when nothing was linked.
    result += QStringView(text).mid(done);
    return result;
}

// Everything the database knows about codePoint, with links to the characters it refers to.
QString VexoCharSelectDetails::html(uint c, const QFont &font, bool allPlanes)
{
    VexoCharSelectData *db = VexoCharSelectData::instance();
    const QString uPrefix = QStringLiteral("U+");
    const QString hexPrefix = QStringLiteral("0x");

    QString html = QLatin1String("<p>") + QCoreApplication::translate("VexoCharSelect", "Character:") + QLatin1Char(' ') + glyphHtml(c, font) + QLatin1Char(' ')
        + db->codeText(c, 4, uPrefix, 16) + QLatin1String("<br />");
    const QString name = db->characterName(c);
    if (!name.isEmpty()) {
        html += QCoreApplication::translate("VexoCharSelect", "Name: ") + name.toHtmlEscaped() + QLatin1String("</p>");
    }

    // These lists share one detail record, and the reader remembers the last one it looked up, so
    // asking for them in a row searches the table once.
    const QStringList aliases = db->aliasNames(c);
    const QStringList notes = db->annotationNotes(c);
    const QList<uint> seeAlso = db->crossReferenceCodePoints(c);
    const QStringList equivalents = db->equivalentTexts(c);
    const QStringList approximateEquivalents = db->approximateEquivalentTexts(c);
    const QList<uint> decomposition = db->hangulJamoDecomposition(c);
    if (!aliases.isEmpty() || !notes.isEmpty() || !seeAlso.isEmpty() || !equivalents.isEmpty()
        || !approximateEquivalents.isEmpty() || !decomposition.isEmpty()) {
        html += QLatin1String("<p><b>") + QCoreApplication::translate("VexoCharSelect", "Annotations and Cross References") + QLatin1String("</b></p>");
    }
    if (!aliases.isEmpty()) {
        html += listHeader(QCoreApplication::translate("VexoCharSelect", "Alias names:"));
        for (const QString &alias : aliases) {
            html += QLatin1String("<li>") + alias.toHtmlEscaped() + QLatin1String("</li>");
        }
        html += QLatin1String("</ul>");
    }
    if (!notes.isEmpty()) {
        html += annotationList(QCoreApplication::translate("VexoCharSelect", "Notes:"), notes, allPlanes);
    }
    if (!seeAlso.isEmpty()) {
        html += listHeader(QCoreApplication::translate("VexoCharSelect", "See also:"));
        for (const uint k : seeAlso) {
            if (!allPlanes && k >= 0x10000) {
                continue;
            }
            // The target has neither padding nor upper case here: U+00E9 becomes "e9", while
            // linkifyCodes() writes "00E9". Code that handles a clicked link has to parse both as
            // hexadecimal.
            html += QLatin1String("<li><a href=\"") + QString::number(k, 16) + QLatin1String("\">");
            if (db->isPrintableCharacter(k)) {
                html += QLatin1String("&#8206;&#") + QString::number(k) + QLatin1String("; ");
            }
            html += db->codeText(k, 4, uPrefix, 16) + QLatin1Char(' ') + db->characterName(k).toHtmlEscaped() + QLatin1String("</a></li>");
        }
        html += QLatin1String("</ul>");
    }
    if (!equivalents.isEmpty()) {
        html += annotationList(QCoreApplication::translate("VexoCharSelect", "Equivalents:"), equivalents, allPlanes);
    }
    if (!approximateEquivalents.isEmpty()) {
        html += annotationList(QCoreApplication::translate("VexoCharSelect", "Approximate equivalents:"), approximateEquivalents, allPlanes);
    }
    if (!decomposition.isEmpty()) {
        html += listHeader(QCoreApplication::translate("VexoCharSelect", "Decomposition:"));
        for (const uint k : decomposition) {
            if (!allPlanes && k >= 0x10000) {
                continue;
            }
            html += QLatin1String("<li>") + linkifyCodes(db->codeText(k, 4, uPrefix, 16), allPlanes) + QLatin1String("</li>");
        }
        html += QLatin1String("</ul>");
    }

    const QStringList readings = db->ideographReadings(c);
    // The reader returns either an empty list or one entry per field, null where a reading is
    // lacking. The size check also guards the fixed indexes used below.
    if (readings.size() == 7) {
        // Field order of the database: definition, Cantonese, Mandarin, Tang, Korean, Japanese Kun, Japanese On.
        const std::pair<int, const char *> shown[] = {
            {0, QT_TRANSLATE_NOOP("VexoCharSelect", "Definition in English: ")},
            {2, QT_TRANSLATE_NOOP("VexoCharSelect", "Mandarin Pronunciation: ")},
            {1, QT_TRANSLATE_NOOP("VexoCharSelect", "Cantonese Pronunciation: ")},
            {6, QT_TRANSLATE_NOOP("VexoCharSelect", "Japanese On Pronunciation: ")},
            {5, QT_TRANSLATE_NOOP("VexoCharSelect", "Japanese Kun Pronunciation: ")},
            {3, QT_TRANSLATE_NOOP("VexoCharSelect", "Tang Pronunciation: ")},
            {4, QT_TRANSLATE_NOOP("VexoCharSelect", "Korean Pronunciation: ")},
        };
        html += QLatin1String("<p><b>") + QCoreApplication::translate("VexoCharSelect", "CJK Ideograph Information") + QLatin1String("</b></p><p>");
        // Puts line breaks only between readings that are shown, so a missing first field leaves
        // no blank line.
        bool first = true;
        for (const auto &[field, label] : shown) {
            if (readings.at(field).isEmpty()) {
                continue;
            }
            if (!first) {
                html += QLatin1String("<br>");
            }
            first = false;
            // The table only marks its labels for translation; the lookup happens here, in the
            // same context.
            html += QCoreApplication::translate("VexoCharSelect", label) + readings.at(field);
        }
        html += QLatin1String("</p>");
    }

    html += QLatin1String("<p><b>") + QCoreApplication::translate("VexoCharSelect", "General Character Properties") + QLatin1String("</b><br>") + QCoreApplication::translate("VexoCharSelect", "Block: ")
        + db->blockTitleOf(c) + QLatin1String("<br>") + QCoreApplication::translate("VexoCharSelect", "Unicode category: ")
        + db->categoryLabel(db->generalCategory(c)) + QLatin1String("</p>");

    // Computed once for both the hexadecimal and the octal form below.
    const QList<uint> bytes = utf8Bytes(c);
    html += QLatin1String("<p><b>") + QCoreApplication::translate("VexoCharSelect", "Various Useful Representations") + QLatin1String("</b><br>") + QCoreApplication::translate("VexoCharSelect", "UTF-8:");
    for (const uint byte : bytes) {
        html += QLatin1Char(' ') + db->codeText(byte, 2, hexPrefix, 16);
    }
    html += QLatin1String("<br>") + QCoreApplication::translate("VexoCharSelect", "UTF-16: ");
    if (c >= 0x10000) {
        // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset after the division by
        // 1024. For U+1F600 the quotient is 0x7D, so high is 0xD83D; the lower ten bits are 0x200,
        // so low is 0xDE00.
        const uint high = c / 1024 + 0xD7C0;
        const uint low = (c & 0x3FF) | 0xDC00;
        html += db->codeText(high, 4, hexPrefix, 16) + QLatin1Char(' ') + db->codeText(low, 4, hexPrefix, 16);
    } else {
        html += db->codeText(c, 4, hexPrefix, 16);
    }
    html += QLatin1String("<br>") + QCoreApplication::translate("VexoCharSelect", "C octal escaped UTF-8: ");
    for (const uint byte : bytes) {
        // Padding to three digits gives each escape the full length C allows, so a digit after it
        // cannot be read as part of it. U+00E9 becomes \303\251 and a line feed \012.
        html += db->codeText(byte, 3, QStringLiteral("\\"), 8);
    }
    // The ampersand is escaped so that the entity is shown as text instead of being turned into
    // the character.
    html += QLatin1String("<br>") + QCoreApplication::translate("VexoCharSelect", "XML decimal entity:") + QLatin1String(" &amp;#") + QString::number(c) + QLatin1String(";</p>");
    return html;
}
