<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
