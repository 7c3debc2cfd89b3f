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
    <name>VexoSqueezedTextLabel</name>
    <message>
        <source>&amp;Copy Full Text</source>
        <comment>@action:inmenu</comment>
        <translation>Vollständigen Text &amp;kopieren</translation>
    </message>
</context>
</TS>
