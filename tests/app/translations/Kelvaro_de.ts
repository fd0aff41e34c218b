<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>&amp;Translate</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Glätten</translation>
    </message>
    <message>
        <source>&amp;FFT Filter</source>
        <translation>&amp;FFT-Filter</translation>
    </message>
    <message>
        <source>Fit E&amp;xponential Decay</source>
        <translation>E&amp;xponentieller Zerfall</translation>
    </message>
    <message>
        <source>Fit &amp;Multi-Peak</source>
        <translation>&amp;Mehrere Peaks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Project Explorer</source>
        <translation>Projektübersicht</translation>
    </message>
    <message>
        <source>Results Log</source>
        <translation>Ergebnisprotokoll</translation>
    </message>
    <message>
        <source>Scripting Console</source>
        <translation>Skriptkonsole</translation>
    </message>
    <message>
        <source>3D Surface</source>
        <translation>3D-Fläche</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Differentiate</source>
        <translation>&amp;Differenzieren</translation>
    </message>
    <message>
        <source>Kelvaro - untitled</source>
        <translation>Kelvaro - unbenannt</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
</context>
</TS>
