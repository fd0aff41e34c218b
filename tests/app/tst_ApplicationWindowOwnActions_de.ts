<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>Fit &amp;Wizard...</source>
        <translation>Anpassungs&amp;assistent...</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Shift+Y</translation>
    </message>
    <message>
        <source>Duplicate window</source>
        <translation>Fenster verdoppeln</translation>
    </message>
    <message>
        <source>&amp;Export PDF</source>
        <translation>Als PDF &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Ganzer Text übersetzt</translation>
    </message>
    <message>
        <source>Save Note As...</source>
        <translation>Notiz speichern unter...</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
</context>
</TS>
