<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>Fonts</source>
        <translation>Schriften</translation>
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
</TS>
