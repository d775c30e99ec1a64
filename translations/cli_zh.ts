<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>cli</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a value of --lang and its language, in a message</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of --lang in a message</comment>
        <translation>、</translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last value of --lang in a message</comment>
        <translation>或 </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a value of --lang and its language, in the help</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of --lang in the help</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the language codes</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>rp16-cli works on radio image files (the 1024 bytes of the radio&apos;s memory).

Usage: rp16-cli COMMAND [ARGUMENTS] [--lang N]
       rp16-cli COMMAND --help

Commands:</source>
        <translation>rp16-cli 用于处理电台映像文件（电台存储器的 1024 字节）。

用法：rp16-cli 命令 [参数] [--lang N]
      rp16-cli 命令 --help

命令：</translation>
    </message>
    <message>
        <source>one tab-separated line per difference, English unless --lang:
channel&lt;TAB&gt;CHANNEL&lt;TAB&gt;COLUMN&lt;TAB&gt;A&lt;TAB&gt;B,
first-selector&lt;TAB&gt;A&lt;TAB&gt;B, band&lt;TAB&gt;A&lt;TAB&gt;B,
option&lt;TAB&gt;ID&lt;TAB&gt;A&lt;TAB&gt;B, dtmf&lt;TAB&gt;A&lt;TAB&gt;B, digits&lt;TAB&gt;A&lt;TAB&gt;B,
byte&lt;TAB&gt;OFFSET&lt;TAB&gt;A&lt;TAB&gt;B</source>
        <translation>每个差异一行，以制表符分隔，除非指定 --lang 否则为英文：
channel&lt;TAB&gt;信道&lt;TAB&gt;列&lt;TAB&gt;A&lt;TAB&gt;B、first-selector&lt;TAB&gt;A&lt;TAB&gt;B、
band&lt;TAB&gt;A&lt;TAB&gt;B、option&lt;TAB&gt;编号&lt;TAB&gt;A&lt;TAB&gt;B、dtmf&lt;TAB&gt;A&lt;TAB&gt;B、
digits&lt;TAB&gt;A&lt;TAB&gt;B、byte&lt;TAB&gt;地址&lt;TAB&gt;A&lt;TAB&gt;B</translation>
    </message>
    <message>
        <source>A B</source>
        <translation>A B</translation>
    </message>
    <message>
        <source>list every difference between two images</source>
        <translation>列出两个映像之间的所有差异</translation>
    </message>
    <message>
        <source>Lists every difference between the images A and B (one of them may be &quot;-&quot;,
standard input): channel cells, the channel plan and band selectors, the
twenty function options, the DTMF and digit codes, and every other byte
that differs where no text does (its offset and both values in hex).
Prints nothing when they are the same.</source>
        <translation>列出映像 A 和 B 之间的所有差异（其中一个可以是“-”，即标准输入）：
信道单元格、信道方案和频段选择、二十个功能选项、DTMF 码和数字码，
以及文本相同但字节不同的其他字节（地址和两个十六进制值）。
两者相同时不输出任何内容。</translation>
    </message>
    <message>
        <source>IMAGE CSV</source>
        <translation>映像 CSV</translation>
    </message>
    <message>
        <source>write the channel table of IMAGE as a CSV file</source>
        <translation>将映像的信道表写成 CSV 文件</translation>
    </message>
    <message>
        <source>Writes the channel table of IMAGE (&quot;-&quot;: standard input) to CSV (&quot;-&quot;:
standard output): RFC 4180, UTF-8, CRLF line ends. The first row holds the
captions Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,
Option C; then one row per channel 1 to 16 with its number and its seven
texts as the grid shows them (an empty channel: its number and seven empty
fields). Captions and texts are English, whatever the locale, unless --lang
is given. &quot;rp16-cli import&quot; reads the file back.

Examples:
  rp16-cli export radio.rp16 channels.csv
  rp16-cli export radio.rp16 - | column -s, -t</source>
        <translation>将映像（“-”表示标准输入）的信道表写入 CSV（“-”表示标准输出）：
RFC 4180、UTF-8、CRLF 行尾。第一行为标题 Channel,Frequency 1,Frequency 2,
Tone 1,Tone 2,Option A,Option B,Option C；然后每个信道 1 到 16 一行，
包含信道号和表格中显示的七个文本（空信道：信道号和七个空字段）。
除非指定 --lang，标题和文本总是英文，与区域设置无关。
“rp16-cli import”可将文件读回。

示例：
  rp16-cli export radio.rp16 channels.csv
  rp16-cli export radio.rp16 - --lang zh</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>language of texts and messages: %1
(also %2); without it, the language of the locale</source>
        <translation>文本和消息的语言：%1（也可用 %2）；
不指定时使用系统区域设置的语言</translation>
    </message>
    <message>
        <source>this help, or with a command, help on that command</source>
        <translation>显示本帮助；与命令一起使用时显示该命令的帮助</translation>
    </message>
    <message>
        <source>the version of rp16-cli</source>
        <translation>显示 rp16-cli 的版本</translation>
    </message>
    <message>
        <source>take a channel table from a CSV file into IMAGE</source>
        <translation>将 CSV 文件中的信道表导入映像</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 a file or the radio failed, 2 a wrong command line.</source>
        <translation>退出状态：0 成功，1 文件或电台操作失败，2 命令行有误。</translation>
    </message>
    <message>
        <source>replace FILE if it exists (without it, an existing FILE is kept
and the command fails)</source>
        <translation>文件已存在时替换它（不加此选项时保留已有文件，命令失败）</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>write the image of a new document to FILE</source>
        <translation>将新文档的映像写入文件</translation>
    </message>
    <message>
        <source>Writes FILE as saving a new, unedited document would: the default image
with 16 empty channels and both selectors on their first entry.</source>
        <translation>按保存一个未编辑的新文档的方式写入文件：默认映像，16 个空信道，
两个选择框都在第一项。</translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; is standard output, never a terminal: the image is binary.

Examples:
  rp16-cli new radio.rp16
  rp16-cli new - | rp16-cli show -</source>
        <translation>文件为“-”时写到标准输出，但绝不写到终端：映像是二进制数据。

文件为“-”时写到标准输出，但绝不写到终端：映像是二进制数据。

示例：
  rp16-cli new radio.rp16
  rp16-cli new - | rp16-cli show -
  rp16-cli new - | rp16-cli show -</translation>
    </message>
    <message>
        <source>one line per port, the six fields separated by tabs (an empty
field for what a port does not have), without a header</source>
        <translation>每个端口一行，六个字段用制表符分隔（端口没有的项为空字段），
不输出表头</translation>
    </message>
    <message>
        <source>list the serial ports present, with the cable each belongs to</source>
        <translation>列出现有的串口及其所属的数据线</translation>
    </message>
    <message>
        <source>Lists the serial ports the system has now: the port, the product&apos;s
description, its manufacturer, the USB vendor and product id, the serial
number and the stable name under /dev/serial/by-id. That name stays with
the cable when it is plugged in again, or into another USB socket, and
works as PORT like any other.</source>
        <translation>列出系统当前的串口：端口、产品描述、制造商、USB 厂商和产品 ID、序列号以及
/dev/serial/by-id 下的固定名称。数据线重新插入或插到其他 USB 插口时，这个
名称保持不变，也可以像其他名称一样用作端口。</translation>
    </message>
    <message>
        <source>also write a FILE longer than 1024 bytes (it becomes the
1024-byte image; without --force such a FILE is kept)</source>
        <translation>文件超过 1024 字节时也写入（它变成 1024 字节的映像；不加此选项时保留该文件）</translation>
    </message>
    <message>
        <source>FILE CHANNEL COLUMN TEXT</source>
        <translation>文件 信道 列 文本</translation>
    </message>
    <message>
        <source>set one cell of the channel table in FILE</source>
        <translation>设置文件中信道表的一个单元格</translation>
    </message>
    <message>
        <source>Takes TEXT into the cell of CHANNEL (1-16) and COLUMN (1-7) exactly as
typing it into that cell and pressing Enter would, with the band of the
image&apos;s band selector, stores the table into FILE and prints the channel.

Columns: 1 %1, 2 %2 (MHz, e.g. 446.00625), 3 %3,
4 %4 (Off, a CTCSS tone such as 88.5, or a DCS code such as D023N or
D023I), 5 %5, 6 %6, 7 %7 (Off or On).

A frequency outside the band is moved to the band edge, one off the 5 kHz
and 6.25 kHz steps down to the nearer step. A new channel (column 1 of an
empty channel) gets the same second frequency, tones Off and the default
options. An empty TEXT or 0 in column 1 deletes the channel. Other columns
of an empty channel are refused: set column 1 first.</source>
        <translation>将文本写入信道（1-16）和列（1-7）所指的单元格，效果与在该单元格中输入文本
并按回车完全相同（使用映像频段选择中的频段），然后将信道表存入文件并输出该信道。

列：1 %1，2 %2（MHz，例如 446.00625），3 %3，4 %4
（关闭、CTCSS 亚音如 88.5，或 DCS 码如 D023N、D023I），
5 %5，6 %6，7 %7（关 或 开）。

频段外的频率移到频段边缘，不在 5 kHz 和 6.25 kHz 步进上的频率向下移到较近的步进。
新信道（空信道的第 1 列）的第二频率与第一频率相同，亚音为关闭，选项为默认值。
在第 1 列中写入空文本或 0 会删除该信道。空信道的其他列会被拒绝：请先设置第 1 列。</translation>
    </message>
    <message>
        <source>Examples:
  rp16-cli set radio.rp16 1 1 446.00625
  rp16-cli set radio.rp16 1 3 88.5
  rp16-cli set radio.rp16 1 7 Off
  rp16-cli set radio.rp16 1 1 &quot;&quot;</source>
        <translation>示例：
  rp16-cli set radio.rp16 1 1 446.00625
  rp16-cli set radio.rp16 1 3 88.5
  rp16-cli set radio.rp16 1 7 关
  rp16-cli set radio.rp16 1 1 &quot;&quot;</translation>
    </message>
    <message>
        <source>one line per channel: the channel number and the seven cell texts,
separated by tabs (an empty cell is an empty field); then
&quot;first-selector&lt;TAB&gt;INDEX&quot; and &quot;band&lt;TAB&gt;INDEX&lt;TAB&gt;TEXT&quot;. The
texts are English, whatever the locale, unless --lang is given.</source>
        <translation>每个信道一行：信道号和七个单元格文本，以制表符分隔
（空单元格为空字段）；然后是“first-selector&lt;TAB&gt;序号”
和“band&lt;TAB&gt;序号&lt;TAB&gt;文本”。除非指定 --lang，文本总是英文，
与区域设置无关。</translation>
    </message>
    <message>
        <source>print the channel table, the selectors and the settings of FILE</source>
        <translation>显示文件的信道表、选择框和设置</translation>
    </message>
    <message>
        <source>Prints the 16 channels of FILE (&quot;-&quot;: standard input) as the channel grid
shows them (captions in the chosen language), then the preset and the band
selector.</source>
        <translation>按信道表格的显示方式输出文件（“-”表示标准输入）的 16 个信道
（标题使用所选语言），然后输出预设和频段选择。</translation>
    </message>
    <message>
        <source>write every byte both ways into FILE</source>
        <translation>将双向的每个字节写入文件</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>check that the radio answers on PORT, without reading or writing</source>
        <translation>检查电台是否在端口上应答，不读也不写</translation>
    </message>
    <message>
        <source>Sends the radio the programming request and the inquiry, the first two
steps of every read and write, and stops there, as a failed transfer does:
nothing is read or written. Prints &quot;The radio answered.&quot; and exits with 0,
or says what went wrong (no such port, in use and by whom, no permission,
no answer and what to check) and exits with 1.</source>
        <translation>向电台发送编程请求和查询（每次读取和写入的前两步），然后像传输失败时
一样停止：不读也不写。成功时输出“电台已应答。”并以 0 退出；否则说明
出了什么问题（端口不存在、被谁占用、没有权限、没有应答以及应检查什么），
并以 1 退出。</translation>
    </message>
    <message>
        <source>PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is
looked for under /dev. rp16-cli ports lists the ports present.

Example:
  rp16-cli test ttyUSB0</source>
        <translation>端口是 /dev/ttyUSB0 这样的设备；只写 ttyUSB0 这样的名称时在 /dev 下查找。
rp16-cli ports 列出现有的端口。

示例：
  rp16-cli test ttyUSB0</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>PORT FILE</source>
        <translation>端口 文件</translation>
    </message>
    <message>
        <source>read the radio&apos;s memory over PORT into the image file FILE</source>
        <translation>通过端口读取电台的存储内容，保存为映像文件</translation>
    </message>
    <message>
        <source>Reads all 1024 bytes of the radio&apos;s memory over the serial port PORT and
writes them to FILE. FILE is written only when every block has arrived; a
failed read leaves it as it was. Progress is shown on stderr.

A copy is kept in the backup folder as YYYYMMDD-HHMMSS-PORT-read.rp16 and
named on stdout (&quot;Backup: PATH&quot;). The folder is --backup-dir DIR when given,
else RP16_BACKUP_DIR, else ~/.local/share/rp16/backups ($XDG_DATA_HOME).
--no-backup keeps no copy. --trace LOG writes every byte both ways into LOG.

PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is
looked for under /dev. The port printed by rp16-sim works as well.

Example:
  rp16-cli read ttyUSB0 radio.img</source>
        <translation>通过串口读取电台存储器的全部 1024 字节并写入文件。只有在所有数据块都
收到之后才写入文件；读取失败时文件保持不变。进度显示在 stderr 上。

读取的内容另存一份到备份文件夹，名为 YYYYMMDD-HHMMSS-端口-read.rp16，
并在 stdout 上给出（“备份：路径”）。备份文件夹为 --backup-dir 文件夹（如已给出），
否则为 RP16_BACKUP_DIR，否则为 ~/.local/share/rp16/backups（$XDG_DATA_HOME）。
--no-backup 不保存副本。--trace 日志 将双向的每个字节写入日志文件。

端口是 /dev/ttyUSB0 这样的设备；只写 ttyUSB0 这样的名称时在 /dev 下查找。
rp16-sim 输出的端口也可以使用。

示例：
  rp16-cli read ttyUSB0 radio.img</translation>
    </message>
    <message>
        <source>leave out stage 1</source>
        <translation>省略第 1 步</translation>
    </message>
    <message>
        <source>leave out stage 3</source>
        <translation>省略第 3 步</translation>
    </message>
    <message>
        <source>the backup folder (before RP16_BACKUP_DIR);
by default ~/.local/share/rp16/backups ($XDG_DATA_HOME)</source>
        <translation>备份文件夹（优先于 RP16_BACKUP_DIR）；
默认为 ~/.local/share/rp16/backups（$XDG_DATA_HOME）</translation>
    </message>
    <message>
        <source>write a row of radios on one cable: after each radio,
switch it off or unplug it and connect the next one;
it is written as soon as it answers. Ctrl+C ends with
a summary.</source>
        <translation>用一根数据线依次写入多台电台：每台完成后将其关机或
拔下，再连接下一台；下一台一应答就开始写入。
按 Ctrl+C 结束并显示汇总。</translation>
    </message>
    <message>
        <source>write every byte both ways into LOG</source>
        <translation>将双向的每个字节写入日志文件</translation>
    </message>
    <message>
        <source>write the image FILE to the radio over PORT, backed up and checked</source>
        <translation>通过端口将映像文件写入电台，先备份，后校验</translation>
    </message>
    <message>
        <source>--lang needs a value: %1</source>
        <translation>--lang 需要一个值：%1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: use %2</source>
        <translation>未知语言“%1”：请使用 %2</translation>
    </message>
    <message>
        <source>rp16-cli: unknown command &quot;%1&quot;. Try &quot;rp16-cli --help&quot;.</source>
        <translation>rp16-cli：未知命令“%1”。请运行“rp16-cli --help”。</translation>
    </message>
    <message>
        <source>rp16-cli: no command given. Try &quot;rp16-cli --help&quot;.</source>
        <translation>rp16-cli：未指定命令。请运行“rp16-cli --help”。</translation>
    </message>
    <message>
        <source>a JSON array instead (empty for equal images), one object per
difference: &quot;kind&quot; (channel, first_selector, band, option, dtmf,
digits, byte), &quot;a&quot; and &quot;b&quot; (the two texts, bytes in hex), and
&quot;channel&quot; with &quot;column&quot; (&quot;tone_1&quot; …), &quot;id&quot; or &quot;offset&quot; for
the kinds that have them; English unless --lang is given</source>
        <translation>改为输出一个 JSON 数组（两个映像相同时为空），每个差异一个对象：
“kind”（channel、first_selector、band、option、dtmf、digits、byte），
“a”和“b”（两个文本，字节为十六进制），以及相应类型才有的
“channel”与“column”（“tone_1”…）、“id”或“offset”；
除非指定 --lang，文本为英文</translation>
    </message>
    <message>
        <source>Exit status: 0 the images are the same, 1 they differ, 2 trouble (a file
cannot be read, a wrong command line), as diff has it.

Examples:
  rp16-cli diff radio.rp16 plan.rp16
  rp16-cli diff radio.rp16 - --tsv &lt; plan.rp16
  rp16-cli diff radio.rp16 plan.rp16 --json</source>
        <translation>退出状态：0 映像相同，1 有差异，2 出现问题（文件无法读取、命令行有误），
与 diff 相同。

示例：
  rp16-cli diff radio.rp16 plan.rp16
  rp16-cli diff old.rp16 new.rp16 --tsv
  rp16-cli diff radio.rp16 plan.rp16 --json</translation>
    </message>
    <message>
        <source>--json and --tsv are two forms of one output: give one</source>
        <translation>--json 和 --tsv 是同一输出的两种形式：只能指定其一</translation>
    </message>
    <message>
        <source>a JSON array instead (empty when there is none), one object per
port: &quot;port&quot;, &quot;description&quot;, &quot;manufacturer&quot;, &quot;usb_id&quot;,
&quot;serial_number&quot;, &quot;stable_name&quot; (the empty text for what a port
does not have)</source>
        <translation>改为输出一个 JSON 数组（没有端口时为空），每个端口一个对象：
“port”、“description”、“manufacturer”、“usb_id”、
“serial_number”、“stable_name”（端口没有的项为空文本）</translation>
    </message>
    <message>
        <source>Examples:
  rp16-cli ports
  rp16-cli ports --json</source>
        <translation>示例：
  rp16-cli ports
  rp16-cli ports --json</translation>
    </message>
    <message>
        <source>one JSON document instead: &quot;channels&quot; (16 objects, each with
&quot;channel&quot; and the seven cells &quot;frequency_1&quot;, &quot;frequency_2&quot;,
&quot;tone_1&quot;, &quot;tone_2&quot;, &quot;option_a&quot;, &quot;option_b&quot;, &quot;option_c&quot;),
&quot;first_selector&quot; and &quot;band&quot; ({&quot;index&quot;, &quot;text&quot;}), &quot;options&quot;
({&quot;id&quot;, &quot;entry&quot;, &quot;text&quot;}), &quot;dtmf&quot; and &quot;digits&quot;; every text as
the table shows it, English unless --lang is given.</source>
        <translation>改为输出一个 JSON 文档：“channels”（16 个对象，每个包含“channel”
和七个单元格“frequency_1”、“frequency_2”、“tone_1”、“tone_2”、
“option_a”、“option_b”、“option_c”），“first_selector”和“band”
（{“index”, “text”}），“options”（{“id”, “entry”, “text”}），
“dtmf”和“digits”；每个文本与表格显示的相同，
除非指定 --lang，否则为英文。</translation>
    </message>
    <message>
        <source>The text and the --tsv forms end with one line per function option,
&quot;option&lt;TAB&gt;ID&lt;TAB&gt;ENTRY&lt;TAB&gt;TEXT&quot; (ENTRY -1 where the stored value
selects no entry), then &quot;dtmf&lt;TAB&gt;CODE&quot; and &quot;digits&lt;TAB&gt;CODE&quot;.

Examples:
  rp16-cli show radio.rp16
  rp16-cli show radio.rp16 --tsv --lang 0
  rp16-cli show radio.rp16 --json</source>
        <translation>文本形式和 --tsv 形式最后都是每个功能选项一行：
“option&lt;TAB&gt;编号&lt;TAB&gt;条目&lt;TAB&gt;文本”（存储值不对应任何条目时条目为 -1），
然后是“dtmf&lt;TAB&gt;代码”和“digits&lt;TAB&gt;代码”。

示例：
  rp16-cli show radio.rp16
  rp16-cli show radio.rp16 --tsv --lang 0
  rp16-cli show radio.rp16 --json</translation>
    </message>
    <message>
        <source>standard output is a terminal, and the image is 1024 bytes of binary: send it into a file or a pipe (&quot;&gt; radio.rp16&quot;, &quot;| rp16-cli show -&quot;)</source>
        <translation>标准输出是终端，而映像是 1024 字节的二进制数据：请重定向到文件或管道（“&gt; radio.rp16”、“| rp16-cli show -”）</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;-&quot; here: it names a file or folder of its own, not standard input or output</source>
        <translation>%1 在此不能为“-”：它指定的是单独的文件或文件夹，而不是标准输入或输出</translation>
    </message>
    <message>
        <source>The radio&apos;s memory went to standard output.</source>
        <translation>电台的存储内容已写到标准输出。</translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; is standard output, never a terminal (the image is binary); the
backup&apos;s name then goes to stderr with the other messages:
  rp16-cli read ttyUSB0 - | rp16-cli show -</source>
        <translation>文件为“-”时写到标准输出，但绝不写到终端（映像是二进制数据）；
此时备份文件名与其他消息一起显示在 stderr 上：
  rp16-cli read ttyUSB0 - | rp16-cli show -</translation>
    </message>
    <message>
        <source>The write goes on to its end, so that the radio is not left half written; then rp16-cli stops. Ctrl+C again stops it now, half written.</source>
        <translation>写入将继续到结束，以免电台只写入一部分；之后 rp16-cli 停止。再按一次 Ctrl+C 立即停止，电台将只写入一部分。</translation>
    </message>
    <message>
        <source>%1 exists and stays as it is; the protocol log is in %2.</source>
        <translation>%1 已存在，保持不变；协议日志写入 %2。</translation>
    </message>
    <message>
        <source>the protocol log %1 is incomplete: %2</source>
        <translation>协议日志 %1 不完整：%2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>缺少参数</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>参数过多</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Try &quot;rp16-cli %1 --help&quot; for more information.</source>
        <translation>运行“rp16-cli %1 --help”查看更多信息。</translation>
    </message>
    <message>
        <source>only one of A and B can be &quot;-&quot; (standard input)</source>
        <translation>A 和 B 中只能有一个是“-”（标准输入）</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>（标准输入）</translation>
    </message>
    <message>
        <source>IMAGE is changed in place, so it must be a file, not &quot;-&quot;</source>
        <translation>映像将被直接修改，因此必须是文件，而不是“-”</translation>
    </message>
    <message>
        <source>%1 was not imported; %2 is unchanged:</source>
        <translation>%1 未导入；%2 保持不变：</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation>%1 已存在；加上 --force 可替换它。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation>USB ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>固定名称</translation>
    </message>
    <message>
        <source>Reading from the radio</source>
        <translation>正在从电台读取</translation>
    </message>
    <message>
        <source>Writing to the radio</source>
        <translation>正在写入电台</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <source>Radio %1 done. Connect the next radio and switch it on (Ctrl+C ends).</source>
        <translation>第 %1 台电台已完成。请连接下一台电台并开机（按 Ctrl+C 结束）。</translation>
    </message>
    <message>
        <source>Radio %1 failed: %2
Switch it off and on to try it again, or connect the next radio and switch it on (Ctrl+C ends).</source>
        <translation>第 %1 台电台失败：%2
将其关机后重新开机可再试一次，或连接下一台电台并开机（按 Ctrl+C 结束）。</translation>
    </message>
    <message>
        <source>No radio answers on %1. Connect a radio and switch it on (Ctrl+C ends).</source>
        <translation>%1 上没有电台应答。请连接一台电台并开机（按 Ctrl+C 结束）。</translation>
    </message>
    <message>
        <source>%1 written, %2 failed.</source>
        <translation>已写入 %1 台，失败 %2 台。</translation>
    </message>
    <message>
        <source>Radio %1: %2</source>
        <translation>第 %1 台电台：%2</translation>
    </message>
    <message>
        <source>Verified.</source>
        <translation>已校验。</translation>
    </message>
    <message>
        <source>CHANNEL must be a number from 1 to 16, not &quot;%1&quot;</source>
        <translation>信道必须是 1 到 16 之间的数字，而不是“%1”</translation>
    </message>
    <message>
        <source>COLUMN must be a number from 1 to 7, not &quot;%1&quot; (%2)</source>
        <translation>列必须是 1 到 7 之间的数字，而不是“%1”（%2）</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the 1024 bytes of a radio image; set would cut it to 1024. Add --force to do so.</source>
        <translation>%1 有 %2 字节，不是电台映像的 1024 字节；set 会把它截成 1024 字节。加上 --force 才会这样做。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone of the list. Valid tones:
  %2 (no tone)
  CTCSS tones in Hz:
    %3
  DCS codes, written D, the code and N or I (e.g. D023N, D754I):
    %4</source>
        <translation>“%1”不在亚音列表中。有效的亚音：
  %2（无亚音）
  CTCSS 亚音（Hz）：
    %3
  DCS 码，写作 D、码值和 N 或 I（例如 D023N、D754I）：
    %4</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预设：</translation>
    </message>
    <message>
        <source>Band (MHz):</source>
        <translation>频段 (MHz)：</translation>
    </message>
    <message>
        <source>the protocol log %1 cannot be created: %2</source>
        <translation>无法创建协议日志 %1：%2</translation>
    </message>
    <message>
        <source>The radio&apos;s memory is in %1.</source>
        <translation>电台的存储内容已保存到 %1。</translation>
    </message>
    <message>
        <source>%1 is in the radio.</source>
        <translation>%1 已写入电台。</translation>
    </message>
    <message>
        <source>Written all the same, and kept: %1.</source>
        <translation>仍已写入并保留：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between file names</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>The image on standard input</source>
        <translation>标准输入上的映像</translation>
    </message>
    <message>
        <source>%1 would reach the radio wrongly; nothing has been sent:</source>
        <translation>%1 写入电台后会出错；未发送任何内容：</translation>
    </message>
    <message>
        <source>Correct the image first, or write it as it is with --force.</source>
        <translation>请先修正映像，或用 --force 按原样写入。</translation>
    </message>
    <message>
        <source>write the image even when the check before the write
finds channels that would reach the radio wrongly</source>
        <translation>即使写入前的检查发现写入电台后
会出错的信道，也照样写入映像</translation>
    </message>
    <message>
        <source>Sends the image in FILE, unchanged, to the radio over the serial port PORT:
bytes 0 to 991; the radio keeps its own last two rows (992 to 1023). FILE
must hold a whole image of 1024 bytes; otherwise nothing is sent.

A write runs in three stages, each with its progress on stderr:
  1. Backing up: the radio&apos;s memory is read and saved in the backup folder
     as YYYYMMDD-HHMMSS-PORT-before-write.rp16; &quot;Backup: PATH&quot; on stdout.
  2. Writing: the image goes to the radio.
  3. Verifying: the radio is read again (a radio that restarts after a
     write is given 5 s) and bytes 0 to 991 are compared; &quot;Verified.&quot; on
     stdout. A difference names the first channel and column or setting.
Any failure says which stage failed; after the backup it names the backup
and the command that writes it back, an ordinary write:
  rp16-cli write --force PORT BACKUP

Before the port is opened the image is checked: a frequency outside the
band, a Frequency 2 without a Frequency 1, a frequency off the channel
steps or that is no decimal number, a tone outside the list. Such channels
are listed, nothing is sent and the exit status is 2; --force sends the
image as it is.</source>
        <translation>通过串口将文件中的映像原样发送到电台：第 0 至 991 字节；最后两行
（992 至 1023）保留电台自己的内容。文件必须是完整的 1024 字节映像，
否则不发送任何内容。

写入分三步进行，每一步的进度都显示在 stderr 上：
  1. 备份：读取电台的存储内容，保存到备份文件夹，
     名为 YYYYMMDD-HHMMSS-端口-before-write.rp16；stdout 上显示“备份：路径”。
  2. 写入：将映像写入电台。
  3. 校验：再次读取电台（写入后重启的电台有 5 秒时间），比较第 0 至 991
     字节；stdout 上显示“已校验。”。如有不同，指出第一个不同的信道和列或设置。
任何失败都会说明是哪一步；备份之后的失败会给出备份文件以及写回它的命令
（普通的写入）：
  rp16-cli write --force 端口 备份

打开端口之前先检查映像：频率超出频段、有频率 2 而没有频率 1、频率不在
信道步进上或不是十进制数字、亚音不在列表中。这样的信道会被列出，不发送
任何内容，退出状态为 2；--force 按原样发送映像。</translation>
    </message>
    <message>
        <source>the file replaces the whole table: the channels in use
that it does not name are cleared</source>
        <translation>文件替换整个表格：文件中没有的
已用信道会被清空</translation>
    </message>
    <message>
        <source>Takes the channel rows of CSV (&quot;-&quot;: standard input) into IMAGE, each cell
as typing it into the grid would, and writes IMAGE. The file is what
&quot;rp16-cli export&quot; writes, or what a spreadsheet made of it: UTF-8 text or
GB18030 (GBK, as Chinese spreadsheets save it), comma, semicolon or tab as
separator, quoted fields, a byte order mark, CRLF or LF, blank lines,
captions and texts in English, German or Chinese, numbers such as 462.5625,
0 or 67.

Rows may come in any order and leave channels out; those stay as they are
(with --replace they are cleared, and the summary counts them).
An empty Frequency 1 deletes the channel; an empty or zero Frequency 2 is
stored as 0.00000; an empty tone or option keeps the channel&apos;s. A frequency
off the channel raster moves onto it (the summary counts them); one outside
the image&apos;s band, or a tone or option text outside its list, is an error.

All or nothing: with any error IMAGE stays as it was, and the errors are
listed as LINE:COLUMN: reason (the header is line 1, Channel column 1; at
most 20, then how many more). Exit status 2 for errors in the file, 1 when
a file cannot be read or written.

Examples:
  rp16-cli import radio.rp16 channels.csv
  rp16-cli export radio.rp16 - | sed s/88.5/67.0/ |
    rp16-cli import radio.rp16 -</source>
        <translation>将 CSV（“-”表示标准输入）中的信道行导入映像，每个单元格的处理与在表格中
输入相同，然后写入映像。文件可以是“rp16-cli export”写出的文件，或电子表格
由它生成的文件：UTF-8 或 GB18030（GBK，中文电子表格的保存编码）文本，
逗号、分号或制表符作分隔符，带引号的字段，字节顺序标记，
CRLF 或 LF，空行，英文、德文或中文的标题和文本，以及 462.5625、0 或 67
这样的数字。

各行顺序不限，也可以省略信道；省略的信道保持不变
（使用 --replace 时会被清空，摘要中会统计）。频率 1 为空会删除该信道；
频率 2 为空或为零时存为 0.00000；亚音或选项为空时保留信道原有的值。
不在信道步进上的频率会移到步进上（摘要中会统计）；超出映像频段的频率，
或不在列表中的亚音或选项文本，都是错误。

全部或全不：只要有错误，映像保持不变，错误以 行:列: 原因 的形式列出
（标题为第 1 行，Channel 为第 1 列；最多 20 条，然后说明还有多少）。
文件中有错误时退出状态为 2，文件无法读写时为 1。

示例：
  rp16-cli import radio.rp16 channels.csv
  rp16-cli export radio.rp16 - | sed s/88.5/67.0/ |
    rp16-cli import radio.rp16 -</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>报告：%1</translation>
    </message>
    <message>
        <source>--report and --label go with --repeat</source>
        <translation>--report 和 --label 需与 --repeat 一起使用</translation>
    </message>
    <message>
        <source>--label names the row in its report: give --report FILE too</source>
        <translation>--label 是报告中这一批的标签：请同时给出 --report 文件</translation>
    </message>
    <message>
        <source>with --repeat: keep a report, one CSV line per radio
(time, radio, label, backup, written, verified,
failure); FILE must not exist yet</source>
        <translation>与 --repeat 一起：记录报告，每台电台一行 CSV
（时间、电台、标签、备份、已写入、已校验、失败原因）；
文件必须尚不存在</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>a label for the row, in every line of its report</source>
        <translation>这一批的标签，写在报告的每一行中</translation>
    </message>
    <message>
        <source>PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is
looked for under /dev. The port printed by rp16-sim works as well.
FILE &quot;-&quot; is standard input.

Examples:
  rp16-cli write ttyUSB0 radio.img
  rp16-cli write --repeat ttyUSB0 club.img
  rp16-cli write --repeat --report spring.csv --label Scouts ttyUSB0 club.img
  rp16-cli read ttyUSB0 - | rp16-cli write ttyUSB1 -</source>
        <translation>端口是 /dev/ttyUSB0 这样的设备；只写 ttyUSB0 这样的名称时在 /dev 下查找。
rp16-sim 输出的端口也可以使用。文件为“-”时从标准输入读取。

示例：
  rp16-cli write ttyUSB0 radio.img
  rp16-cli write --repeat ttyUSB0 club.img
  rp16-cli write --repeat --report spring.csv --label 童军 ttyUSB0 club.img
  rp16-cli read ttyUSB0 - | rp16-cli write ttyUSB1 -</translation>
    </message>
    <message>
        <source>For one run, --backup-dir names another one.</source>
        <translation>如只用于本次运行，可用 --backup-dir 指定其他文件夹。</translation>
    </message>
    <message>
        <source>rp16-cli ports lists the ports present.</source>
        <translation>rp16-cli ports 会列出现有端口。</translation>
    </message>
    <message>
        <source>To write it back: rp16-cli write --force %1 %2</source>
        <translation>写回方法：rp16-cli write --force %1 %2</translation>
    </message>
</context>
</TS>
