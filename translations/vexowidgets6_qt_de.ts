<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
