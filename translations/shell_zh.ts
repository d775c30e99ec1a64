<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>languages</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Licence GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation>许可证 GPLv3+：GNU 通用公共许可证第 3 版或更新版本 &lt;https://gnu.org/licenses/gpl.html&gt;。</translation>
    </message>
    <message>
        <source>rp16 cannot read its settings file. %1

rp16 starts in English with no port chosen, and leaves the settings file as it is.</source>
        <translation>rp16 无法读取其设置文件。%1

rp16 将以英文启动，不选择端口，并保持设置文件不变。</translation>
    </message>
</context>
<context>
    <name>rp16::AboutDialog</name>
    <message>
        <source>About rp16</source>
        <translation>关于 rp16</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Programs a two-way radio with 16 memory channels: read, edit, save and write its 1024-byte memory image.</source>
        <translation>为 16 信道对讲机编程：读取、编辑、保存并写入其 1024 字节的存储器映像。</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).
This program is free software: you can redistribute it and/or modify it under the terms of that licence. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>许可证：GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）。
本程序是自由软件：您可以依照该许可证的条款重新发布和/或修改它。本程序不提供任何担保。</translation>
    </message>
</context>
<context>
    <name>rp16::Application</name>
    <message>
        <source>Programs a two-way radio with 16 memory channels.</source>
        <translation>为 16 信道对讲机编程。</translation>
    </message>
    <message>
        <source>Use &lt;file&gt; as the settings file (language and port).</source>
        <translation>使用 &lt;文件&gt; 作为设置文件（语言和端口）。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>image</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>A radio image file to open.</source>
        <translation>要打开的电台映像文件。</translation>
    </message>
    <message>
        <source>[image]</source>
        <translation>[映像]</translation>
    </message>
    <message>
        <source>Name one image file at most.</source>
        <translation>最多只能指定一个映像文件。</translation>
    </message>
    <message>
        <source>Try &quot;rp16 --help&quot;.</source>
        <translation>请运行“rp16 --help”。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>显示本帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>显示版本并退出。</translation>
    </message>
</context>
<context>
    <name>rp16::DocumentRecovery</name>
    <message>
        <source>Restore unsaved changes</source>
        <translation>恢复未保存的更改</translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to a new image were saved. Restore them?</source>
        <translation>rp16 在 %1 之后结束，对新映像的更改尚未保存。要恢复这些更改吗？</translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to %2 were saved. That file is no longer there; restore the changes as a new image?</source>
        <translation>rp16 在 %1 之后结束，对 %2 的更改尚未保存。该文件已不存在；要将这些更改恢复为新映像吗？</translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to %2 were saved. Restore them?</source>
        <translation>rp16 在 %1 之后结束，对 %2 的更改尚未保存。要恢复这些更改吗？</translation>
    </message>
</context>
<context>
    <name>rp16::HelpCommands</name>
    <message>
        <source>&amp;User Guide</source>
        <translation>用户指南(&amp;U)</translation>
    </message>
    <message>
        <source>Read the User Guide in the web browser</source>
        <translation>在网页浏览器中阅读用户指南</translation>
    </message>
    <message>
        <source>Open &amp;Backups Folder</source>
        <translation>打开备份文件夹(&amp;B)</translation>
    </message>
    <message>
        <source>Show the folder of the radio images kept before each write and after each read</source>
        <translation>显示每次写入前和每次读取后保存的电台映像所在的文件夹</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>打开日志文件夹(&amp;L)</translation>
    </message>
    <message>
        <source>Show the folder of the protocol logs</source>
        <translation>显示协议日志所在的文件夹</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The User Guide is not installed with this copy of rp16 (it is looked for in %1). It is the README of rp16&apos;s sources, as a web page.</source>
        <translation>此 rp16 未安装用户指南（查找位置：%1）。用户指南就是 rp16 源代码中的 README，以网页形式呈现。</translation>
    </message>
    <message>
        <source>No program is set up on this computer to show %1. Open it in your file manager or web browser yourself.</source>
        <translation>此计算机上没有设置可显示 %1 的程序。请自行在文件管理器或网页浏览器中打开。</translation>
    </message>
</context>
<context>
    <name>rp16::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>程序语言(&amp;L)：</translation>
    </message>
    <message>
        <source>rp16 starts again in the language you choose.</source>
        <translation>rp16 将以所选语言重新启动。</translation>
    </message>
</context>
<context>
    <name>rp16::MainFrame</name>
    <message>
        <source>Radio images (*.%1)</source>
        <translation>电台映像 (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Open radio image</source>
        <translation>打开电台映像</translation>
    </message>
    <message>
        <source>Save radio image</source>
        <translation>保存电台映像</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>新建映像</translation>
    </message>
    <message>
        <source>Start a new image with the default settings</source>
        <translation>以默认设置新建映像</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>打开映像</translation>
    </message>
    <message>
        <source>Open a radio image file</source>
        <translation>打开电台映像文件</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>保存映像</translation>
    </message>
    <message>
        <source>Save the image to its file</source>
        <translation>将映像保存到其文件</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save the image to a new file</source>
        <translation>将映像保存到新文件</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>&amp;Choose language...</source>
        <translation>选择语言(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose the language of the program; it starts again</source>
        <translation>选择程序语言；程序将重新启动</translation>
    </message>
    <message>
        <source>&amp;About rp16...</source>
        <translation>关于 rp16(&amp;A)...</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and licence</source>
        <translation>显示程序的版本和许可证</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>电台(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>有未保存的更改</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>无更改</translation>
    </message>
    <message>
        <source>No port chosen</source>
        <translation>未选择端口</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>端口：%1</translation>
    </message>
    <message>
        <source>Open this image</source>
        <translation>打开此映像</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>rp16 could not be started again. The new language takes effect the next time you start rp16.</source>
        <translation>无法重新启动 rp16。新语言将在下次启动 rp16 时生效。</translation>
    </message>
    <message>
        <source>The language cannot be stored in the settings file %1, so rp16 keeps running in the current language.</source>
        <translation>无法将语言保存到设置文件 %1，因此 rp16 将继续使用当前语言运行。</translation>
    </message>
    <message>
        <source>Choose the radio&apos;s port in the Radio menu, then Test Connection</source>
        <translation>请在“电台”菜单中选择电台的端口，然后选择“测试连接”</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>更多工具</translation>
    </message>
</context>
<context>
    <name>rp16::MessageBoxReporter</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>%1 was changed on disk since rp16 opened or last saved it, perhaps by another copy of rp16. Saving replaces those changes.

Save the image to another file instead?</source>
        <translation>自 rp16 打开或上次保存 %1 以来，该文件已在磁盘上被更改（可能是另一个 rp16 副本所为）。保存将覆盖这些更改。

改为将映像保存到另一个文件吗？</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the 1024 bytes of a radio image. Saving replaces all of it with the image.

Save the image to another file instead?</source>
        <translation>%1 有 %2 字节，不是电台映像的 1024 字节。保存会用映像替换其全部内容。

改为将映像保存到另一个文件吗？</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>丢弃(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>稍后(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
</context>
<context>
    <name>rp16::PortMenu</name>
    <message>
        <source>present</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Use this serial port for the radio</source>
        <translation>使用此串口连接电台</translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation>其他端口(&amp;O)...</translation>
    </message>
    <message>
        <source>Type the name of any serial port</source>
        <translation>输入任意串口的名称</translation>
    </message>
    <message>
        <source>stable name of %1</source>
        <translation>%1 的固定名称</translation>
    </message>
    <message>
        <source>Use the name that stays with this cable when it is plugged in again</source>
        <translation>使用此数据线重新插入后仍保持不变的名称</translation>
    </message>
    <message>
        <source>Other port</source>
        <translation>其他端口</translation>
    </message>
    <message>
        <source>Name of the serial port, for example %1:</source>
        <translation>串口名称，例如 %1：</translation>
    </message>
</context>
<context>
    <name>rp16::ProtocolLogCommand</name>
    <message>
        <source>Keep a &amp;Protocol Log</source>
        <translation>记录协议日志(&amp;P)</translation>
    </message>
    <message>
        <source>Write every byte of each transfer into a file of its own in %1</source>
        <translation>将每次传输的每个字节写入 %1 中单独的文件</translation>
    </message>
</context>
</TS>
