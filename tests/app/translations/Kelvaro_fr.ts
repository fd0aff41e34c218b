<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>&amp;Translate</source>
        <translation>&amp;Translater</translation>
    </message>
</context>
</TS>
