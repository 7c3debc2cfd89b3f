<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>VexoSqueezedTextLabel</name>
    <message>
        <source>&amp;Copy Full Text</source>
        <comment>@action:inmenu</comment>
        <translation>Vollständigen Text &amp;kopieren</translation>
    </message>
</context>
</TS>
