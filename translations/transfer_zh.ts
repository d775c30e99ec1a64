<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>link</name>
    <message>
        <source>The radio has been read, but its backup was not saved. %1</source>
        <translation>已读取电台，但未能保存其备份。%1</translation>
    </message>
    <message>
        <source>Serial ports present now: %1.</source>
        <translation>当前存在的串口：%1。</translation>
    </message>
    <message>
        <source>No serial port is present now.</source>
        <translation>当前没有任何串口。</translation>
    </message>
    <message>
        <source>A USB cable shows up as /dev/ttyUSB0 or /dev/ttyACM0 (or with a higher number) once it is plugged in.</source>
        <translation>USB 数据线插入后会显示为 /dev/ttyUSB0 或 /dev/ttyACM0（编号也可能更大）。</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1（进程 %2）</translation>
    </message>
    <message>
        <source>It is held by %1.</source>
        <translation>占用它的是 %1。</translation>
    </message>
    <message>
        <source>%1 is running and may be holding it.</source>
        <translation>%1 正在运行，可能占用了它。</translation>
    </message>
    <message>
        <source>Close the program that uses it (a terminal program, another programming tool) and try again.</source>
        <translation>请关闭正在使用它的程序（终端程序或其他编程工具），然后再试一次。</translation>
    </message>
    <message>
        <source>ModemManager probes every new serial port for a modem. Stop it (sudo systemctl stop ModemManager), or install rp16&apos;s udev rule 70-rp16-cables.rules (see the README) so that it leaves programming cables alone; then unplug the cable and plug it in again.</source>
        <translation>ModemManager 会探测每个新串口是否连接了调制解调器。请停止它（sudo systemctl stop ModemManager），或安装 rp16 的 udev 规则 70-rp16-cables.rules（见 README），让它不再占用编程线；然后拔下数据线再重新插入。</translation>
    </message>
    <message>
        <source>brltty, the service for braille displays, takes some USB serial adapters for its own. If you use no braille display, remove it (sudo apt remove brltty); then unplug the cable and plug it in again.</source>
        <translation>brltty（盲文显示器服务）会占用某些 USB 串口适配器。如果您不使用盲文显示器，请将其卸载（sudo apt remove brltty）；然后拔下数据线再重新插入。</translation>
    </message>
    <message>
        <source>Something did answer on %1, but not the way this radio does (it sent %2): probably the wrong port, or a cable for another device.</source>
        <translation>%1 上有设备应答，但应答方式与本电台不同（收到 %2）：可能是端口不对，或者是用于其他设备的数据线。</translation>
    </message>
    <message>
        <source>%1 is also open in %2.</source>
        <translation>%1 同时也被 %2 打开。</translation>
    </message>
    <message>
        <source>The radio answered.</source>
        <translation>电台已应答。</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>电台没有应答。</translation>
    </message>
    <message>
        <source>The radio answered but is not ready for programming. Switch it off and on again and retry.</source>
        <translation>电台已应答，但尚未准备好编程。请将电台关机后重新开机，然后再试一次。</translation>
    </message>
    <message>
        <source>Reading from the radio failed. The data received so far has been discarded; nothing has been changed.</source>
        <translation>从电台读取失败。已收到的数据已被丢弃，没有做任何更改。</translation>
    </message>
    <message>
        <source>Writing to the radio failed. Its memory may now be incomplete; write to the radio again.</source>
        <translation>写入电台失败。电台的存储现在可能不完整，请重新写入电台。</translation>
    </message>
    <message>
        <source>The serial port cannot be opened.</source>
        <translation>无法打开串口。</translation>
    </message>
    <message>
        <source>No serial port has been named.</source>
        <translation>尚未指定串口。</translation>
    </message>
    <message>
        <source>There is no serial port %1.</source>
        <translation>串口 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 不是串口。</translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the radio&apos;s serial port.</source>
        <translation>%1 是本程序运行所在的终端，不是电台的串口。</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 正被另一个程序使用。</translation>
    </message>
    <message>
        <source>You have no permission to use %1.</source>
        <translation>您没有使用 %1 的权限。</translation>
    </message>
    <message>
        <source>Add yourself to the group %1 (for example: sudo adduser %2 %1), then log out and in again.</source>
        <translation>请把自己加入 %1 组（例如：sudo adduser %2 %1），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The protocol log %1 cannot be created (%2). The radio is used all the same, without a log.</source>
        <translation>无法创建协议日志 %1（%2）。仍将继续操作电台，但不记录日志。</translation>
    </message>
    <message>
        <source>Every block has been moved.</source>
        <translation>所有数据块均已传输。</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Backing up</source>
        <translation>正在备份</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>Read from the Radio</source>
        <translation>从电台读取</translation>
    </message>
    <message>
        <source>Write to the Radio</source>
        <translation>写入电台</translation>
    </message>
    <message>
        <source>Write the Backup Back to the Radio</source>
        <translation>将备份写回电台</translation>
    </message>
    <message>
        <source>Backing up failed, so nothing has been written: %1</source>
        <translation>备份失败，因此没有写入任何内容：%1</translation>
    </message>
    <message>
        <source>Writing failed: %1</source>
        <translation>写入失败：%1</translation>
    </message>
    <message>
        <source>Verifying failed: %1</source>
        <translation>校验失败：%1</translation>
    </message>
    <message>
        <source>the radio did not answer after the write.</source>
        <translation>写入后电台没有应答。</translation>
    </message>
    <message>
        <source>channel %1, column %2</source>
        <translation>信道 %1 的“%2”列</translation>
    </message>
    <message>
        <source>channel %1 (byte %2 of its record, which no column shows)</source>
        <translation>信道 %1（其记录的第 %2 字节，没有列显示该字节）</translation>
    </message>
    <message>
        <source>the digit code</source>
        <translation>数字码</translation>
    </message>
    <message>
        <source>option %1 of the function settings</source>
        <translation>功能设置的选项 %1</translation>
    </message>
    <message>
        <source>the function settings (byte %1)</source>
        <translation>功能设置（第 %1 字节）</translation>
    </message>
    <message>
        <source>the DTMF code</source>
        <translation>DTMF 码</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>第 %1 字节</translation>
    </message>
    <message>
        <source>the radio holds other bytes than were written: %1 bytes differ, the first in %2.</source>
        <translation>电台中的数据与写入的不一致：共有 %1 个字节不同，第一个位于%2。</translation>
    </message>
    <message>
        <source>Reading was stopped on request, between two blocks. The data received so far has been discarded; nothing has been changed.</source>
        <translation>读取已应要求在两个数据块之间停止。已收到的数据已被丢弃，没有做任何更改。</translation>
    </message>
    <message>
        <source>the radio stopped answering while it was read back.</source>
        <translation>回读时电台停止了应答。</translation>
    </message>
    <message>
        <source>Verifying was stopped on request.</source>
        <translation>校验已应要求停止。</translation>
    </message>
    <message>
        <source>The radio holds the new image, but it has not been checked.</source>
        <translation>电台中已是新映像，但尚未经过校验。</translation>
    </message>
    <message>
        <source>Writing was stopped on request after %1 of %2 blocks: the radio is half written.</source>
        <translation>写入已应要求在共 %2 个数据块中的第 %1 块后停止：电台只写入了一部分。</translation>
    </message>
    <message>
        <source>Write an image to it again before you use it.</source>
        <translation>使用前请重新向电台写入映像。</translation>
    </message>
    <message>
        <source>The transfer was stopped on request, between two blocks.</source>
        <translation>传输已应要求在两个数据块之间停止。</translation>
    </message>
    <message>
        <source>The row&apos;s report could not be written: %1</source>
        <translation>无法写入这一批的报告：%1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>The report needs a file name.</source>
        <translation>报告需要一个文件名。</translation>
    </message>
    <message>
        <source>%1 exists already; a report never replaces a file. Choose another name.</source>
        <translation>%1 已存在；报告从不替换已有文件。请另选一个名称。</translation>
    </message>
    <message>
        <source>A USB cable gets a COM port (COM3, COM4 …) once its driver is installed. The Device Manager (right-click the Start button) shows its number under &quot;Ports (COM &amp; LPT)&quot;; its properties can change it (Port Settings, Advanced). A cable with a warning sign, or under &quot;Other devices&quot;, needs the driver from the cable&apos;s maker.</source>
        <translation>USB 数据线安装驱动程序后会获得一个 COM 端口（COM3、COM4 ……）。设备管理器（右键单击“开始”按钮）在“端口 (COM 和 LPT)”下显示其编号，并可在其属性中更改（端口设置 → 高级）。带有警告标志或位于“其他设备”下的数据线需要安装数据线制造商提供的驱动程序。</translation>
    </message>
    <message>
        <source>Windows does not say which program holds it. Process Explorer from Microsoft finds it: Find, Find Handle or DLL, then search for %1.</source>
        <translation>Windows 不会显示是哪个程序占用了它。Microsoft 的 Process Explorer 可以找到它：Find → Find Handle or DLL，然后搜索 %1。</translation>
    </message>
    <message>
        <source>Check, then try again:
- Is the radio switched on?
- Is the cable&apos;s plug pushed fully into the radio&apos;s jack? Many need a firm push past the first click.
- Is the right port chosen? The cable&apos;s port is the one that goes away from the list of ports when it is unplugged.</source>
        <translation>请检查以下各项，然后再试一次：
- 电台是否已开机？
- 数据线插头是否已完全插入电台的插孔？很多插孔在第一次“咔哒”之后还需要再用力推到底。
- 是否选择了正确的端口？拔下数据线时从端口列表中消失的那个就是它的端口。</translation>
    </message>
    <message>
        <source>The radio stopped answering part-way: most likely the cable was pulled out or the radio was switched off (or its battery ran low). Check that the cable&apos;s plug sits fully in the radio&apos;s jack and that the radio is on, then try again.</source>
        <translation>电台在中途停止了应答：很可能是数据线被拔出或电台被关机（或电池电量不足）。请检查数据线插头已完全插入电台的插孔、电台已开机，然后再试一次。</translation>
    </message>
    <message>
        <source>The radio&apos;s memory from before the write is in the backup %1.</source>
        <translation>写入前的电台存储内容保存在备份 %1 中。</translation>
    </message>
</context>
<context>
    <name>rp16::BackupsDialog</name>
    <message>
        <source>Read from the radio</source>
        <translation>从电台读取</translation>
    </message>
    <message>
        <source>Before a write</source>
        <translation>写入之前</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Backups in %1, the newest first:</source>
        <translation>%1 中的备份，最新的在前：</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>保存时间</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>What</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Other &amp;File...</source>
        <translation>其他文件(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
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
        <source>Some channels would reach the radio wrongly:</source>
        <translation>以下信道写入电台后会出错：</translation>
    </message>
    <message>
        <source>Correct them in the table first, or write anyway.</source>
        <translation>请先在表格中修正，或者仍然写入。</translation>
    </message>
    <message>
        <source>Write &amp;Anyway</source>
        <translation>仍然写入(&amp;A)</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>写入多台电台</translation>
    </message>
    <message>
        <source>The read was cancelled; nothing has been changed.</source>
        <translation>读取已取消；没有做任何更改。</translation>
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
    <message>
        <source>Failures</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>for instance: Scouts, spring camp</source>
        <translation>例如：童军春季营</translation>
    </message>
    <message>
        <source>Label for the report</source>
        <translation>报告的标签</translation>
    </message>
    <message>
        <source>&amp;Label for the report (optional):</source>
        <translation>报告的标签（可选）(&amp;L)：</translation>
    </message>
    <message>
        <source>Open &amp;Report</source>
        <translation>打开报告(&amp;R)</translation>
    </message>
    <message>
        <source>No program opened the report. It is in %1</source>
        <translation>没有程序打开该报告。报告位于 %1</translation>
    </message>
    <message>
        <source>The report is in %1</source>
        <translation>报告位于 %1</translation>
    </message>
</context>
<context>
    <name>rp16::TransferDialog</name>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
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
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>写入(&amp;W)</translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on.</source>
        <translation>请将电台连接到 %1 并开机。</translation>
    </message>
    <message>
        <source>The radio&apos;s memory will be replaced by the backup %1, saved %2. Write it?</source>
        <translation>电台的存储内容将被 %2 保存的备份 %1 替换。要写入吗？</translation>
    </message>
</context>
</TS>
