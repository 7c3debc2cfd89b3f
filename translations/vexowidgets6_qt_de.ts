<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FontHelpers</name>
    <message>
        <source>%1 [%2]</source>
        <comment>@item Font name [foundry]</comment>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>@item Font name</comment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Change the visibility of the password</source>
        <comment>@info:tooltip</comment>
        <translation>Sichtbarkeit des Passworts ändern</translation>
    </message>
    <message>
        <source>Show Password</source>
        <comment>@action:inmenu</comment>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <comment>@action:inmenu</comment>
        <translation>Passwort ausblenden</translation>
    </message>
    <message>
        <source>Could not find the &quot;vexoeditfiletype&quot; executable in PATH.</source>
        <translation>Das Programm „vexoeditfiletype“ wurde im Suchpfad (PATH) nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not start the &quot;vexoeditfiletype&quot; executable, please check your installation.</source>
        <translation>Das Programm „vexoeditfiletype“ konnte nicht gestartet werden. Bitte überprüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Contextual Help</source>
        <comment>@action:button accessible name</comment>
        <translation>Kontexthilfe</translation>
    </message>
</context>
<context>
    <name>VexoActionSelector</name>
    <message>
        <source>&amp;Available:</source>
        <comment>@label:listbox</comment>
        <translation>&amp;Verfügbar:</translation>
    </message>
    <message>
        <source>&amp;Selected:</source>
        <comment>@label:listbox</comment>
        <translation>&amp;Ausgewählt:</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>@action:button</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>@action:button</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <comment>@action:button</comment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <comment>@action:button</comment>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>VexoAssistantDialog</name>
    <message>
        <source>&amp;Back</source>
        <comment>@action:button go back</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go back one step</source>
        <comment>@info:tooltip</comment>
        <translation>Einen Schritt zurückgehen</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>@action:button Opposite to Back</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <comment>@action:button</comment>
        <translation>Abschließen</translation>
    </message>
</context>
<context>
    <name>VexoBusyIndicatorWidget</name>
    <message>
        <source>Busy</source>
        <comment>@info accessible name</comment>
        <translation>Beschäftigt</translation>
    </message>
</context>
<context>
    <name>VexoCharSelect</name>
    <message>
        <source>Enter a search term or character…</source>
        <comment>@info:placeholder</comment>
        <translation>Suchbegriff oder Zeichen eingeben …</translation>
    </message>
    <message>
        <source>Enter a search term or character here</source>
        <comment>@info:tooltip</comment>
        <translation>Geben Sie hier einen Suchbegriff oder ein Zeichen ein</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <comment>@action</comment>
        <translation>&amp;Suchen …</translation>
    </message>
    <message>
        <source>Previous in History</source>
        <comment>@action:button Goes to previous character</comment>
        <translation>Zurück im Verlauf</translation>
    </message>
    <message>
        <source>Go to previous character in history</source>
        <comment>@info:tooltip</comment>
        <translation>Zum vorherigen Zeichen im Verlauf gehen</translation>
    </message>
    <message>
        <source>Next in History</source>
        <comment>@action:button Goes to next character</comment>
        <translation>Vor im Verlauf</translation>
    </message>
    <message>
        <source>Go to next character in history</source>
        <comment>info:tooltip</comment>
        <translation>Zum nächsten Zeichen im Verlauf gehen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>@action go back</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>@action go forward</comment>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Select a category</source>
        <comment>@info:tooltip</comment>
        <translation>Eine Kategorie auswählen</translation>
    </message>
    <message>
        <source>Select a block to be displayed</source>
        <comment>@info:tooltip</comment>
        <translation>Einen anzuzeigenden Block auswählen</translation>
    </message>
    <message>
        <source>Set font</source>
        <comment>@info:tooltip</comment>
        <translation>Schriftart festlegen</translation>
    </message>
    <message>
        <source>Set font size</source>
        <comment>@info:tooltip</comment>
        <translation>Schriftgröße festlegen</translation>
    </message>
    <message>
        <source>Character:</source>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Annotations and Cross References</source>
        <translation>Anmerkungen und Querverweise</translation>
    </message>
    <message>
        <source>Alias names:</source>
        <translation>Alias-Namen:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Siehe auch:</translation>
    </message>
    <message>
        <source>Equivalents:</source>
        <translation>Entsprechungen:</translation>
    </message>
    <message>
        <source>Approximate equivalents:</source>
        <translation>Ungefähre Entsprechungen:</translation>
    </message>
    <message>
        <source>Decomposition:</source>
        <translation>Zerlegung:</translation>
    </message>
    <message>
        <source>Definition in English: </source>
        <translation>Definition auf Englisch: </translation>
    </message>
    <message>
        <source>Mandarin Pronunciation: </source>
        <translation>Aussprache auf Mandarin: </translation>
    </message>
    <message>
        <source>Cantonese Pronunciation: </source>
        <translation>Aussprache auf Kantonesisch: </translation>
    </message>
    <message>
        <source>Japanese On Pronunciation: </source>
        <translation>Japanische On-Lesung: </translation>
    </message>
    <message>
        <source>Japanese Kun Pronunciation: </source>
        <translation>Japanische Kun-Lesung: </translation>
    </message>
    <message>
        <source>Tang Pronunciation: </source>
        <translation>Tang-Aussprache: </translation>
    </message>
    <message>
        <source>Korean Pronunciation: </source>
        <translation>Koreanische Aussprache: </translation>
    </message>
    <message>
        <source>CJK Ideograph Information</source>
        <translation>Informationen zum CJK-Ideogramm</translation>
    </message>
    <message>
        <source>General Character Properties</source>
        <translation>Allgemeine Zeicheneigenschaften</translation>
    </message>
    <message>
        <source>Block: </source>
        <translation>Block: </translation>
    </message>
    <message>
        <source>Unicode category: </source>
        <translation>Unicode-Kategorie: </translation>
    </message>
    <message>
        <source>Various Useful Representations</source>
        <translation>Verschiedene nützliche Darstellungen</translation>
    </message>
    <message>
        <source>UTF-8:</source>
        <translation>UTF-8:</translation>
    </message>
    <message>
        <source>UTF-16: </source>
        <translation>UTF-16: </translation>
    </message>
    <message>
        <source>C octal escaped UTF-8: </source>
        <translation>UTF-8 als oktale C-Escape-Folge: </translation>
    </message>
    <message>
        <source>XML decimal entity:</source>
        <translation>Dezimale XML-Entität:</translation>
    </message>
</context>
<context>
    <name>VexoCharSelectBlock</name>
    <message>
        <source>Basic Latin</source>
        <translation>Basis-Lateinisch</translation>
    </message>
    <message>
        <source>Latin-1 Supplement</source>
        <translation>Lateinisch-1, Ergänzung</translation>
    </message>
    <message>
        <source>Latin Extended-A</source>
        <translation>Lateinisch, erweitert-A</translation>
    </message>
    <message>
        <source>Latin Extended-B</source>
        <translation>Lateinisch, erweitert-B</translation>
    </message>
    <message>
        <source>IPA Extensions</source>
        <translation>IPA-Erweiterungen</translation>
    </message>
    <message>
        <source>Spacing Modifier Letters</source>
        <translation>Modifizierende Zeichen mit Vorschub</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks</source>
        <translation>Kombinierende diakritische Zeichen</translation>
    </message>
    <message>
        <source>Greek and Coptic</source>
        <translation>Griechisch und Koptisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Cyrillic Supplement</source>
        <translation>Kyrillisch, Ergänzung</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Syrisch</translation>
    </message>
    <message>
        <source>Arabic Supplement</source>
        <translation>Arabisch, Ergänzung</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>Thaana</translation>
    </message>
    <message>
        <source>NKo</source>
        <translation>N’Ko</translation>
    </message>
    <message>
        <source>Samaritan</source>
        <translation>Samaritanisch</translation>
    </message>
    <message>
        <source>Mandaic</source>
        <translation>Mandäisch</translation>
    </message>
    <message>
        <source>Syriac Supplement</source>
        <translation>Syrisch, Ergänzung</translation>
    </message>
    <message>
        <source>Arabic Extended-B</source>
        <translation>Arabisch, erweitert-B</translation>
    </message>
    <message>
        <source>Arabic Extended-A</source>
        <translation>Arabisch, erweitert-A</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>Devanagari</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalisch</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>Gurmukhi</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilisch</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singhalesisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotisch</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetisch</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <source>Hangul Jamo</source>
        <translation>Hangul-Jamo</translation>
    </message>
    <message>
        <source>Ethiopic</source>
        <translation>Äthiopisch</translation>
    </message>
    <message>
        <source>Ethiopic Supplement</source>
        <translation>Äthiopisch, Ergänzung</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Unified Canadian Aboriginal Syllabics</source>
        <translation>Vereinheitlichte Silbenzeichen kanadischer Ureinwohner</translation>
    </message>
    <message>
        <source>Ogham</source>
        <translation>Ogam</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>Runen</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Hanunoo</source>
        <translation>Hanunó’o</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Buhid</translation>
    </message>
    <message>
        <source>Tagbanwa</source>
        <translation>Tagbanuwa</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolisch</translation>
    </message>
    <message>
        <source>Unified Canadian Aboriginal Syllabics Extended</source>
        <translation>Vereinheitlichte Silbenzeichen kanadischer Ureinwohner, erweitert</translation>
    </message>
    <message>
        <source>Limbu</source>
        <translation>Limbu</translation>
    </message>
    <message>
        <source>Tai Le</source>
        <translation>Tai Le</translation>
    </message>
    <message>
        <source>New Tai Lue</source>
        <translation>Neu-Tai-Lue</translation>
    </message>
    <message>
        <source>Khmer Symbols</source>
        <translation>Khmer-Symbole</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Buginesisch</translation>
    </message>
    <message>
        <source>Tai Tham</source>
        <translation>Lanna</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks Extended</source>
        <translation>Kombinierende diakritische Zeichen, erweitert</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Balinesisch</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanesisch</translation>
    </message>
    <message>
        <source>Batak</source>
        <translation>Batak</translation>
    </message>
    <message>
        <source>Lepcha</source>
        <translation>Lepcha</translation>
    </message>
    <message>
        <source>Ol Chiki</source>
        <translation>Ol Chiki</translation>
    </message>
    <message>
        <source>Cyrillic Extended-C</source>
        <translation>Kyrillisch, erweitert-C</translation>
    </message>
    <message>
        <source>Georgian Extended</source>
        <translation>Georgisch, erweitert</translation>
    </message>
    <message>
        <source>Sundanese Supplement</source>
        <translation>Sundanesisch, Ergänzung</translation>
    </message>
    <message>
        <source>Vedic Extensions</source>
        <translation>Vedische Erweiterungen</translation>
    </message>
    <message>
        <source>Phonetic Extensions</source>
        <translation>Phonetische Erweiterungen</translation>
    </message>
    <message>
        <source>Phonetic Extensions Supplement</source>
        <translation>Phonetische Erweiterungen, Ergänzung</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks Supplement</source>
        <translation>Kombinierende diakritische Zeichen, Ergänzung</translation>
    </message>
    <message>
        <source>Latin Extended Additional</source>
        <translation>Lateinisch, weitere Zusätze</translation>
    </message>
    <message>
        <source>Greek Extended</source>
        <translation>Griechisch, erweitert</translation>
    </message>
    <message>
        <source>General Punctuation</source>
        <translation>Allgemeine Interpunktion</translation>
    </message>
    <message>
        <source>Superscripts and Subscripts</source>
        <translation>Hoch- und tiefgestellte Zeichen</translation>
    </message>
    <message>
        <source>Currency Symbols</source>
        <translation>Währungszeichen</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks for Symbols</source>
        <translation>Kombinierende diakritische Zeichen für Symbole</translation>
    </message>
    <message>
        <source>Letterlike Symbols</source>
        <translation>Buchstabenähnliche Symbole</translation>
    </message>
    <message>
        <source>Number Forms</source>
        <translation>Zahlzeichen</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>Mathematical Operators</source>
        <translation>Mathematische Operatoren</translation>
    </message>
    <message>
        <source>Miscellaneous Technical</source>
        <translation>Verschiedene technische Zeichen</translation>
    </message>
    <message>
        <source>Control Pictures</source>
        <translation>Symbole für Steuerzeichen</translation>
    </message>
    <message>
        <source>Optical Character Recognition</source>
        <translation>Optische Zeichenerkennung</translation>
    </message>
    <message>
        <source>Enclosed Alphanumerics</source>
        <translation>Umschlossene alphanumerische Zeichen</translation>
    </message>
    <message>
        <source>Box Drawing</source>
        <translation>Rahmenzeichen</translation>
    </message>
    <message>
        <source>Block Elements</source>
        <translation>Blockelemente</translation>
    </message>
    <message>
        <source>Geometric Shapes</source>
        <translation>Geometrische Formen</translation>
    </message>
    <message>
        <source>Miscellaneous Symbols</source>
        <translation>Verschiedene Symbole</translation>
    </message>
    <message>
        <source>Dingbats</source>
        <translation>Dingbats</translation>
    </message>
    <message>
        <source>Miscellaneous Mathematical Symbols-A</source>
        <translation>Verschiedene mathematische Symbole-A</translation>
    </message>
    <message>
        <source>Supplemental Arrows-A</source>
        <translation>Zusätzliche Pfeile-A</translation>
    </message>
    <message>
        <source>Braille Patterns</source>
        <translation>Braille-Muster</translation>
    </message>
    <message>
        <source>Supplemental Arrows-B</source>
        <translation>Zusätzliche Pfeile-B</translation>
    </message>
    <message>
        <source>Miscellaneous Mathematical Symbols-B</source>
        <translation>Verschiedene mathematische Symbole-B</translation>
    </message>
    <message>
        <source>Supplemental Mathematical Operators</source>
        <translation>Zusätzliche mathematische Operatoren</translation>
    </message>
    <message>
        <source>Miscellaneous Symbols and Arrows</source>
        <translation>Verschiedene Symbole und Pfeile</translation>
    </message>
    <message>
        <source>Glagolitic</source>
        <translation>Glagolitisch</translation>
    </message>
    <message>
        <source>Latin Extended-C</source>
        <translation>Lateinisch, erweitert-C</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Koptisch</translation>
    </message>
    <message>
        <source>Georgian Supplement</source>
        <translation>Georgisch, Ergänzung</translation>
    </message>
    <message>
        <source>Tifinagh</source>
        <translation>Tifinagh</translation>
    </message>
    <message>
        <source>Ethiopic Extended</source>
        <translation>Äthiopisch, erweitert</translation>
    </message>
    <message>
        <source>Cyrillic Extended-A</source>
        <translation>Kyrillisch, erweitert-A</translation>
    </message>
    <message>
        <source>Supplemental Punctuation</source>
        <translation>Zusätzliche Interpunktion</translation>
    </message>
    <message>
        <source>CJK Radicals Supplement</source>
        <translation>CJK-Radikale, Ergänzung</translation>
    </message>
    <message>
        <source>Kangxi Radicals</source>
        <translation>Kangxi-Radikale</translation>
    </message>
    <message>
        <source>Ideographic Description Characters</source>
        <translation>Ideografische Beschreibungszeichen</translation>
    </message>
    <message>
        <source>CJK Symbols and Punctuation</source>
        <translation>CJK-Symbole und -Interpunktion</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Bopomofo</source>
        <translation>Bopomofo</translation>
    </message>
    <message>
        <source>Hangul Compatibility Jamo</source>
        <translation>Hangul-Jamo zur Kompatibilität</translation>
    </message>
    <message>
        <source>Kanbun</source>
        <translation>Kanbun</translation>
    </message>
    <message>
        <source>Bopomofo Extended</source>
        <translation>Bopomofo, erweitert</translation>
    </message>
    <message>
        <source>CJK Strokes</source>
        <translation>CJK-Striche</translation>
    </message>
    <message>
        <source>Katakana Phonetic Extensions</source>
        <translation>Phonetische Erweiterungen für Katakana</translation>
    </message>
    <message>
        <source>Enclosed CJK Letters and Months</source>
        <translation>Umschlossene CJK-Buchstaben und -Monate</translation>
    </message>
    <message>
        <source>CJK Compatibility</source>
        <translation>CJK-Kompatibilität</translation>
    </message>
    <message>
        <source>CJK Unified Ideographs Extension A</source>
        <translation>Vereinheitlichte CJK-Ideogramme, Erweiterung A</translation>
    </message>
    <message>
        <source>Yijing Hexagram Symbols</source>
        <translation>I-Ging-Hexagramme</translation>
    </message>
    <message>
        <source>CJK Unified Ideographs</source>
        <translation>Vereinheitlichte CJK-Ideogramme</translation>
    </message>
    <message>
        <source>Yi Syllables</source>
        <translation>Yi-Silbenzeichen</translation>
    </message>
    <message>
        <source>Yi Radicals</source>
        <translation>Yi-Radikale</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>Lisu</translation>
    </message>
    <message>
        <source>Vai</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Cyrillic Extended-B</source>
        <translation>Kyrillisch, erweitert-B</translation>
    </message>
    <message>
        <source>Bamum</source>
        <translation>Bamum</translation>
    </message>
    <message>
        <source>Modifier Tone Letters</source>
        <translation>Modifizierende Tonzeichen</translation>
    </message>
    <message>
        <source>Latin Extended-D</source>
        <translation>Lateinisch, erweitert-D</translation>
    </message>
    <message>
        <source>Syloti Nagri</source>
        <translation>Syloti Nagri</translation>
    </message>
    <message>
        <source>Common Indic Number Forms</source>
        <translation>Allgemeine indische Zahlzeichen</translation>
    </message>
    <message>
        <source>Phags-pa</source>
        <translation>Phagspa</translation>
    </message>
    <message>
        <source>Saurashtra</source>
        <translation>Saurashtra</translation>
    </message>
    <message>
        <source>Devanagari Extended</source>
        <translation>Devanagari, erweitert</translation>
    </message>
    <message>
        <source>Kayah Li</source>
        <translation>Kayah Li</translation>
    </message>
    <message>
        <source>Rejang</source>
        <translation>Rejang</translation>
    </message>
    <message>
        <source>Hangul Jamo Extended-A</source>
        <translation>Hangul-Jamo, erweitert-A</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanisch</translation>
    </message>
    <message>
        <source>Myanmar Extended-B</source>
        <translation>Myanmar, erweitert-B</translation>
    </message>
    <message>
        <source>Cham</source>
        <translation>Cham</translation>
    </message>
    <message>
        <source>Myanmar Extended-A</source>
        <translation>Myanmar, erweitert-A</translation>
    </message>
    <message>
        <source>Tai Viet</source>
        <translation>Tai Viet</translation>
    </message>
    <message>
        <source>Meetei Mayek Extensions</source>
        <translation>Meitei-Mayek, Erweiterungen</translation>
    </message>
    <message>
        <source>Ethiopic Extended-A</source>
        <translation>Äthiopisch, erweitert-A</translation>
    </message>
    <message>
        <source>Latin Extended-E</source>
        <translation>Lateinisch, erweitert-E</translation>
    </message>
    <message>
        <source>Cherokee Supplement</source>
        <translation>Cherokee, Ergänzung</translation>
    </message>
    <message>
        <source>Meetei Mayek</source>
        <translation>Meitei-Mayek</translation>
    </message>
    <message>
        <source>Hangul Syllables</source>
        <translation>Hangul-Silbenzeichen</translation>
    </message>
    <message>
        <source>Hangul Jamo Extended-B</source>
        <translation>Hangul-Jamo, erweitert-B</translation>
    </message>
    <message>
        <source>High Surrogates</source>
        <translation>Hohe Surrogate</translation>
    </message>
    <message>
        <source>High Private Use Surrogates</source>
        <translation>Hohe Surrogate zur privaten Nutzung</translation>
    </message>
    <message>
        <source>Low Surrogates</source>
        <translation>Niedrige Surrogate</translation>
    </message>
    <message>
        <source>Private Use Area</source>
        <translation>Bereich zur privaten Nutzung</translation>
    </message>
    <message>
        <source>CJK Compatibility Ideographs</source>
        <translation>CJK-Kompatibilitätsideogramme</translation>
    </message>
    <message>
        <source>Alphabetic Presentation Forms</source>
        <translation>Alphabetische Präsentationsformen</translation>
    </message>
    <message>
        <source>Arabic Presentation Forms-A</source>
        <translation>Arabische Präsentationsformen-A</translation>
    </message>
    <message>
        <source>Variation Selectors</source>
        <translation>Variantenselektoren</translation>
    </message>
    <message>
        <source>Vertical Forms</source>
        <translation>Vertikale Formen</translation>
    </message>
    <message>
        <source>Combining Half Marks</source>
        <translation>Kombinierende halbe diakritische Zeichen</translation>
    </message>
    <message>
        <source>CJK Compatibility Forms</source>
        <translation>CJK-Kompatibilitätsformen</translation>
    </message>
    <message>
        <source>Small Form Variants</source>
        <translation>Kleine Formvarianten</translation>
    </message>
    <message>
        <source>Arabic Presentation Forms-B</source>
        <translation>Arabische Präsentationsformen-B</translation>
    </message>
    <message>
        <source>Halfwidth and Fullwidth Forms</source>
        <translation>Halbbreite und vollbreite Formen</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Spezielles</translation>
    </message>
    <message>
        <source>Mahjong Tiles</source>
        <translation>Mahjongg-Steine</translation>
    </message>
    <message>
        <source>Domino Tiles</source>
        <translation>Dominosteine</translation>
    </message>
    <message>
        <source>Playing Cards</source>
        <translation>Spielkarten</translation>
    </message>
    <message>
        <source>Enclosed Alphanumeric Supplement</source>
        <translation>Umschlossene alphanumerische Zeichen, Ergänzung</translation>
    </message>
    <message>
        <source>Enclosed Ideographic Supplement</source>
        <translation>Umschlossene Ideogramme, Ergänzung</translation>
    </message>
    <message>
        <source>Miscellaneous Symbols and Pictographs</source>
        <translation>Verschiedene piktografische Symbole</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Smileys</translation>
    </message>
    <message>
        <source>Ornamental Dingbats</source>
        <translation>Ornamentale Dingbats</translation>
    </message>
    <message>
        <source>Transport and Map Symbols</source>
        <translation>Verkehrs- und Kartensymbole</translation>
    </message>
    <message>
        <source>Alchemical Symbols</source>
        <translation>Alchemistische Symbole</translation>
    </message>
    <message>
        <source>Geometric Shapes Extended</source>
        <translation>Geometrische Formen, erweitert</translation>
    </message>
    <message>
        <source>Supplemental Arrows-C</source>
        <translation>Zusätzliche Pfeile-C</translation>
    </message>
    <message>
        <source>Supplemental Symbols and Pictographs</source>
        <translation>Zusätzliche piktografische Symbole</translation>
    </message>
    <message>
        <source>Chess Symbols</source>
        <translation>Schachsymbole</translation>
    </message>
    <message>
        <source>Symbols and Pictographs Extended-A</source>
        <translation>Piktografische Symbole, erweitert-A</translation>
    </message>
    <message>
        <source>Symbols for Legacy Computing</source>
        <translation>Symbole für historische Computer</translation>
    </message>
</context>
<context>
    <name>VexoCharSelectData</name>
    <message>
        <source>All</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>European Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Europäische Schriften</translation>
    </message>
    <message>
        <source>African Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Afrikanische Schriften</translation>
    </message>
    <message>
        <source>Middle Eastern Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Nahöstliche Schriften</translation>
    </message>
    <message>
        <source>Central Asian Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Zentralasiatische Schriften</translation>
    </message>
    <message>
        <source>South Asian Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Südasiatische Schriften</translation>
    </message>
    <message>
        <source>Southeast Asian Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Südostasiatische Schriften</translation>
    </message>
    <message>
        <source>Indonesia and Oceania Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Schriften Indonesiens und Ozeaniens</translation>
    </message>
    <message>
        <source>East Asian Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Ostasiatische Schriften</translation>
    </message>
    <message>
        <source>American Scripts</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Amerikanische Schriften</translation>
    </message>
    <message>
        <source>Symbols</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Mathematical Symbols</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Mathematische Symbole</translation>
    </message>
    <message>
        <source>Phonetic Symbols</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Phonetische Symbole</translation>
    </message>
    <message>
        <source>Combining Diacritics</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Kombinierende diakritische Zeichen</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>VexoCharSelect section name</comment>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>All</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>European Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Europäische Schriften</translation>
    </message>
    <message>
        <source>African Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Afrikanische Schriften</translation>
    </message>
    <message>
        <source>Middle Eastern Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Nahöstliche Schriften</translation>
    </message>
    <message>
        <source>Central Asian Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Zentralasiatische Schriften</translation>
    </message>
    <message>
        <source>South Asian Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Südasiatische Schriften</translation>
    </message>
    <message>
        <source>Southeast Asian Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Südostasiatische Schriften</translation>
    </message>
    <message>
        <source>Indonesia and Oceania Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Schriften Indonesiens und Ozeaniens</translation>
    </message>
    <message>
        <source>East Asian Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Ostasiatische Schriften</translation>
    </message>
    <message>
        <source>American Scripts</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Amerikanische Schriften</translation>
    </message>
    <message>
        <source>Symbols</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Mathematical Symbols</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Mathematische Symbole</translation>
    </message>
    <message>
        <source>Phonetic Symbols</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Phonetische Symbole</translation>
    </message>
    <message>
        <source>Combining Diacritics</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Kombinierende diakritische Zeichen</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>VexoCharselect unicode section name</comment>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Mark, Non-Spacing</source>
        <translation>Zeichen, ohne Vorschub</translation>
    </message>
    <message>
        <source>Mark, Spacing Combining</source>
        <translation>Zeichen, kombinierend mit Vorschub</translation>
    </message>
    <message>
        <source>Mark, Enclosing</source>
        <translation>Zeichen, umschließend</translation>
    </message>
    <message>
        <source>Number, Decimal Digit</source>
        <translation>Zahl, Dezimalziffer</translation>
    </message>
    <message>
        <source>Number, Letter</source>
        <translation>Zahl, Buchstabe</translation>
    </message>
    <message>
        <source>Number, Other</source>
        <translation>Zahl, andere</translation>
    </message>
    <message>
        <source>Separator, Space</source>
        <translation>Trenner, Leerzeichen</translation>
    </message>
    <message>
        <source>Separator, Line</source>
        <translation>Trenner, Zeile</translation>
    </message>
    <message>
        <source>Separator, Paragraph</source>
        <translation>Trenner, Absatz</translation>
    </message>
    <message>
        <source>Other, Control</source>
        <translation>Andere, Steuerzeichen</translation>
    </message>
    <message>
        <source>Other, Format</source>
        <translation>Andere, Formatierung</translation>
    </message>
    <message>
        <source>Other, Surrogate</source>
        <translation>Andere, Ersatzzeichen</translation>
    </message>
    <message>
        <source>Other, Private Use</source>
        <translation>Andere, privat genutzt</translation>
    </message>
    <message>
        <source>Other, Not Assigned</source>
        <translation>Andere, nicht zugewiesen</translation>
    </message>
    <message>
        <source>Letter, Uppercase</source>
        <translation>Buchstabe, Großbuchstabe</translation>
    </message>
    <message>
        <source>Letter, Lowercase</source>
        <translation>Buchstabe, Kleinbuchstabe</translation>
    </message>
    <message>
        <source>Letter, Titlecase</source>
        <translation>Buchstabe, Titelschreibung</translation>
    </message>
    <message>
        <source>Letter, Modifier</source>
        <translation>Buchstabe, Modifikator</translation>
    </message>
    <message>
        <source>Letter, Other</source>
        <translation>Buchstabe, andere</translation>
    </message>
    <message>
        <source>Punctuation, Connector</source>
        <translation>Satzzeichen, Verbinder</translation>
    </message>
    <message>
        <source>Punctuation, Dash</source>
        <translation>Satzzeichen, Strich</translation>
    </message>
    <message>
        <source>Punctuation, Open</source>
        <translation>Satzzeichen, öffnend</translation>
    </message>
    <message>
        <source>Punctuation, Close</source>
        <translation>Satzzeichen, schließend</translation>
    </message>
    <message>
        <source>Punctuation, Initial Quote</source>
        <translation>Satzzeichen, öffnendes Anführungszeichen</translation>
    </message>
    <message>
        <source>Punctuation, Final Quote</source>
        <translation>Satzzeichen, schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>Punctuation, Other</source>
        <translation>Satzzeichen, andere</translation>
    </message>
    <message>
        <source>Symbol, Math</source>
        <translation>Symbol, mathematisch</translation>
    </message>
    <message>
        <source>Symbol, Currency</source>
        <translation>Symbol, Währung</translation>
    </message>
    <message>
        <source>Symbol, Modifier</source>
        <translation>Symbol, Modifikator</translation>
    </message>
    <message>
        <source>Symbol, Other</source>
        <translation>Symbol, andere</translation>
    </message>
    <message>
        <source>&lt;noncharacter&gt;</source>
        <translation>&lt;Nichtzeichen&gt;</translation>
    </message>
    <message>
        <source>&lt;Non Private Use High Surrogate&gt;</source>
        <translation>&lt;Hohes Ersatzzeichen, nicht privat genutzt&gt;</translation>
    </message>
    <message>
        <source>&lt;Private Use High Surrogate&gt;</source>
        <translation>&lt;Hohes Ersatzzeichen, privat genutzt&gt;</translation>
    </message>
    <message>
        <source>&lt;Low Surrogate&gt;</source>
        <translation>&lt;Tiefes Ersatzzeichen&gt;</translation>
    </message>
    <message>
        <source>&lt;Private Use&gt;</source>
        <translation>&lt;Privat genutzt&gt;</translation>
    </message>
    <message>
        <source>&lt;not assigned&gt;</source>
        <translation>&lt;nicht zugewiesen&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Non-printable</source>
        <translation>Nicht druckbar</translation>
    </message>
</context>
<context>
    <name>VexoCharSelectItemModel</name>
    <message>
        <source>Unicode code point:</source>
        <translation>Unicode-Codepunkt:</translation>
    </message>
    <message>
        <source>In decimal</source>
        <comment>Character</comment>
        <translation>Dezimal</translation>
    </message>
</context>
<context>
    <name>VexoColorCombo</name>
    <message>
        <source>Custom…</source>
        <comment>@item:inlistbox Custom color</comment>
        <translation>Benutzerdefiniert …</translation>
    </message>
</context>
<context>
    <name>VexoDateComboBox</name>
    <message>
        <source>The date you entered is invalid</source>
        <comment>@info</comment>
        <translation>Das eingegebene Datum ist ungültig</translation>
    </message>
    <message>
        <source>Date cannot be earlier than %1</source>
        <comment>@info</comment>
        <translation>Das Datum darf nicht vor dem %1 liegen</translation>
    </message>
    <message>
        <source>Date cannot be later than %1</source>
        <comment>@info</comment>
        <translation>Das Datum darf nicht nach dem %1 liegen</translation>
    </message>
</context>
<context>
    <name>VexoDatePicker</name>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>Next year</source>
        <comment>@info:tooltip</comment>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Previous year</source>
        <comment>@info:tooltip</comment>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next month</source>
        <comment>@info:tooltip</comment>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous month</source>
        <comment>@info:tooltip</comment>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Select a week</source>
        <comment>@info:tooltip</comment>
        <translation>Woche auswählen</translation>
    </message>
    <message>
        <source>Select a month</source>
        <comment>@info:tooltip</comment>
        <translation>Monat auswählen</translation>
    </message>
    <message>
        <source>Select a year</source>
        <comment>@info:tooltip</comment>
        <translation>Jahr auswählen</translation>
    </message>
    <message>
        <source>Select the current day</source>
        <comment>@info:tooltip</comment>
        <translation>Heutigen Tag auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>@action:button</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VexoDatePickerPopup</name>
    <message>
        <source>Next Year</source>
        <comment>@option next year</comment>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Next Month</source>
        <comment>@option next month</comment>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next Week</source>
        <comment>@option next week</comment>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>@option tomorrow</comment>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>@option today</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>@option yesterday</comment>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Last Week</source>
        <comment>@option last week</comment>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Last Month</source>
        <comment>@option last month</comment>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Last Year</source>
        <comment>@option last year</comment>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>No Date</source>
        <comment>@option do not specify a date</comment>
        <translation>Kein Datum</translation>
    </message>
</context>
<context>
    <name>VexoDateTimeEdit</name>
    <message>
        <source>UTC</source>
        <comment>@item:inlistbox UTC time zone</comment>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Floating</source>
        <comment>@item:inlistbox No specific time zone</comment>
        <translation>Ohne Zeitzone</translation>
    </message>
    <message>
        <source>The entered date and time is invalid.</source>
        <comment>@info</comment>
        <translation>Das eingegebene Datum mit Uhrzeit ist ungültig.</translation>
    </message>
    <message>
        <source>The entered date and time is before the minimum allowed date and time.</source>
        <comment>@info</comment>
        <translation>Das eingegebene Datum mit Uhrzeit liegt vor dem frühesten erlaubten Zeitpunkt.</translation>
    </message>
    <message>
        <source>The entered date and time is after the maximum allowed date and time.</source>
        <comment>@info</comment>
        <translation>Das eingegebene Datum mit Uhrzeit liegt nach dem spätesten erlaubten Zeitpunkt.</translation>
    </message>
</context>
<context>
    <name>VexoEditListWidget</name>
    <message>
        <source>&amp;Add</source>
        <comment>@action:button</comment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <comment>@action:button</comment>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <comment>@action:button</comment>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <comment>@action:button</comment>
        <translation>Nach &amp;unten</translation>
    </message>
</context>
<context>
    <name>VexoFontChooser</name>
    <message>
        <source>Normal</source>
        <comment>QFontDatabase</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>@item Font style</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Italic</source>
        <comment>@item font</comment>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Oblique</source>
        <comment>@item font</comment>
        <translation>Schräg</translation>
    </message>
    <message>
        <source>Requested Font</source>
        <comment>@title:group</comment>
        <translation>Gewünschte Schrift</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>@item font</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>@item font</comment>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Condensed Oblique</source>
        <comment>@item font</comment>
        <translation>Fett schmal schräg</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Franz jagt im komplett verwahrlosten Taxi quer durch Bayern</translation>
    </message>
</context>
<context>
    <name>VexoFontChooserDialog</name>
    <message>
        <source>Select Font</source>
        <comment>@title:window</comment>
        <translation>Schrift auswählen</translation>
    </message>
</context>
<context>
    <name>VexoFontChooserWidget</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Font style:</source>
        <translation>Schriftstil:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>This sample text illustrates the current settings. You may edit it to test special characters.</source>
        <translation>Dieser Beispieltext zeigt die aktuellen Einstellungen. Sie können ihn bearbeiten, um Sonderzeichen zu testen.</translation>
    </message>
    <message>
        <source>Show only monospaced fonts</source>
        <translation>Nur Schriften mit fester Zeichenbreite anzeigen</translation>
    </message>
</context>
<context>
    <name>VexoFontRequester</name>
    <message>
        <source>Choose font…</source>
        <comment>@info:tooltip</comment>
        <translation>Schrift wählen …</translation>
    </message>
    <message>
        <source>Preview of the selected font</source>
        <comment>@info:tooltip</comment>
        <translation>Vorschau der ausgewählten Schrift</translation>
    </message>
    <message>
        <source>This is a preview of the selected font. You can change it by clicking the &quot;Choose Font...&quot; button.</source>
        <comment>@info:whatsthis</comment>
        <translation>Dies ist eine Vorschau der ausgewählten Schrift. Sie können sie über den Knopf „Schrift wählen …“ ändern.</translation>
    </message>
    <message>
        <source>Preview of the &quot;%1&quot; font</source>
        <comment>@info:tooltip</comment>
        <translation>Vorschau der Schrift „%1“</translation>
    </message>
    <message>
        <source>This is a preview of the &quot;%1&quot; font. You can change it by clicking the &quot;Choose Font...&quot; button.</source>
        <comment>@info:whatsthis</comment>
        <translation>Dies ist eine Vorschau der Schrift „%1“. Sie können sie über den Knopf „Schrift wählen …“ ändern.</translation>
    </message>
</context>
<context>
    <name>VexoLed</name>
    <message>
        <source>LED on</source>
        <comment>Accessible name of a Led whose state is on</comment>
        <translation>LED an</translation>
    </message>
    <message>
        <source>LED off</source>
        <comment>Accessible name of a Led whose state is off</comment>
        <translation>LED aus</translation>
    </message>
</context>
<context>
    <name>VexoMessageBox</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <comment>@option:check</comment>
        <translation>Nicht mehr nachfragen</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>@title:window</comment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>@title:window</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>@title:window</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>@title:window</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <comment>@option:check</comment>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>VexoMessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <comment>@action:button</comment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>@action:button</comment>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>VexoMessageWidget</name>
    <message>
        <source>&amp;Close</source>
        <comment>@action:button</comment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close message</source>
        <comment>@info:tooltip</comment>
        <translation>Nachricht schließen</translation>
    </message>
</context>
<context>
    <name>VexoMimeTypeChooser</name>
    <message>
        <source>Search for file type or filename pattern…</source>
        <comment>@info:placeholder</comment>
        <translation>Nach Dateityp oder Dateinamenmuster suchen …</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>MIME Type</source>
        <comment>@title:column</comment>
        <translation>MIME-Typ</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Patterns</source>
        <comment>@title:column</comment>
        <translation>Muster</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <comment>@action:button</comment>
        <translation>&amp;Bearbeiten …</translation>
    </message>
    <message>
        <source>Launch the MIME type editor</source>
        <comment>@info:tooltip</comment>
        <translation>Den Editor für MIME-Typen starten</translation>
    </message>
</context>
<context>
    <name>VexoNewPasswordDialog</name>
    <message>
        <source>Password is empty.</source>
        <comment>@info</comment>
        <translation>Das Passwort ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>Password must be at least %n character(s) long.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Das Passwort muss mindestens %n Zeichen lang sein.</numerusform>
            <numerusform>Das Passwort muss mindestens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <comment>@info</comment>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Passwords match.</source>
        <comment>@info</comment>
        <translation>Die Passwörter stimmen überein.</translation>
    </message>
    <message>
        <source>Low Password Strength</source>
        <comment>@title:window</comment>
        <translation>Geringe Passwortstärke</translation>
    </message>
    <message>
        <source>The password you have entered has a low strength. To improve the strength of the password, try:
 - using a longer password;
 - using a mixture of upper- and lower-case letters;
 - using numbers or symbols as well as letters.

Would you like to use this password anyway?</source>
        <translation>Das eingegebene Passwort ist nicht sehr sicher. Um das Passwort sicherer zu machen, versuchen Sie Folgendes:
 - ein längeres Passwort verwenden;
 - Groß- und Kleinbuchstaben mischen;
 - neben Buchstaben auch Ziffern oder Symbole verwenden.

Möchten Sie dieses Passwort trotzdem verwenden?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>@action:button</comment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>@action:button</comment>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>VexoNewPasswordWidget</name>
    <message>
        <source>Password:</source>
        <comment>@label:textbox</comment>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>&amp;Verify:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Bestätigen:</translation>
    </message>
    <message>
        <source>Password strength &amp;meter:</source>
        <comment>@label</comment>
        <translation>Anzeige der Passwort&amp;stärke:</translation>
    </message>
    <message>
        <source>The password strength meter gives an indication of the security of the password you have entered. To improve the strength of the password, try:&lt;ul&gt;&lt;li&gt;using a longer password;&lt;/li&gt;&lt;li&gt;using a mixture of upper- and lower-case letters;&lt;/li&gt;&lt;li&gt;using numbers or symbols, such as #, as well as letters.&lt;/li&gt;&lt;/ul&gt;</source>
        <comment>@info:whatsthis</comment>
        <translation>Die Anzeige der Passwortstärke gibt einen Hinweis auf die Sicherheit des eingegebenen Passworts. Um das Passwort sicherer zu machen, versuchen Sie Folgendes:&lt;ul&gt;&lt;li&gt;ein längeres Passwort verwenden;&lt;/li&gt;&lt;li&gt;Groß- und Kleinbuchstaben mischen;&lt;/li&gt;&lt;li&gt;neben Buchstaben auch Ziffern oder Symbole wie # verwenden.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>VexoPageView</name>
    <message>
        <source>Search…</source>
        <comment>@info:placeholder</comment>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>No page matches the search.</source>
        <comment>@info</comment>
        <translation>Keine Seite passt zur Suche.</translation>
    </message>
</context>
<context>
    <name>VexoPasswordDialog</name>
    <message>
        <source>No password, use anonymous (or &amp;guest) login</source>
        <comment>@option:radio</comment>
        <translation>Kein Passwort, anonyme Anmeldung (oder als &amp;Gast) verwenden</translation>
    </message>
    <message>
        <source>Use this password:</source>
        <comment>@option:radio</comment>
        <translation>Dieses Passwort verwenden:</translation>
    </message>
    <message>
        <source>Username:</source>
        <comment>@label:textbox</comment>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <comment>@label:textbox</comment>
        <translation>Domäne:</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>@label:textbox</comment>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Remember password</source>
        <comment>@option:check</comment>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Supply a username and password below.</source>
        <translation>Geben Sie unten einen Benutzernamen und ein Passwort ein.</translation>
    </message>
    <message>
        <source>Show Contextual Help</source>
        <translation>Kontexthilfe anzeigen</translation>
    </message>
    <message>
        <source>Supply a password below.</source>
        <translation>Geben Sie unten ein Passwort ein.</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>@title:window</comment>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>VexoPixmapRegionSelectorDialog</name>
    <message>
        <source>Select Region of Image</source>
        <comment>@title:window</comment>
        <translation>Bildbereich auswählen</translation>
    </message>
    <message>
        <source>Please click and drag on the image to select the region of interest:</source>
        <comment>@label:chooser</comment>
        <translation>Bitte klicken und ziehen Sie im Bild, um den gewünschten Bereich auszuwählen:</translation>
    </message>
</context>
<context>
    <name>VexoPixmapRegionSelectorWidget</name>
    <message>
        <source>Image Operations</source>
        <comment>@title:menu</comment>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>&amp;Rotate Clockwise</source>
        <comment>@action:inmenu</comment>
        <translation>Im &amp;Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;Counterclockwise</source>
        <comment>@action:inmenu</comment>
        <translation>&amp;Gegen den Uhrzeigersinn drehen</translation>
    </message>
</context>
<context>
    <name>VexoRatingWidget</name>
    <message>
        <source>%1 of %2</source>
        <comment>@info rating out of maximum</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Rating</source>
        <comment>@label accessible name</comment>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>VexoRecentFilesMenu</name>
    <message>
        <source>No Entries</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
</context>
<context>
    <name>VexoSplitterCollapserButton</name>
    <message>
        <source>Collapse or restore the pane</source>
        <comment>@info:whatsthis</comment>
        <translation>Bereich einklappen oder wiederherstellen</translation>
    </message>
</context>
<context>
    <name>VexoSqueezedTextLabel</name>
    <message>
        <source>&amp;Copy Full Text</source>
        <comment>@action:inmenu</comment>
        <translation>Vollständigen Text &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>VexoStandardGuiItem</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Pressing this button will discard all recent changes made in this dialog.</source>
        <translation>Dieser Knopf verwirft alle kürzlich in diesem Dialog vorgenommenen Änderungen.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>&amp;Do Not Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Do not save data</source>
        <translation>Daten nicht speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Save file with another name</source>
        <translation>Datei unter anderem Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen anwenden</translation>
    </message>
    <message>
        <source>When you click &lt;b&gt;Apply&lt;/b&gt;, the settings will be handed over to the program, but the dialog will not be closed.
Use this to try different settings.</source>
        <translation>Wenn Sie auf &lt;b&gt;Anwenden&lt;/b&gt; klicken, werden die Einstellungen an das Programm übergeben, der Dialog wird jedoch nicht geschlossen.
So können Sie verschiedene Einstellungen ausprobieren.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear input</source>
        <translation>Eingabe leeren</translation>
    </message>
    <message>
        <source>Clear the input in the edit field</source>
        <translation>Die Eingabe im Eingabefeld leeren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>show help</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Stan&amp;dards</translation>
    </message>
    <message>
        <source>Reset all items to their default values</source>
        <translation>Alle Einträge auf ihre Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the current window or document</source>
        <translation>Das aktuelle Fenster oder Dokument schließen</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Opens the print dialog to print the current document</source>
        <translation>Öffnet den Druckdialog, um das aktuelle Dokument zu drucken</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>Continue operation</source>
        <translation>Vorgang fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Administrator &amp;Mode…</source>
        <translation>Administrator&amp;modus …</translation>
    </message>
    <message>
        <source>Enter Administrator Mode</source>
        <translation>Administratormodus aktivieren</translation>
    </message>
    <message>
        <source>When you click &lt;b&gt;Administrator Mode&lt;/b&gt; you will be prompted for the administrator (root) password in order to make changes which require root privileges.</source>
        <translation>Wenn Sie auf &lt;b&gt;Administratormodus&lt;/b&gt; klicken, werden Sie nach dem Administratorpasswort (root) gefragt, um Änderungen vorzunehmen, die Administratorrechte erfordern.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation>Eintrag/Einträge löschen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>Verb</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Confi&amp;gure…</source>
        <translation>Einri&amp;chten …</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>Close the current window.</source>
        <translation>Das aktuelle Fenster schließen.</translation>
    </message>
    <message>
        <source>&amp;Close Document</source>
        <translation>Dokument &amp;schließen</translation>
    </message>
    <message>
        <source>Close the current document.</source>
        <translation>Das aktuelle Dokument schließen.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>go back</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go back one step</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>go forward</comment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Go forward one step</source>
        <translation>Einen Schritt vorwärts</translation>
    </message>
</context>
<context>
    <name>VexoTimeComboBox</name>
    <message>
        <source>The time you entered is invalid</source>
        <comment>@info</comment>
        <translation>Die eingegebene Uhrzeit ist ungültig</translation>
    </message>
    <message>
        <source>Time cannot be earlier than %1</source>
        <comment>@info</comment>
        <translation>Die Uhrzeit darf nicht vor %1 liegen</translation>
    </message>
    <message>
        <source>Time cannot be later than %1</source>
        <comment>@info</comment>
        <translation>Die Uhrzeit darf nicht nach %1 liegen</translation>
    </message>
</context>
<context>
    <name>VexoToggleFullScreenAction</name>
    <message>
        <source>F&amp;ull Screen Mode</source>
        <comment>@action:inmenu</comment>
        <translation>Voll&amp;bildmodus</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>@action:intoolbar</comment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <comment>@info:tooltip</comment>
        <translation>Das Fenster im Vollbildmodus anzeigen</translation>
    </message>
</context>
</TS>
