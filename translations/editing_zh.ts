<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rp16::EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销(&amp;U)：%1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做(&amp;R)：%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Paste tab-separated cells from the current cell on, each as if typed</source>
        <translation>从当前单元格起粘贴以制表符分隔的单元格，每个都如同键入</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Select every cell of the channel table</source>
        <translation>选择信道表的全部单元格</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>插入信道(&amp;I)</translation>
    </message>
    <message>
        <source>Insert an empty channel here; the channels below move down</source>
        <translation>在此插入一个空信道；下面的信道依次下移</translation>
    </message>
    <message>
        <source>&amp;Delete Channel</source>
        <translation>删除信道(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the selected channels; the channels below move up</source>
        <translation>删除所选信道；下面的信道依次上移</translation>
    </message>
    <message>
        <source>The channel trades places with the one above</source>
        <translation>该信道与上一个信道交换位置</translation>
    </message>
    <message>
        <source>The channel trades places with the one below</source>
        <translation>该信道与下一个信道交换位置</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>These cells cannot be copied together. Select one block of cells, or whole channels.</source>
        <translation>这些单元格无法一起复制。请选择一个连续的单元格区域，或整个信道。</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n cell(s)</source>
        <translation>
            <numerusform>剪切 %n 个单元格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n cell(s)</source>
        <translation>
            <numerusform>粘贴 %n 个单元格</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds no cells that the channel table can take.</source>
        <translation>未粘贴任何内容：剪贴板中没有信道表可以接受的单元格。</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) beyond channel 16 or column 7 were left out.</source>
        <translation>
            <numerusform>超出信道 16 或第 7 列的 %n 个单元格已略去。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) could not be taken and were left as they were:</source>
        <translation>
            <numerusform>%n 个单元格无法接受，保持原样：</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Insert Channel</source>
        <translation>插入信道</translation>
    </message>
    <message>
        <source>No channel can be inserted: channel 16 is in use and would fall off the end. Clear or delete a channel first.</source>
        <translation>无法插入信道：信道 16 已被使用，会被挤出表格。请先清空或删除一个信道。</translation>
    </message>
    <message>
        <source>Insert channel %1</source>
        <translation>插入信道 %1</translation>
    </message>
    <message>
        <source>Delete channel %1</source>
        <translation>删除信道 %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n channel(s)</source>
        <translation>
            <numerusform>删除 %n 个信道</numerusform>
        </translation>
    </message>
    <message>
        <source>Move channel %1 up</source>
        <translation>上移信道 %1</translation>
    </message>
    <message>
        <source>Move channel %1 down</source>
        <translation>下移信道 %1</translation>
    </message>
    <message>
        <source>&amp;Move Channel Up</source>
        <translation>上移信道(&amp;M)</translation>
    </message>
    <message>
        <source>Move Channel D&amp;own</source>
        <translation>下移信道(&amp;O)</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text</source>
        <translation>将所选单元格复制为以制表符分隔的文本</translation>
    </message>
    <message>
        <source>Copy the selected cells, then clear them</source>
        <translation>复制所选单元格，然后清除它们</translation>
    </message>
    <message>
        <source>Cl&amp;ear Cells</source>
        <translation>清除单元格(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the selected cells: tones and options to their defaults; a cleared Frequency 1 deletes its channel</source>
        <translation>清除所选单元格：亚音和选项恢复默认；清除频率 1 即删除其信道</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is no channel: write a number from 1 to 16</source>
        <translation>第 %1 行：“%2”不是信道：请写 1 到 16 之间的数字</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>……另有 %n 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pasted frequencies were moved into the band or onto the channel steps; the first: %1</source>
        <translation>
            <numerusform>%n 个粘贴的频率已移入频段或信道步进；第一个：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cell(s)</source>
        <translation>
            <numerusform>清除 %n 个单元格</numerusform>
        </translation>
    </message>
</context>
</TS>
