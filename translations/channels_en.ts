<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>rp16::ChannelView</name>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="86"/>
        <source>Channel &amp;plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="88"/>
        <source>&amp;Band (MHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="148"/>
        <source>Load P&amp;reset Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="150"/>
        <source>Load the preset image of the selected channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="152"/>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="155"/>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="156"/>
        <location filename="../src/channels/channel_view.cpp" line="547"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="157"/>
        <source>Print the channel table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="163"/>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="168"/>
        <source>E&amp;xport as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="547"/>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="570"/>
        <location filename="../src/channels/channel_view.cpp" line="577"/>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="571"/>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="577"/>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="592"/>
        <source>Channel table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
