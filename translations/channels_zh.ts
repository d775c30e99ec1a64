<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChannelView</name>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="85"/>
        <source>Channel &amp;plan:</source>
        <translation>信道方案(&amp;P)：</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="87"/>
        <source>&amp;Band (MHz):</source>
        <translation>频段 (MHz)(&amp;B)：</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="147"/>
        <source>Load P&amp;reset Image</source>
        <translation>载入预设(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="149"/>
        <source>Load the preset image of the selected channel plan</source>
        <translation>载入所选信道方案的预设映像</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="153"/>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="158"/>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="162"/>
        <source>E&amp;xport as PDF...</source>
        <translation>导出为 PDF(&amp;X)...</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="516"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="516"/>
        <source>The printer could not be started.</source>
        <translation>无法启动打印机。</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="537"/>
        <location filename="../src/channels/channel_view.cpp" line="544"/>
        <source>Export as PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="538"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="544"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location filename="../src/channels/channel_view.cpp" line="559"/>
        <source>Channel table</source>
        <translation>信道表</translation>
    </message>
</context>
</TS>
