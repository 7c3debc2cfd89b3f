<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
