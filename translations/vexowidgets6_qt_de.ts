<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
