<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rp16::DigitCodeDialog</name>
    <message>
        <source>Digit Code</source>
        <translation>数字码</translation>
    </message>
    <message>
        <source>Code (up to 16 digits):</source>
        <translation>代码（最多 16 位数字）：</translation>
    </message>
</context>
<context>
    <name>rp16::FunctionSettingsDialog</name>
    <message>
        <source>Option %1 (%2 to %3):</source>
        <translation>选项 %1（%2 至 %3）：</translation>
    </message>
    <message>
        <source>Option %1 (%2 to %3 s):</source>
        <translation>选项 %1（%2 至 %3 秒）：</translation>
    </message>
    <message>
        <source>Option %1 (two values):</source>
        <translation>选项 %1（两个值）：</translation>
    </message>
    <message>
        <source>Option %1 (%2 values):</source>
        <translation>选项 %1（%2 个值）：</translation>
    </message>
    <message>
        <source>Function Settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>DTMF code (0-9, A-D, *, #; up to 16):</source>
        <translation>DTMF 码（0–9、A–D、*、#；最多 16 位）：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>rp16::SettingsCommands</name>
    <message>
        <source>&amp;Function Settings...</source>
        <translation>功能设置(&amp;F)...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>Edit the function options and the DTMF code</source>
        <translation>编辑功能选项和 DTMF 码</translation>
    </message>
    <message>
        <source>&amp;Digit Code...</source>
        <translation>数字码(&amp;D)...</translation>
    </message>
    <message>
        <source>Digit Code</source>
        <translation>数字码</translation>
    </message>
    <message>
        <source>Edit the code of up to 16 digits</source>
        <translation>编辑最多 16 位数字的代码</translation>
    </message>
    <message>
        <source>Digit code</source>
        <translation>数字码</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Value 0</source>
        <translation>值 0</translation>
    </message>
    <message>
        <source>Value 1</source>
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value 2</source>
        <translation>值 2</translation>
    </message>
    <message>
        <source>Value 3</source>
        <translation>值 3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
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
</context>
</TS>
