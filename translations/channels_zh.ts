<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>channels</name>
    <message>
        <source>, </source>
        <comment>between the columns of a list</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>channel %1 is empty: set its column 1 (%2) first</source>
        <translation>信道 %1 为空：请先设置其第 1 列（%2）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency: write it in MHz with digits and a decimal point, e.g. 446.00625; an empty text clears the cell (in column 1 it deletes the channel)</source>
        <translation>“%1”不是频率：请以 MHz 为单位，用数字和小数点书写，例如 446.00625；空文本清空该单元格（在第 1 列中删除该信道）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone of the list: use %2, a CTCSS tone such as 88.5 or a DCS code such as D023N or D023I</source>
        <translation>“%1”不在亚音列表中：请使用%2、CTCSS 亚音（例如 88.5）或 DCS 码（例如 D023N、D023I）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text of %2: use %3</source>
        <translation>“%1”不是%2的有效文本：请使用 %3</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the texts of an option</comment>
        <translation> 或 </translation>
    </message>
    <message>
        <source>%1 MHz lies outside the band %2 MHz</source>
        <translation>%1 MHz 超出频段 %2 MHz</translation>
    </message>
    <message>
        <source>the channel is in use, but its frequency is %1 MHz</source>
        <translation>信道已使用，但其频率为 %1 MHz</translation>
    </message>
    <message>
        <source>%1 without a Frequency 1: the radio takes the channel as empty</source>
        <translation>%1 没有频率 1：电台会把该信道当作空信道</translation>
    </message>
    <message>
        <source>the bytes %1 are no decimal frequency</source>
        <translation>字节 %1 不是十进制频率</translation>
    </message>
    <message>
        <source>%1 MHz lies off the 5 kHz and 6.25 kHz channel steps</source>
        <translation>%1 MHz 不在 5 kHz 和 6.25 kHz 信道步进上</translation>
    </message>
    <message>
        <source>%1 is no tone of the list</source>
        <translation>%1 不是列表中的亚音</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>……另有 %1 项</translation>
    </message>
    <message>
        <source>Channel %1, %2: %3</source>
        <translation>信道 %1，%2：%3</translation>
    </message>
    <message>
        <source>%1 is below the band: set to the band edge %2</source>
        <translation>%1 低于频段：已设为频段边界 %2</translation>
    </message>
    <message>
        <source>%1 is above the band: set to the band edge %2</source>
        <translation>%1 高于频段：已设为频段边界 %2</translation>
    </message>
    <message>
        <source>%1 moved to %2, the channel step below</source>
        <translation>%1 已移至 %2（下方最近的信道步进）</translation>
    </message>
    <message>
        <source>outside the band %1 MHz</source>
        <translation>超出频段 %1 MHz</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) outside the band %1 MHz, marked in the grid: %2</source>
        <translation>
            <numerusform>%n 个信道超出频段 %1 MHz，已在表格中标出：%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rp16::ChannelPrintCommands</name>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print the channel table</source>
        <translation>打印信道表</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>导出为 PDF(&amp;E)...</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Channel plan:</source>
        <translation>信道方案：</translation>
    </message>
    <message>
        <source>Band (MHz):</source>
        <translation>频段 (MHz)：</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>无法启动打印机。</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>打印预览：%1</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>信道表</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Print a second page with the function settings, the DTMF code and the digit code</source>
        <translation>另打印一页，列出功能设置、DTMF 码和数字码</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>Print Function Se&amp;ttings</source>
        <translation>打印功能设置(&amp;T)</translation>
    </message>
</context>
<context>
    <name>rp16::ChannelTableModel</name>
    <message>
        <source>%1 of channel %2</source>
        <translation>信道 %2 的%1</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>信道 %1，%2</translation>
    </message>
    <message>
        <source>Channel %1, %2: empty</source>
        <translation>信道 %1，%2：空</translation>
    </message>
    <message>
        <source>Channel %1, %2: %3</source>
        <translation>信道 %1，%2：%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>rp16::ChannelView</name>
    <message>
        <source>Channel &amp;plan:</source>
        <translation>信道方案(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Band (MHz):</source>
        <translation>频段 (MHz)(&amp;B)：</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>信道方案 %1</translation>
    </message>
    <message>
        <source>Band %1 MHz</source>
        <translation>频段 %1 MHz</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>信道</translation>
    </message>
</context>
<context>
    <name>rp16::PresetCommands</name>
    <message>
        <source>Load P&amp;reset Image</source>
        <translation>载入预设(&amp;R)</translation>
    </message>
    <message>
        <source>Load the preset image of the selected channel plan</source>
        <translation>载入所选信道方案的预设映像</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Preset missing</source>
        <translation>预设缺失</translation>
    </message>
    <message>
        <source>Preset unreadable</source>
        <translation>预设无法读取</translation>
    </message>
    <message>
        <source>Load preset %1</source>
        <translation>载入预设 %1</translation>
    </message>
</context>
</TS>
