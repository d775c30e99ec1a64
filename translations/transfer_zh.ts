<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rp16::RadioTransferCommands</name>
    <message>
        <source>&amp;Read from Radio...</source>
        <translation>从电台读取(&amp;R)...</translation>
    </message>
    <message>
        <source>Read from the radio</source>
        <translation>从电台读取</translation>
    </message>
    <message>
        <source>Read the radio&apos;s channels and settings into this window</source>
        <translation>将电台的信道和设置读入此窗口</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>&amp;Write to Radio...</source>
        <translation>写入电台(&amp;W)...</translation>
    </message>
    <message>
        <source>Write to the radio</source>
        <translation>写入电台</translation>
    </message>
    <message>
        <source>Write the channels and settings of this window to the radio</source>
        <translation>将此窗口中的信道和设置写入电台</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Reading from the radio on %1</source>
        <translation>正在通过 %1 读取电台</translation>
    </message>
    <message>
        <source>Writing to the radio on %1</source>
        <translation>正在通过 %1 写入电台</translation>
    </message>
    <message>
        <source>The radio on %1 has been read</source>
        <translation>已通过 %1 读取电台</translation>
    </message>
    <message>
        <source>The radio on %1 has been written</source>
        <translation>已通过 %1 写入电台</translation>
    </message>
    <message>
        <source>Read from radio</source>
        <translation>从电台读取</translation>
    </message>
</context>
<context>
    <name>rp16::TransferDialog</name>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No serial port is chosen. Press Cancel and choose the radio&apos;s port in the Radio menu first.</source>
        <translation>尚未选择串口。请按“取消”，先在“电台”菜单中选择电台所用的端口。</translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on, then press Start. The channels and settings in this window will be replaced by the radio&apos;s.</source>
        <translation>请将电台连接到 %1 并开机，然后按“开始”。此窗口中的信道和设置将被电台中的内容替换。</translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on, then press Start. The radio&apos;s channels and settings will be replaced by the ones in this window.</source>
        <translation>请将电台连接到 %1 并开机，然后按“开始”。电台中的信道和设置将被此窗口中的内容替换。</translation>
    </message>
    <message>
        <source>The transfer could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation>无法启动传输：系统无法再创建线程。请关闭其他程序后重试。</translation>
    </message>
</context>
</TS>
