<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>English</source>
        <comment>translate this to the language of the translation file, NOT to the meaning of English!</comment>
        <translation>British</translation>
    </message>
</context>
</TS>
