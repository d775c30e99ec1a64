// What the link says beyond "it failed": the ports there are, who holds a
// busy port and how to free it, and what to check when the radio is silent.
// One variant per LanguageIndex.
#pragma once

#include "texts/program_texts.h"

namespace rp16 {

// %1 the ports, each with what identifies it.
inline constexpr Texts3 PresentPortsText{
    "Serial ports present now: %1.",
    "Jetzt vorhandene serielle Schnittstellen: %1.",
    "当前存在的串口：%1。",
};
inline constexpr Texts3 NoPortsPresentText{
    "No serial port is present now.",
    "Zurzeit ist keine serielle Schnittstelle vorhanden.",
    "当前没有任何串口。",
};
inline constexpr Texts3 UsbCableNamesText{
    "A USB cable shows up as /dev/ttyUSB0 or /dev/ttyACM0 (or with a higher number) once it is plugged in.",
    "Ein USB-Kabel erscheint nach dem Einstecken als /dev/ttyUSB0 oder /dev/ttyACM0 (oder mit einer "
    "höheren Nummer).",
    "USB 数据线插入后会显示为 /dev/ttyUSB0 或 /dev/ttyACM0（编号也可能更大）。",
};

// %1 a process's name, %2 its id.
inline constexpr Texts3 ProcessText{
    "%1 (process %2)",
    "%1 (Prozess %2)",
    "%1（进程 %2）",
};
// %1 one or more processes.
inline constexpr Texts3 HeldByText{
    "It is held by %1.",
    "Sie wird belegt von %1.",
    "占用它的是 %1。",
};
inline constexpr Texts3 MayHoldText{
    "%1 is running and may be holding it.",
    "%1 läuft und belegt sie möglicherweise.",
    "%1 正在运行，可能占用了它。",
};
inline constexpr Texts3 CloseOtherProgramText{
    "Close the program that uses it (a terminal program, another programming tool) and try again.",
    "Schließen Sie das Programm, das sie benutzt (ein Terminalprogramm, ein anderes "
    "Programmierwerkzeug), und versuchen Sie es erneut.",
    "请关闭正在使用它的程序（终端程序或其他编程工具），然后再试一次。",
};
inline constexpr Texts3 ModemManagerFixText{
    "ModemManager probes every new serial port for a modem. Stop it (sudo systemctl stop ModemManager), "
    "or install rp16's udev rule 70-rp16-cables.rules (see the README) so that it leaves programming "
    "cables alone; then unplug the cable and plug it in again.",
    "ModemManager prüft jede neue serielle Schnittstelle auf ein Modem. Beenden Sie es (sudo systemctl "
    "stop ModemManager) oder installieren Sie die udev-Regel 70-rp16-cables.rules von rp16 (siehe "
    "README), damit es Programmierkabel in Ruhe lässt; ziehen Sie dann das Kabel ab und stecken Sie es "
    "wieder ein.",
    "ModemManager 会探测每个新串口是否连接了调制解调器。请停止它（sudo systemctl stop ModemManager），"
    "或安装 rp16 的 udev 规则 70-rp16-cables.rules（见 README），让它不再占用编程线；然后拔下数据线再重新插入。",
};
inline constexpr Texts3 BrlttyFixText{
    "brltty, the service for braille displays, takes some USB serial adapters for its own. If you use no "
    "braille display, remove it (sudo apt remove brltty); then unplug the cable and plug it in again.",
    "brltty, der Dienst für Braillezeilen, beansprucht manche USB-Seriell-Adapter für sich. Wenn Sie "
    "keine Braillezeile benutzen, entfernen Sie ihn (sudo apt remove brltty); ziehen Sie dann das Kabel "
    "ab und stecken Sie es wieder ein.",
    "brltty（盲文显示器服务）会占用某些 USB 串口适配器。如果您不使用盲文显示器，请将其卸载"
    "（sudo apt remove brltty）；然后拔下数据线再重新插入。",
};

// After NoAnswerText.
inline constexpr Texts3 NoAnswerChecklistText{
    "Check, then try again:\n"
    "- Is the radio switched on?\n"
    "- Is the cable's plug pushed fully into the radio's jack? Many need a firm push past the first click.\n"
    "- Is the right port chosen? rp16-cli ports and rp16's Radio menu list the ports present; the "
    "cable's port is the one that goes away when it is unplugged.",
    "Prüfen Sie und versuchen Sie es dann erneut:\n"
    "- Ist das Funkgerät eingeschaltet?\n"
    "- Steckt der Stecker des Kabels ganz in der Buchse des Funkgeräts? Viele brauchen nach dem ersten "
    "Klicken noch einen kräftigen Druck.\n"
    "- Ist die richtige Schnittstelle gewählt? rp16-cli ports und das Menü „Funkgerät“ von rp16 zeigen die "
    "vorhandenen Schnittstellen; die des Kabels verschwindet, wenn es abgezogen wird.",
    "请检查以下各项，然后再试一次：\n"
    "- 电台是否已开机？\n"
    "- 数据线插头是否已完全插入电台的插孔？很多插孔在第一次“咔哒”之后还需要再用力推到底。\n"
    "- 是否选择了正确的端口？rp16-cli ports 和 rp16 的“电台”菜单会列出现有端口；"
    "拔下数据线时消失的那个就是它的端口。",
};
// %1 the port, %2 the first bytes that came back, in hex.
inline constexpr Texts3 ForeignAnswerText{
    "Something did answer on %1, but not the way this radio does (it sent %2): probably the wrong port, "
    "or a cable for another device.",
    "Auf %1 hat etwas geantwortet, aber nicht so, wie dieses Funkgerät antwortet (es kam %2): "
    "wahrscheinlich die falsche Schnittstelle oder ein Kabel für ein anderes Gerät.",
    "%1 上有设备应答，但应答方式与本电台不同（收到 %2）：可能是端口不对，或者是用于其他设备的数据线。",
};
// %1 the port, %2 one or more processes.
inline constexpr Texts3 AlsoOpenText{
    "%1 is also open in %2.",
    "%1 ist auch geöffnet in %2.",
    "%1 同时也被 %2 打开。",
};

inline constexpr Texts3 RadioAnsweredText{
    "The radio answered.",
    "Das Funkgerät hat geantwortet.",
    "电台已应答。",
};

}  // namespace rp16
