<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChannelView</name>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="85"/>
        <source>Channel &amp;plan:</source>
        <translation>&amp;Kanalplan:</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="87"/>
        <source>&amp;Band (MHz):</source>
        <translation>&amp;Band (MHz):</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="147"/>
        <source>Load P&amp;reset Image</source>
        <translation>&amp;Vorgabe laden</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="149"/>
        <source>Load the preset image of the selected channel plan</source>
        <translation>Die Vorgabe des gewählten Kanalplans laden</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="153"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="158"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="162"/>
        <source>E&amp;xport as PDF...</source>
        <translation>Als PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="516"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="516"/>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="537"/>
        <location filename="../src/channels/channel_view.cpp" line="544"/>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="538"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="544"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="559"/>
        <source>Channel table</source>
        <translation>Kanaltabelle</translation>
    </message>
</context>
</TS>
