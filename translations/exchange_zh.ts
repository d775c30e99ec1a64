<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Another transfer with the radio is running.</source>
        <translation>另一个与电台的传输正在进行。</translation>
    </message>
    <message>
        <source>Reading the radio on %1 to compare…</source>
        <translation>正在读取 %1 上的电台以进行比较……</translation>
    </message>
    <message>
        <source>The read could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation>无法启动读取：系统无法再创建线程。请关闭其他程序后重试。</translation>
    </message>
</context>
<context>
    <name>rp16::CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>与 %1 比较</translation>
    </message>
    <message>
        <source>This window and %1 hold the same image.</source>
        <translation>此窗口与 %1 的映像相同。</translation>
    </message>
    <message>
        <source>Differences between this window and %1: %2</source>
        <translation>此窗口与 %1 之间的差异：%2</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>此窗口</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
</context>
<context>
    <name>rp16::ExchangeCommands</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Radio images (*.%1)</source>
        <translation>电台映像 (*.%1)</translation>
    </message>
    <message>
        <source>Export C&amp;hannels...</source>
        <translation>导出信道(&amp;H)...</translation>
    </message>
    <message>
        <source>Write the channel table to a CSV file for a spreadsheet</source>
        <translation>将信道表写入 CSV 文件，供电子表格使用</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>导入信道(&amp;I)...</translation>
    </message>
    <message>
        <source>Take the channels of a CSV file into the table</source>
        <translation>将 CSV 文件中的信道导入表格</translation>
    </message>
    <message>
        <source>Compare With &amp;File...</source>
        <translation>与文件比较(&amp;F)...</translation>
    </message>
    <message>
        <source>List every difference between this window and an image file</source>
        <translation>列出此窗口与映像文件之间的所有差异</translation>
    </message>
    <message>
        <source>Compare With Ra&amp;dio...</source>
        <translation>与电台比较(&amp;D)...</translation>
    </message>
    <message>
        <source>Read the radio (keeping a backup) and list every difference with this window</source>
        <translation>读取电台（并保留备份），列出与此窗口的所有差异</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>导出信道</translation>
    </message>
    <message>
        <source>The channel table is in %1</source>
        <translation>信道表已写入 %1</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>导入信道</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>导入 %1</translation>
    </message>
    <message>
        <source>%1 imported: %2</source>
        <translation>已导入 %1：%2</translation>
    </message>
    <message>
        <source>%1 imported.</source>
        <translation>已导入 %1。</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>与文件比较</translation>
    </message>
    <message>
        <source>Compare With Radio</source>
        <translation>与电台比较</translation>
    </message>
    <message>
        <source>No serial port is chosen: pick the radio&apos;s port in the Radio menu.</source>
        <translation>尚未选择串口：请在“电台”菜单中选择电台的端口。</translation>
    </message>
    <message>
        <source>The radio&apos;s memory is kept in %1</source>
        <translation>电台存储器已备份到 %1</translation>
    </message>
    <message>
        <source>the radio on %1</source>
        <translation>%1 上的电台</translation>
    </message>
</context>
<context>
    <name>rp16::ImportReportDialog</name>
    <message>
        <source>Import Channels</source>
        <translation>导入信道</translation>
    </message>
    <message>
        <source>%1 was not imported; the channels are as they were. Line and column of each error (the header is line 1):</source>
        <translation>%1 未导入；信道保持不变。每个错误的行和列（标题为第 1 行）：</translation>
    </message>
</context>
</TS>
