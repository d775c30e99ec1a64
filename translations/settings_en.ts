<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>rp16::DigitCodeDialog</name>
    <message>
        <source>Digit Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code (up to 16 digits):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::FunctionSettingsDialog</name>
    <message>
        <source>Option %1 (%2 to %3):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1 (%2 to %3 s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1 (two values):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1 (%2 values):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF code (0-9, A-D, *, #; up to 16):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::SettingsCommands</name>
    <message>
        <source>&amp;Function Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the function options and the DTMF code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Digit Code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the code of up to 16 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Value 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
