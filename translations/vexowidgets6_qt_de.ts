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
