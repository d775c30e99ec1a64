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
    <name>exchange</name>
    <message>
        <source>the file holds no header row: it must start with the captions %1</source>
        <translation>文件没有标题行：它必须以标题 %1 开头</translation>
    </message>
    <message>
        <source>a quoted field is not closed: the file ends inside it</source>
        <translation>带引号的字段没有结束：文件在其中结束</translation>
    </message>
    <message>
        <source>this field is not UTF-8 text: save the file as CSV in UTF-8</source>
        <translation>此字段不是 UTF-8 文本：请将文件另存为 UTF-8 编码的 CSV</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no column of the channel table: the header names %2</source>
        <translation>“%1”不是信道表的列：标题行应为 %2</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named a second time</source>
        <translation>列“%1”重复出现</translation>
    </message>
    <message>
        <source>the header lacks the column &quot;%1&quot;</source>
        <translation>标题行缺少列“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no channel: write a number from 1 to 16</source>
        <translation>“%1”不是信道：请写 1 到 16 之间的数字</translation>
    </message>
    <message>
        <source>channel %1 is listed on line %2 already</source>
        <translation>信道 %1 已在第 %2 行列出</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies beyond the header&apos;s columns</source>
        <translation>“%1”超出了标题行的列</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency: write it in MHz, e.g. 446.00625</source>
        <translation>“%1”不是频率：请以 MHz 为单位书写，例如 446.00625</translation>
    </message>
    <message>
        <source>%1 MHz lies outside the band %2 MHz</source>
        <translation>%1 MHz 超出频段 %2 MHz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no tone of the list: write %2, a CTCSS tone in Hz such as 88.5, or a DCS code such as D023N or D023I</source>
        <translation>“%1”不在亚音列表中：请写 %2、以 Hz 为单位的 CTCSS 亚音（如 88.5）或 DCS 码（如 D023N、D023I）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no text of %2: write %3 or %4</source>
        <translation>“%1”不是%2的有效文本：请写 %3 或 %4</translation>
    </message>
    <message>
        <source>… and %1 more errors</source>
        <translation>……另有 %1 个错误</translation>
    </message>
    <message>
        <source>the file is not UTF-8 and was read as GB18030 (GBK), the Chinese code page that spreadsheet programs save CSV in</source>
        <translation>文件不是 UTF-8 编码，已按 GB18030（GBK）读取，即中文电子表格软件保存 CSV 所用的编码</translation>
    </message>
    <message>
        <source>%1 channels set, %2 deleted</source>
        <translation>已设置 %1 个信道，删除 %2 个</translation>
    </message>
    <message>
        <source>1 channel set, %1 deleted</source>
        <translation>已设置 1 个信道，删除 %1 个</translation>
    </message>
    <message>
        <source>1 frequency moved to the %1 kHz raster</source>
        <translation>1 个频率已移到 %1 kHz 步进</translation>
    </message>
    <message>
        <source>%1 frequencies moved to the %2 kHz raster</source>
        <translation>%1 个频率已移到 %2 kHz 步进</translation>
    </message>
    <message>
        <source>The file %1 is no channel table: it holds more than %2 bytes.</source>
        <translation>文件 %1 不是信道表：它超过 %2 字节。</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>（标准输入）</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>信道 %1，%2</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>信道方案</translation>
    </message>
    <message>
        <source>Band (MHz)</source>
        <translation>频段 (MHz)</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>选项 %1</translation>
    </message>
    <message>
        <source>DTMF code</source>
        <translation>DTMF 码</translation>
    </message>
    <message>
        <source>Digit code</source>
        <translation>数字码</translation>
    </message>
    <message>
        <source>Byte %1 (0x%2)</source>
        <translation>字节 %1 (0x%2)</translation>
    </message>
    <message>
        <source>%1 channels set, %2 deleted, %3 cleared (not in the file)</source>
        <translation>已设置 %1 个信道，删除 %2 个，清空 %3 个（不在文件中）</translation>
    </message>
    <message>
        <source>1 channel set, %1 deleted, %2 cleared (not in the file)</source>
        <translation>已设置 1 个信道，删除 %1 个，清空 %2 个（不在文件中）</translation>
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
    <message>
        <source>The radio on %1</source>
        <translation>%1 上的电台</translation>
    </message>
</context>
<context>
    <name>rp16::ImportChoiceDialog</name>
    <message>
        <source>Import Channels</source>
        <translation>导入信道</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not name every channel in use: %n channel(s) of the table (%2) are not in the file.</source>
        <translation>
            <numerusform>%1 没有列出所有已用信道：表格中有 %n 个信道（%2）不在文件中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels not in the file</source>
        <translation>不在文件中的信道</translation>
    </message>
    <message>
        <source>&amp;Keep them as they are</source>
        <translation>保持不变(&amp;K)</translation>
    </message>
    <message>
        <source>C&amp;lear them: the file replaces the whole table</source>
        <translation>清空(&amp;L)：文件替换整个表格</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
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
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
</context>
</TS>
