<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>rp16::ChannelView</name>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="88"/>
        <source>Channel &amp;plan:</source>
        <translation>&amp;Kanalplan:</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="90"/>
        <source>&amp;Band (MHz):</source>
        <translation>&amp;Band (MHz):</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="157"/>
        <source>Load P&amp;reset Image</source>
        <translation>Vorgabe &amp;laden</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="159"/>
        <source>Load the preset image of the selected channel plan</source>
        <translation>Die Vorgabe des gewählten Kanalplans laden</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="161"/>
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="164"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="165"/>
        <location filename="../src/channels/channel_view.cpp" line="563"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="166"/>
        <source>Print the channel table</source>
        <translation>Die Kanaltabelle drucken</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="172"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="177"/>
        <source>&amp;Export as PDF...</source>
        <translation>Als PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="563"/>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="586"/>
        <location filename="../src/channels/channel_view.cpp" line="594"/>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="587"/>
        <source>channels</source>
        <translation>Kanaltabelle</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="588"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="594"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="610"/>
        <source>Channel table</source>
        <translation>Kanaltabelle</translation>
    </message>
</context>
</TS>
