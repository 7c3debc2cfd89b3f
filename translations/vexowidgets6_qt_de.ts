<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>Contextual Help</source>
        <comment>@action:button accessible name</comment>
        <translation>Kontexthilfe</translation>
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
        <source>Details</source>
        <translation>Details</translation>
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
        <source>Information</source>
        <comment>@title:window</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>@title:window</comment>
        <translation>Fehler</translation>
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
</TS>
