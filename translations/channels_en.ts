<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChannelView</name>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="85"/>
        <source>Channel &amp;plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="87"/>
        <source>&amp;Band (MHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="147"/>
        <source>Load P&amp;reset Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="149"/>
        <source>Load the preset image of the selected channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="153"/>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="158"/>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="162"/>
        <source>E&amp;xport as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="516"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="516"/>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="537"/>
        <location filename="../src/channels/channel_view.cpp" line="544"/>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="538"/>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="544"/>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="559"/>
        <source>Channel table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
