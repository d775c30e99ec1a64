<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>rp16::ChannelView</name>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="88"/>
        <source>Channel &amp;plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="90"/>
        <source>&amp;Band (MHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="157"/>
        <source>Load P&amp;reset Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="159"/>
        <source>Load the preset image of the selected channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="161"/>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="164"/>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="165"/>
        <location filename="../src/channels/channel_view.cpp" line="563"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="166"/>
        <source>Print the channel table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="172"/>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="177"/>
        <source>&amp;Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="563"/>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="586"/>
        <location filename="../src/channels/channel_view.cpp" line="594"/>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="587"/>
        <source>channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="588"/>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="594"/>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="610"/>
        <source>Channel table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
