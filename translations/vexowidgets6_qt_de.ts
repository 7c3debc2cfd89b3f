<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>VexoPageView</name>
    <message>
        <source>Search…</source>
        <comment>@info:placeholder</comment>
        <translation>Suchen …</translation>
    </message>
</context>
</TS>
