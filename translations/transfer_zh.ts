<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rp16::ConnectionTestCommand</name>
    <message>
        <source>&amp;Test Connection</source>
        <translation>测试连接(&amp;T)</translation>
    </message>
    <message>
        <source>Check that the radio answers on the chosen port, without reading or writing</source>
        <translation>检查电台是否在所选端口上应答，不读也不写</translation>
    </message>
    <message>
        <source>Testing the connection on %1...</source>
        <translation>正在测试 %1 上的连接...</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>The test could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation>无法启动测试：系统无法再创建线程。请关闭其他程序后重试。</translation>
    </message>
</context>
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
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>写入多台电台(&amp;S)...</translation>
    </message>
    <message>
        <source>Write the channels and settings of this window to one radio after another</source>
        <translation>将本窗口的信道和设置依次写入多台电台</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>备份(&amp;B)...</translation>
    </message>
    <message>
        <source>Open one of the radio images kept before each write and after each read</source>
        <translation>打开每次写入前和每次读取后保存的电台映像之一</translation>
    </message>
    <message>
        <source>Back &amp;up before writing</source>
        <translation>写入前备份(&amp;U)</translation>
    </message>
    <message>
        <source>Save the radio&apos;s memory in the backup folder before every write</source>
        <translation>每次写入前将电台的存储内容保存到备份文件夹</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>写入后校验(&amp;V)</translation>
    </message>
    <message>
        <source>Read the radio back after every write and compare</source>
        <translation>每次写入后读回电台并进行比较</translation>
    </message>
    <message>
        <source>Open a Backup</source>
        <translation>打开备份</translation>
    </message>
    <message>
        <source>Radio images (*.%1)</source>
        <translation>电台映像 (*.%1)</translation>
    </message>
</context>
<context>
    <name>rp16::RepeatWriteDialog</name>
    <message>
        <source>Write to Several Radios</source>
        <translation>写入多台电台</translation>
    </message>
    <message>
        <source>Failures are listed here.</source>
        <translation>失败情况将在此列出。</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No serial port is chosen. Close this and choose the radio&apos;s port in the Radio menu first.</source>
        <translation>尚未选择串口。请关闭此窗口，先在“电台”菜单中选择电台的端口。</translation>
    </message>
    <message>
        <source>Connect the first radio to %1 and switch it on, then press Start. Each radio gets the channels and settings of this window. After each one, switch it off or unplug it and connect the next: it is written as soon as it answers.</source>
        <translation>将第一台电台连接到 %1 并开机，然后按“开始”。每台电台都会写入本窗口的信道和设置。每台完成后，将其关机或拔下，再连接下一台：下一台一应答就开始写入。</translation>
    </message>
    <message>
        <source>Written: %1    Failed: %2</source>
        <translation>已写入：%1    失败：%2</translation>
    </message>
    <message>
        <source>Writing radio %1.</source>
        <translation>正在写入第 %1 台电台。</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>Radio %1: %2</source>
        <translation>第 %1 台电台：%2</translation>
    </message>
    <message>
        <source>Radio %1 done. Connect the next radio and switch it on.</source>
        <translation>第 %1 台电台已完成。请连接下一台电台并开机。</translation>
    </message>
    <message>
        <source>Radio %1 failed. Switch it off and on to try it again, or connect the next radio and switch it on.</source>
        <translation>第 %1 台电台失败。将其关机后重新开机可再试一次，或连接下一台电台并开机。</translation>
    </message>
    <message>
        <source>Ended: %1 written, %2 failed.</source>
        <translation>已结束：已写入 %1 台，失败 %2 台。</translation>
    </message>
    <message>
        <source>No radio answers on %1 yet. Connect a radio and switch it on.</source>
        <translation>%1 上尚无电台应答。请连接一台电台并开机。</translation>
    </message>
    <message>
        <source>Another transfer with the radio is running.</source>
        <translation>另一个与电台的传输正在进行。</translation>
    </message>
    <message>
        <source>The row could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation>无法开始批量写入：系统无法再创建线程。请关闭其他程序后重试。</translation>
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
    <message>
        <source>First the radio&apos;s present memory is saved as a backup.</source>
        <translation>首先将电台当前的存储内容保存为备份。</translation>
    </message>
    <message>
        <source>Afterwards the radio is read back to check what it holds.</source>
        <translation>之后读回电台，检查其中的内容。</translation>
    </message>
    <message>
        <source>Write the &amp;Backup Back</source>
        <translation>写回备份(&amp;B)</translation>
    </message>
</context>
</TS>
