<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AcceleratorsPage</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Save passwords</source>
        <translation>Passwörter speichern</translation>
    </message>
    <message>
        <source>Show hidden files</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Use a proxy</source>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Rechner:</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Wie geschrieben</translation>
    </message>
    <message>
        <source>Equipped</source>
        <translation>Ausgestattet</translation>
    </message>
    <message>
        <source>Programmer&apos;s mode</source>
        <translation>Entwicklermodus</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Moved (before, after)</source>
        <translation>Verschoben (vorher, nachher)</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Report of the programmer&apos;s mode</source>
        <translation>Bericht des Entwicklermodus</translation>
    </message>
</context>
<context>
    <name>ActionsPage</name>
    <message>
        <source>Search field</source>
        <translation>Suchfeld</translation>
    </message>
    <message>
        <source>Type to search</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Choose an action in the menu bar or the tool bar.</source>
        <translation>Wählen Sie eine Aktion in der Menüleiste oder der Werkzeugleiste.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Da&amp;tei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Reopened %1</source>
        <translation>%1 erneut geöffnet</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Gitter einblenden</translation>
    </message>
    <message>
        <source>Hide &amp;Grid</source>
        <translation>&amp;Gitter ausblenden</translation>
    </message>
    <message>
        <source>Hide the grid again</source>
        <translation>Das Gitter wieder ausblenden</translation>
    </message>
    <message>
        <source>Draw a grid over the picture</source>
        <translation>Ein Gitter über das Bild zeichnen</translation>
    </message>
    <message>
        <source>The grid is shown</source>
        <translation>Das Gitter ist eingeblendet</translation>
    </message>
    <message>
        <source>The grid is hidden</source>
        <translation>Das Gitter ist ausgeblendet</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>Zoom button pressed (hold it for the levels)</source>
        <translation>Zoom-Knopf gedrückt (gedrückt halten für die Stufen)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back one page; the arrow lists the earlier pages</source>
        <translation>Eine Seite zurück; der Pfeil listet die früheren Seiten auf</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Start Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Zurück zu %1</translation>
    </message>
    <message>
        <source>Back one page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Start playing</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>Pause playing</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>What is here</source>
        <translation>Was es hier gibt</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Show Grid&lt;/b&gt; is a toggle action: checked, it shows its other text and icon.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Play&lt;/b&gt; is a dual action: each trigger flips it between playing and paused.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Zoom&lt;/b&gt; is an action menu: a sub-menu in the menu bar, a button with a delayed drop-down in the tool bar.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Back&lt;/b&gt; is a tool-bar pop-up action: the arrow beside it lists the history, which Go › History offers to the keyboard.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Search:&lt;/b&gt; is a label action; Alt+S moves the focus to its field. A spacer keeps &lt;b&gt;Full Screen&lt;/b&gt; at the far end (F11).&lt;/p&gt;&lt;p&gt;&lt;b&gt;File › Recent Files&lt;/b&gt; remembers what File › Open chose, also after the gallery is closed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gitter einblenden&lt;/b&gt; ist eine Umschaltaktion: eingeschaltet zeigt sie ihren anderen Text und ihr anderes Symbol.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Abspielen&lt;/b&gt; ist eine Doppelaktion: jedes Auslösen wechselt zwischen Wiedergabe und Pause.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Zoom&lt;/b&gt; ist ein Aktionsmenü: ein Untermenü in der Menüleiste, ein Knopf mit verzögertem Aufklappmenü in der Werkzeugleiste.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Zurück&lt;/b&gt; ist eine Werkzeugleisten-Aufklappaktion: der Pfeil daneben listet den Verlauf auf, den Gehe zu › Verlauf der Tastatur anbietet.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Suchen:&lt;/b&gt; ist eine Beschriftungsaktion; Alt+S setzt den Fokus in ihr Feld. Ein Abstandhalter hält &lt;b&gt;Vollbild&lt;/b&gt; am anderen Ende (F11).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Datei › Zuletzt geöffnete Dateien&lt;/b&gt; merkt sich, was Datei › Öffnen gewählt hat, auch nachdem die Galerie geschlossen wurde.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>BehaviourPage</name>
    <message>
        <source>Fruit</source>
        <translation>Obst</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Äpfel</translation>
    </message>
    <message>
        <source>Pears</source>
        <translation>Birnen</translation>
    </message>
    <message>
        <source>Plums</source>
        <translation>Pflaumen</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Gemüse</translation>
    </message>
    <message>
        <source>Carrots</source>
        <translation>Möhren</translation>
    </message>
    <message>
        <source>Leeks</source>
        <translation>Lauch</translation>
    </message>
    <message>
        <source>Beans</source>
        <translation>Bohnen</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Getreide</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Hafer</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Roggen</translation>
    </message>
    <message>
        <source>Spelt</source>
        <translation>Dinkel</translation>
    </message>
    <message>
        <source>Nuts</source>
        <translation>Nüsse</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Haselnüsse</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Walnüsse</translation>
    </message>
    <message>
        <source>Herbs</source>
        <translation>Kräuter</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Basilikum</translation>
    </message>
    <message>
        <source>Thyme</source>
        <translation>Thymian</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <source>stock %1</source>
        <translation>Bestand %1</translation>
    </message>
    <message>
        <source>%1 kinds</source>
        <translation>%1 Sorten</translation>
    </message>
    <message>
        <source>Kept across the reload: %1 selected, %2 expanded, current “%3”.</source>
        <translation>Über das Neuladen erhalten: %1 ausgewählt, %2 aufgeklappt, aktuell „%3“.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>View state kept across a model reload</source>
        <translation>Ansichtszustand über ein Neuladen des Modells hinweg erhalten</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Re&amp;load the model</source>
        <translation>Modell neu &amp;laden</translation>
    </message>
    <message>
        <source>Expand, select and scroll, then reload: the last two groups come late.</source>
        <translation>Aufklappen, auswählen und blättern, dann neu laden: die letzten beiden Gruppen kommen verspätet.</translation>
    </message>
    <message>
        <source>Cursor auto-hide</source>
        <translation>Mauszeiger automatisch ausblenden</translation>
    </message>
    <message>
        <source>Type here: the mouse cursor hides, and comes back when the mouse moves.</source>
        <translation>Hier tippen: der Mauszeiger verschwindet und kommt zurück, wenn sich die Maus bewegt.</translation>
    </message>
    <message>
        <source>Line-edit handlers</source>
        <translation>Helfer für Eingabefelder</translation>
    </message>
    <message>
        <source>Press Return here</source>
        <translation>Hier die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Default &amp;button</source>
        <translation>&amp;Standardknopf</translation>
    </message>
    <message>
        <source>Return pressed: 0, default button: 0</source>
        <translation>Eingabetaste gedrückt: 0, Standardknopf: 0</translation>
    </message>
    <message>
        <source>Return pressed: %1, default button: %2</source>
        <translation>Eingabetaste gedrückt: %1, Standardknopf: %2</translation>
    </message>
    <message>
        <source>Re&amp;turn caught:</source>
        <translation>Eingabe&amp;taste abgefangen:</translation>
    </message>
    <message>
        <source>Drop files or links here</source>
        <translation>Dateien oder Verweise hier ablegen</translation>
    </message>
    <message>
        <source>&amp;URL drops:</source>
        <translation>&amp;URLs ablegen:</translation>
    </message>
    <message>
        <source>Touch area</source>
        <translation>Berührungsfläche</translation>
    </message>
    <message>
        <source>Swipe quickly or tap with two fingers here.</source>
        <translation>Hier schnell wischen oder mit zwei Fingern tippen.</translation>
    </message>
    <message>
        <source>Two-finger swipe towards %1°</source>
        <translation>Wischen mit zwei Fingern in Richtung %1°</translation>
    </message>
    <message>
        <source>Two-finger tap at %1, %2</source>
        <translation>Tippen mit zwei Fingern bei %1, %2</translation>
    </message>
    <message>
        <source>Two-finger gestures</source>
        <translation>Gesten mit zwei Fingern</translation>
    </message>
</context>
<context>
    <name>CharactersPage</name>
    <message>
        <source>Double-click a character to add it here</source>
        <translation>Doppelklick auf ein Zeichen fügt es hier an</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Gewählt:</translation>
    </message>
</context>
<context>
    <name>ColorsPage</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>%1, alpha %2</source>
        <translation>%1, Alpha %2</translation>
    </message>
    <message>
        <source>One colour, five ways to pick it (all kept in step)</source>
        <translation>Eine Farbe, fünf Wege sie zu wählen (alle im Gleichschritt)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Hue and saturation (XY selector):</source>
        <translation>Farbton und Sättigung (XY-Auswahl):</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Alpha, from clear to opaque (gradient selector over a chessboard):</source>
        <translation>Alpha, von durchsichtig bis deckend (Verlaufsauswahl über einem Schachbrett):</translation>
    </message>
    <message>
        <source>Colour button (click, drag, Ctrl+C, Ctrl+V):</source>
        <translation>Farbknopf (klicken, ziehen, Strg+C, Strg+V):</translation>
    </message>
    <message>
        <source>Colour combo:</source>
        <translation>Farbauswahlliste:</translation>
    </message>
    <message>
        <source>Current colour:</source>
        <translation>Aktuelle Farbe:</translation>
    </message>
    <message>
        <source>Colour combo with the application&apos;s own colours</source>
        <translation>Farbauswahlliste mit den eigenen Farben der Anwendung</translation>
    </message>
    <message>
        <source>Traffic colours:</source>
        <translation>Ampelfarben:</translation>
    </message>
    <message>
        <source>Disabled colour button following it:</source>
        <translation>Deaktivierter Farbknopf, der ihr folgt:</translation>
    </message>
</context>
<context>
    <name>ContainersPage</name>
    <message>
        <source>Column resizer: the labels of both forms line up</source>
        <translation>Spaltenangleicher: die Beschriftungen beider Formulare stehen bündig</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>Street and number:</source>
        <translation>Straße und Hausnummer:</translation>
    </message>
    <message>
        <source>Town:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Multi tab bars on all four edges (click a tab to check it)</source>
        <translation>Mehrfach-Reiterleisten an allen vier Rändern (Klick auf einen Reiter schaltet ihn ein)</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Top and bottom bars show every label; the side bars only the checked ones.</source>
        <translation>Die Leisten oben und unten zeigen jede Beschriftung, die seitlichen nur die eingeschalteten.</translation>
    </message>
    <message>
        <source>Action selector (double click, Return, or Ctrl with an arrow key)</source>
        <translation>Aktionsauswahl (Doppelklick, Eingabetaste oder Strg mit einer Pfeiltaste)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Pixmap region selector (drag, arrow keys; right click or the menu key to rotate)</source>
        <translation>Bildbereichsauswahl (ziehen, Pfeiltasten; Rechtsklick oder Menütaste zum Drehen)</translation>
    </message>
    <message>
        <source>Selected in picture pixels: %1, %2, %3 × %4</source>
        <translation>Ausgewählt in Bildpunkten: %1, %2, %3 × %4</translation>
    </message>
    <message>
        <source>Read the region</source>
        <translation>Bereich auslesen</translation>
    </message>
    <message>
        <source>Splitter collapser buttons and a drag decorator</source>
        <translation>Einklappknöpfe an Teilern und ein Zieh-Dekorator</translation>
    </message>
    <message>
        <source>Left pane: drag this text elsewhere</source>
        <translation>Linker Bereich: diesen Text woandershin ziehen</translation>
    </message>
    <message>
        <source>The arrows on the handles collapse and restore the outer panes.</source>
        <translation>Die Pfeile an den Griffen klappen die äußeren Bereiche ein und wieder aus.</translation>
    </message>
    <message>
        <source>Right pane</source>
        <translation>Rechter Bereich</translation>
    </message>
    <message>
        <source>MIME type chooser, image types only</source>
        <translation>MIME-Typ-Auswahl, nur Bildtypen</translation>
    </message>
    <message>
        <source>Tick the types the viewer opens:</source>
        <translation>Die Typen ankreuzen, die der Betrachter öffnet:</translation>
    </message>
    <message>
        <source>Edit list (Return adds; Up and Down walk the list)</source>
        <translation>Bearbeitbare Liste (Eingabetaste fügt hinzu; Auf und Ab gehen durch die Liste)</translation>
    </message>
    <message>
        <source>&amp;More options (collapsible group box)</source>
        <translation>&amp;Weitere Optionen (einklappbare Gruppe)</translation>
    </message>
    <message>
        <source>Addresses are checked for duplicates as you type.</source>
        <translation>Adressen werden schon beim Tippen auf Doppelte geprüft.</translation>
    </message>
</context>
<context>
    <name>DatesPage</name>
    <message>
        <source>(no date)</source>
        <translation>(kein Datum)</translation>
    </message>
    <message>
        <source>Right-click a day for its context menu.</source>
        <translation>Rechtsklick auf einen Tag öffnet sein Kontextmenü.</translation>
    </message>
    <message>
        <source>Mark this day</source>
        <translation>Diesen Tag markieren</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>Markiert: %1</translation>
    </message>
    <message>
        <source>Month table</source>
        <translation>Monatstabelle</translation>
    </message>
    <message>
        <source>Date picker</source>
        <translation>Datumsauswahl</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Quick date menu</source>
        <translation>Schnellmenü für Daten</translation>
    </message>
    <message>
        <source>(no time)</source>
        <translation>(keine Uhrzeit)</translation>
    </message>
    <message>
        <source>(no date and time)</source>
        <translation>(kein Datum und keine Uhrzeit)</translation>
    </message>
    <message>
        <source>Please choose a date after %1.</source>
        <translation>Bitte ein Datum nach dem %1 wählen.</translation>
    </message>
    <message>
        <source>Warn on invalid or out-of-range dates (one year around today)</source>
        <translation>Bei ungültigen Daten oder Daten außerhalb des Bereichs warnen (ein Jahr um heute)</translation>
    </message>
    <message>
        <source>Quick menu from a date map instead of the standard words</source>
        <translation>Schnellmenü aus einer Datumstabelle statt der Standardwörter</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>In two weeks</source>
        <translation>In zwei Wochen</translation>
    </message>
    <message>
        <source>Date combo box</source>
        <translation>Datumsauswahlliste</translation>
    </message>
    <message>
        <source>We close at %1.</source>
        <translation>Wir schließen um %1.</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Alle %1 Minuten</translation>
    </message>
    <message>
        <source>Force the times of the list</source>
        <translation>Nur die Uhrzeiten der Liste zulassen</translation>
    </message>
    <message>
        <source>Warn on times outside 8:00 to 18:00</source>
        <translation>Bei Uhrzeiten außerhalb von 8:00 bis 18:00 warnen</translation>
    </message>
    <message>
        <source>Time combo box</source>
        <translation>Uhrzeitauswahlliste</translation>
    </message>
    <message>
        <source>Not before %1.</source>
        <translation>Nicht vor %1.</translation>
    </message>
    <message>
        <source>Not after %1.</source>
        <translation>Nicht nach %1.</translation>
    </message>
    <message>
        <source>Date-time editor</source>
        <translation>Datums- und Uhrzeiteditor</translation>
    </message>
    <message>
        <source>Locale:</source>
        <translation>Gebietsschema:</translation>
    </message>
</context>
<context>
    <name>FontsPage</name>
    <message>
        <source>Font chooser</source>
        <translation>Schriftauswahl</translation>
    </message>
    <message>
        <source>Sphinx of black quartz, judge my vow</source>
        <translation>Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich</translation>
    </message>
    <message>
        <source>Chosen: %1, %2, %3 pt</source>
        <translation>Gewählt: %1, %2, %3 pt</translation>
    </message>
    <message>
        <source>Font requester and dialog</source>
        <translation>Schriftanforderer und -dialog</translation>
    </message>
    <message>
        <source>&amp;Heading font:</source>
        <translation>Schrift der &amp;Überschrift:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Choose a font in the &amp;dialog…</source>
        <translation>Eine Schrift im Dia&amp;log wählen …</translation>
    </message>
    <message>
        <source>No font chosen yet</source>
        <translation>Noch keine Schrift gewählt</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Font and font-size actions</source>
        <translation>Aktionen für Schrift und Schriftgröße</translation>
    </message>
    <message>
        <source>Pick a family and a size in the tool bar; they apply to the selected text.</source>
        <translation>Wählen Sie in der Werkzeugleiste eine Schriftart und eine Größe; sie gelten für den ausgewählten Text.</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Auswahlaktion</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Vergrößerung</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Choose an alignment or a zoom in the menu or the tool bar.</source>
        <translation>Wählen Sie im Menü oder in der Werkzeugleiste eine Ausrichtung oder eine Vergrößerung.</translation>
    </message>
    <message>
        <source>Last choice: %1</source>
        <translation>Zuletzt gewählt: %1</translation>
    </message>
</context>
<context>
    <name>GalleryPages</name>
    <message>
        <source>GUI items</source>
        <translation>GUI-Elemente</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Dates and times</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Accelerators</source>
        <translation>Zugriffstasten</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>GalleryWindow</name>
    <message>
        <source>VexoWidgets Gallery</source>
        <translation>VexoWidgets-Galerie</translation>
    </message>
    <message>
        <source>&amp;Dark palette</source>
        <translation>&amp;Dunkle Farben</translation>
    </message>
    <message>
        <source>&amp;Right to left</source>
        <translation>Von &amp;rechts nach links</translation>
    </message>
    <message>
        <source>Shows every widget of VexoWidgets, one page per family.</source>
        <translation>Zeigt jedes Element von VexoWidgets, eine Seite je Familie.</translation>
    </message>
    <message>
        <source>Render every page, whole, to DIR/&lt;page&gt;.png and exit; fails when a warning is printed.</source>
        <translation>Jede Seite vollständig als DIR/&lt;Seite&gt;.png speichern und beenden; schlägt fehl, wenn eine Warnung ausgegeben wird.</translation>
    </message>
    <message>
        <source>Start with a dark palette.</source>
        <translation>Mit dunklen Farben starten.</translation>
    </message>
    <message>
        <source>Start right to left.</source>
        <translation>Von rechts nach links starten.</translation>
    </message>
    <message>
        <source>Scale the whole user interface by FACTOR.</source>
        <translation>Die ganze Oberfläche um FACTOR vergrößern.</translation>
    </message>
    <message>
        <source>Start in the language and formats of LOCALE, for example de_DE.</source>
        <translation>In Sprache und Formaten von LOCALE starten, zum Beispiel de_DE.</translation>
    </message>
</context>
<context>
    <name>IndicatorsPage</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ruler canvas: move the mouse or use the arrow keys</source>
        <translation>Linealfläche: die Maus bewegen oder die Pfeiltasten benutzen</translation>
    </message>
    <message>
        <source>Move the mouse here
(or focus and use the arrow keys)</source>
        <translation>Die Maus hierher bewegen
(oder fokussieren und die Pfeiltasten benutzen)</translation>
    </message>
    <message>
        <source>Star ratings</source>
        <translation>Sternbewertungen</translation>
    </message>
    <message>
        <source>Half steps (click, hover, arrow keys):</source>
        <translation>Halbe Schritte (klicken, überfahren, Pfeiltasten):</translation>
    </message>
    <message>
        <source>Whole stars, spaced:</source>
        <translation>Ganze Sterne, mit Abstand:</translation>
    </message>
    <message>
        <source>Filling right to left:</source>
        <translation>Von rechts nach links gefüllt:</translation>
    </message>
    <message>
        <source>Disabled:</source>
        <translation>Deaktiviert:</translation>
    </message>
    <message>
        <source>In an item view (click a rating, or Plus and Minus)</source>
        <translation>In einer Elementansicht (Klick auf eine Bewertung, oder Plus und Minus)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Speicherbelegung</translation>
    </message>
    <message>
        <source>LEDs (toggle with the button)</source>
        <translation>LEDs (mit dem Knopf umschalten)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Erhaben</translation>
    </message>
    <message>
        <source>Sunken</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>&amp;Toggle all</source>
        <translation>Alle &amp;umschalten</translation>
    </message>
    <message>
        <source>Capacity bars</source>
        <translation>Füllstandsanzeigen</translation>
    </message>
    <message>
        <source>42 GiB of 100 GiB used</source>
        <translation>42 GiB von 100 GiB belegt</translation>
    </message>
    <message>
        <source>67 %</source>
        <translation>67 %</translation>
    </message>
    <message>
        <source>Blocks, whole ones</source>
        <translation>Blöcke, nur ganze</translation>
    </message>
    <message>
        <source>Blocks, cut at the value</source>
        <translation>Blöcke, am Wert abgeschnitten</translation>
    </message>
    <message>
        <source>Text under the bar:</source>
        <translation>Text unter dem Balken:</translation>
    </message>
    <message>
        <source>Text inside:</source>
        <translation>Text im Balken:</translation>
    </message>
    <message>
        <source>Blocks:</source>
        <translation>Blöcke:</translation>
    </message>
    <message>
        <source>Blocks, cut:</source>
        <translation>Blöcke, abgeschnitten:</translation>
    </message>
    <message>
        <source>Rulers following the mouse</source>
        <translation>Lineale, die der Maus folgen</translation>
    </message>
    <message>
        <source>Busy indicators</source>
        <translation>Beschäftigt-Anzeigen</translation>
    </message>
    <message>
        <source>Spinning icon:</source>
        <translation>Drehendes Symbol:</translation>
    </message>
    <message>
        <source>Pixmap sequence:</source>
        <translation>Bildfolge:</translation>
    </message>
    <message>
        <source>Start or stop the animation</source>
        <translation>Die Animation starten oder anhalten</translation>
    </message>
    <message>
        <source>Animated button</source>
        <translation>Animierter Knopf</translation>
    </message>
    <message>
        <source>Animated button (press to stop):</source>
        <translation>Animierter Knopf (drücken zum Anhalten):</translation>
    </message>
    <message>
        <source>URL labels, separators, help button and tool tips</source>
        <translation>URL-Beschriftungen, Trennlinien, Hilfeknopf und Kurzinfos</translation>
    </message>
    <message>
        <source>Click a link (or Tab to it and press Return or Menu).</source>
        <translation>Auf einen Verweis klicken (oder mit Tab hingehen und Eingabe- oder Menütaste drücken).</translation>
    </message>
    <message>
        <source>Glowing link</source>
        <translation>Leuchtender Verweis</translation>
    </message>
    <message>
        <source>Floating link</source>
        <translation>Schwebender Verweis</translation>
    </message>
    <message>
        <source>Left click: %1</source>
        <translation>Linksklick: %1</translation>
    </message>
    <message>
        <source>Right click: %1</source>
        <translation>Rechtsklick: %1</translation>
    </message>
    <message>
        <source>Middle click: %1</source>
        <translation>Mittelklick: %1</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;server address&lt;/b&gt; is a host name or an IP address.&lt;/p&gt;&lt;p&gt;See &lt;a href=&quot;https://example.org/help&quot;&gt;the manual&lt;/a&gt; for examples.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die &lt;b&gt;Serveradresse&lt;/b&gt; ist ein Rechnername oder eine IP-Adresse.&lt;/p&gt;&lt;p&gt;Beispiele stehen im &lt;a href=&quot;https://example.org/help&quot;&gt;Handbuch&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Contextual help:</source>
        <translation>Hilfe zum Zusammenhang:</translation>
    </message>
    <message>
        <source>Show a &amp;rich tool tip</source>
        <translation>Ausführliche &amp;Kurzinfo zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;All systems running&lt;/b&gt;&lt;br&gt;The tool tip holds any widget;&lt;br&gt;it hides when the mouse leaves it, or on Escape.</source>
        <translation>&lt;b&gt;Alle Systeme laufen&lt;/b&gt;&lt;br&gt;Die Kurzinfo nimmt jedes Element auf;&lt;br&gt;sie verschwindet, wenn die Maus sie verlässt, oder mit Escape.</translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <source>Message boxes</source>
        <translation>Meldungsfenster</translation>
    </message>
    <message>
        <source>Answer: none yet</source>
        <translation>Antwort: noch keine</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>first action</source>
        <translation>erste Aktion</translation>
    </message>
    <message>
        <source>second action</source>
        <translation>zweite Aktion</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Antwort: %1</translation>
    </message>
    <message>
        <source>The server answered:

503 Service Unavailable

Try again later.</source>
        <translation>Der Server antwortete:

503 Service Unavailable

Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Save the changes to &quot;notes.txt&quot;?</source>
        <translation>Die Änderungen an „notes.txt“ speichern?</translation>
    </message>
    <message>
        <source>Question, remembered</source>
        <translation>Frage, gemerkt</translation>
    </message>
    <message>
        <source>Question with Cancel</source>
        <translation>Frage mit Abbrechen</translation>
    </message>
    <message>
        <source>Close the document?</source>
        <translation>Das Dokument schließen?</translation>
    </message>
    <message>
        <source>Question, long list</source>
        <translation>Frage, lange Liste</translation>
    </message>
    <message>
        <source>Save these documents?</source>
        <translation>Diese Dokumente speichern?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file is open elsewhere. Overwrite it?</source>
        <translation>Die Datei ist anderswo geöffnet. Überschreiben?</translation>
    </message>
    <message>
        <source>Warning, remembered</source>
        <translation>Warnung, gemerkt</translation>
    </message>
    <message>
        <source>Continue or cancel</source>
        <translation>Fortsetzen oder abbrechen</translation>
    </message>
    <message>
        <source>Deleting cannot be undone.</source>
        <translation>Löschen lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Continue, remembered</source>
        <translation>Fortsetzen, gemerkt</translation>
    </message>
    <message>
        <source>Continue, long list</source>
        <translation>Fortsetzen, lange Liste</translation>
    </message>
    <message>
        <source>Delete these documents?</source>
        <translation>Diese Dokumente löschen?</translation>
    </message>
    <message>
        <source>Continue, with details</source>
        <translation>Fortsetzen, mit Details</translation>
    </message>
    <message>
        <source>The upload failed. Keep the local copy?</source>
        <translation>Das Hochladen ist fehlgeschlagen. Die lokale Kopie behalten?</translation>
    </message>
    <message>
        <source>Warning with Cancel</source>
        <translation>Warnung mit Abbrechen</translation>
    </message>
    <message>
        <source>Replace the newer file?</source>
        <translation>Die neuere Datei ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>Beide be&amp;halten</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The export has finished.</source>
        <translation>Der Export ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Information, remembered</source>
        <translation>Information, gemerkt</translation>
    </message>
    <message>
        <source>Tip: drag a tab out to open a new window.</source>
        <translation>Tipp: einen Reiter herausziehen öffnet ein neues Fenster.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Error, long list</source>
        <translation>Fehler, lange Liste</translation>
    </message>
    <message>
        <source>These files could not be read:</source>
        <translation>Diese Dateien konnten nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Error, with details</source>
        <translation>Fehler, mit Details</translation>
    </message>
    <message>
        <source>The upload failed.</source>
        <translation>Das Hochladen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Message dialog</source>
        <translation>Meldungsdialog</translation>
    </message>
    <message>
        <source>Empty the wastebin?</source>
        <translation>Den Papierkorb leeren?</translation>
    </message>
    <message>
        <source>&amp;Empty Wastebin</source>
        <translation>Papierkorb &amp;leeren</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Re-enable all remembered answers</source>
        <translation>Alle gemerkten Antworten zurücksetzen</translation>
    </message>
    <message>
        <source>All remembered answers cleared</source>
        <translation>Alle gemerkten Antworten gelöscht</translation>
    </message>
    <message>
        <source>Message bars</source>
        <translation>Meldungsleisten</translation>
    </message>
    <message>
        <source>The document was saved.</source>
        <translation>Das Dokument wurde gespeichert.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>A newer version is available. &lt;a href=&quot;notes&quot;&gt;Read the release notes&lt;/a&gt;.</source>
        <translation>Eine neuere Version ist verfügbar. &lt;a href=&quot;notes&quot;&gt;Versionshinweise lesen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>The disk is almost full.</source>
        <translation>Der Datenträger ist fast voll.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while the changes were being sent. Check the network and try again; nothing has been lost, the changes are kept until then.</source>
        <translation>Die Verbindung zum Server brach ab, während die Änderungen gesendet wurden. Prüfen Sie das Netzwerk und versuchen Sie es erneut; nichts ist verloren, die Änderungen bleiben bis dahin erhalten.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>A header bar spans the width and draws one line.</source>
        <translation>Eine Kopfleiste reicht über die ganze Breite und zeichnet eine Linie.</translation>
    </message>
    <message>
        <source>Show animated</source>
        <translation>Animiert zeigen</translation>
    </message>
    <message>
        <source>Hide animated</source>
        <translation>Animiert ausblenden</translation>
    </message>
    <message>
        <source>Title widgets</source>
        <translation>Titelelemente</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Two accounts are set up.</source>
        <translation>Zwei Konten sind eingerichtet.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>The last backup is a week old.</source>
        <translation>Die letzte Sicherung ist eine Woche alt.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>This title hides after three seconds or when clicked.</source>
        <translation>Dieser Titel verschwindet nach drei Sekunden oder bei einem Klick.</translation>
    </message>
    <message>
        <source>Show a title that hides itself</source>
        <translation>Einen Titel zeigen, der sich selbst ausblendet</translation>
    </message>
    <message>
        <source>Squeezed label</source>
        <translation>Gekürzte Beschriftung</translation>
    </message>
    <message>
        <source>A second line that is long enough to be elided in the middle when the pane is narrow</source>
        <translation>Eine zweite Zeile, lang genug, um in der Mitte gekürzt zu werden, wenn der Bereich schmal ist</translation>
    </message>
    <message>
        <source>Other pane</source>
        <translation>Anderer Bereich</translation>
    </message>
    <message>
        <source>Elide left</source>
        <translation>Links kürzen</translation>
    </message>
    <message>
        <source>Elide middle</source>
        <translation>In der Mitte kürzen</translation>
    </message>
    <message>
        <source>Elide right</source>
        <translation>Rechts kürzen</translation>
    </message>
    <message>
        <source>Collapsible group box</source>
        <translation>Einklappbare Gruppe</translation>
    </message>
    <message>
        <source>&amp;Advanced options</source>
        <translation>&amp;Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Use for all protocols</source>
        <translation>Für alle Protokolle verwenden</translation>
    </message>
    <message>
        <source>Tab past the box while it is collapsed</source>
        <translation>Mit Tab an der Gruppe vorbei, solange sie eingeklappt ist</translation>
    </message>
    <message>
        <source>and into it once it is expanded</source>
        <translation>und hinein, sobald sie aufgeklappt ist</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>De&amp;tails</translation>
    </message>
    <message>
        <source>Details open with the box, as a message box shows them.</source>
        <translation>Die Details öffnen sich mit der Gruppe, wie ein Meldungsfenster sie zeigt.</translation>
    </message>
</context>
<context>
    <name>PagesPage</name>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP-Proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>SOCKS server:</source>
        <translation>SOCKS-Server:</translation>
    </message>
    <message>
        <source>Resolve names remotely</source>
        <translation>Namen entfernt auflösen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Show tips at start-up</source>
        <translation>Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Widget style:</source>
        <translation>Stil der Bedienelemente:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Fixed font:</source>
        <translation>Schrift fester Breite:</translation>
    </message>
    <message>
        <source>Smooth fonts</source>
        <translation>Schriften glätten</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Colour scheme:</source>
        <translation>Farbschema:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Time-out (s):</source>
        <translation>Zeitlimit (s):</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Netzwerkzugriff</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Remember recent files</source>
        <translation>Zuletzt geöffnete Dateien merken</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Step 1: who are you?</source>
        <translation>Schritt 1: Wer sind Sie?</translation>
    </message>
    <message>
        <source>Set up a mail server as well</source>
        <translation>Auch einen Mailserver einrichten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Step 2: options</source>
        <translation>Schritt 2: Optionen</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Mailserver</translation>
    </message>
    <message>
        <source>Step 3: mail server</source>
        <translation>Schritt 3: Mailserver</translation>
    </message>
    <message>
        <source>Press Finish to create the account.</source>
        <translation>Auf Fertigstellen drücken, um das Konto anzulegen.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Step 4: done</source>
        <translation>Schritt 4: fertig</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>Page dialog</source>
        <translation>Seitendialog</translation>
    </message>
    <message>
        <source>Face:</source>
        <translation>Darstellung:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>eingeschaltet</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>Assistant dialog</source>
        <translation>Assistentendialog</translation>
    </message>
    <message>
        <source>Type a name to go on; tick the box on step 2 to get step 3.</source>
        <translation>Einen Namen eingeben, um weiterzukommen; das Kästchen in Schritt 2 ankreuzen, um Schritt 3 zu erhalten.</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Run the assistant in its own window…</source>
        <translation>Den Assistenten in einem eigenen Fenster ausführen …</translation>
    </message>
</context>
<context>
    <name>PasswordsPage</name>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <source>Password line edit, one per reveal mode</source>
        <translation>Passwortfeld, eines je Anzeigemodus</translation>
    </message>
    <message>
        <source>Type, then click the eye or press Ctrl+Shift+H to show or hide the password.</source>
        <translation>Tippen, dann auf das Auge klicken oder Strg+Umschalt+H drücken, um das Passwort zu zeigen oder zu verbergen.</translation>
    </message>
    <message>
        <source>Fill in by the program</source>
        <translation>Vom Programm ausfüllen</translation>
    </message>
    <message>
        <source>Clear by the program</source>
        <translation>Vom Programm leeren</translation>
    </message>
    <message>
        <source>Only new (type to reveal):</source>
        <translation>Nur neue (tippen zum Anzeigen):</translation>
    </message>
    <message>
        <source>Never:</source>
        <translation>Nie:</translation>
    </message>
    <message>
        <source>Always:</source>
        <translation>Immer:</translation>
    </message>
    <message>
        <source>New-password widget (at least 4 characters)</source>
        <translation>Element für neue Passwörter (mindestens 4 Zeichen)</translation>
    </message>
    <message>
        <source>Status: %1, strength %2 of 100</source>
        <translation>Status: %1, Stärke %2 von 100</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialoge</translation>
    </message>
    <message>
        <source>Log in…</source>
        <translation>Anmelden …</translation>
    </message>
    <message>
        <source>Known logins: alice (right password) and bob (wrong one).</source>
        <translation>Bekannte Anmeldungen: alice (richtiges Passwort) und bob (falsches).</translation>
    </message>
    <message>
        <source>Log in to &lt;b&gt;the gallery&lt;/b&gt;. Choose a known login or type one.</source>
        <translation>Bei &lt;b&gt;der Galerie&lt;/b&gt; anmelden. Eine bekannte Anmeldung wählen oder eine eingeben.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Logged in as %1; remember password: %2</source>
        <translation>Angemeldet als %1; Passwort merken: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Choose a new password…</source>
        <translation>Neues Passwort wählen …</translation>
    </message>
    <message>
        <source>At least 6 characters; weak ones ask first.</source>
        <translation>Mindestens 6 Zeichen; bei schwachen wird erst nachgefragt.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Choose a password for the gallery account.</source>
        <translation>Ein Passwort für das Galeriekonto wählen.</translation>
    </message>
    <message>
        <source>A new password of %1 characters was chosen.</source>
        <translation>Ein neues Passwort mit %1 Zeichen wurde gewählt.</translation>
    </message>
</context>
</TS>
