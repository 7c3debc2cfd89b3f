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
    <name>VexoSqueezedTextLabel</name>
    <message>
        <source>&amp;Copy Full Text</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VexoStandardGuiItem</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing this button will discard all recent changes made in this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Do Not Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not save data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file with another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you click &lt;b&gt;Apply&lt;/b&gt;, the settings will be handed over to the program, but the dialog will not be closed.
Use this to try different settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the input in the edit field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>show help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all items to their default values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current window or document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the print dialog to print the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator &amp;Mode…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Administrator Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you click &lt;b&gt;Administrator Mode&lt;/b&gt; you will be prompted for the administrator (root) password in order to make changes which require root privileges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>Verb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confi&amp;gure…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>go back</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>go forward</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward one step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
