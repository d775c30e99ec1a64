<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rp16::ChannelView</name>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="88"/>
        <source>Channel &amp;plan:</source>
        <translation>信道方案(&amp;P)：</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="90"/>
        <source>&amp;Band (MHz):</source>
        <translation>频段 (MHz)(&amp;B)：</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="157"/>
        <source>Load P&amp;reset Image</source>
        <translation>载入预设(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="159"/>
        <source>Load the preset image of the selected channel plan</source>
        <translation>载入所选信道方案的预设映像</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="161"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="164"/>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="165"/>
        <location filename="../src/channels/channel_view.cpp" line="563"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="166"/>
        <source>Print the channel table</source>
        <translation>打印信道表</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="172"/>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="177"/>
        <source>&amp;Export as PDF...</source>
        <translation>导出为 PDF(&amp;E)...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="563"/>
        <source>The printer could not be started.</source>
        <translation>无法启动打印机。</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="586"/>
        <location filename="../src/channels/channel_view.cpp" line="594"/>
        <source>Export as PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="587"/>
        <source>channels</source>
        <translation>信道表</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="588"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="594"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="610"/>
        <source>Channel table</source>
        <translation>信道表</translation>
    </message>
</context>
</TS>
