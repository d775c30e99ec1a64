<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>rp16::DigitCodeDialog</name>
    <message>
        <source>Digit Code</source>
        <translation>Zifferncode</translation>
    </message>
    <message>
        <source>Code (up to 16 digits):</source>
        <translation>Code (bis zu 16 Ziffern):</translation>
    </message>
</context>
<context>
    <name>rp16::FunctionSettingsDialog</name>
    <message>
        <source>Option %1 (%2 to %3):</source>
        <translation>Option %1 (%2 bis %3):</translation>
    </message>
    <message>
        <source>Option %1 (%2 to %3 s):</source>
        <translation>Option %1 (%2 bis %3 s):</translation>
    </message>
    <message>
        <source>Option %1 (two values):</source>
        <translation>Option %1 (zwei Werte):</translation>
    </message>
    <message>
        <source>Option %1 (%2 values):</source>
        <translation>Option %1 (%2 Werte):</translation>
    </message>
    <message>
        <source>Function Settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <source>DTMF code (0-9, A-D, *, #; up to 16):</source>
        <translation>DTMF-Code (0–9, A–D, *, #; bis zu 16):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>rp16::SettingsCommands</name>
    <message>
        <source>&amp;Function Settings...</source>
        <translation>&amp;Funktionseinstellungen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <source>Edit the function options and the DTMF code</source>
        <translation>Die Funktionsoptionen und den DTMF-Code bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Digit Code...</source>
        <translation>&amp;Zifferncode...</translation>
    </message>
    <message>
        <source>Digit Code</source>
        <translation>Zifferncode</translation>
    </message>
    <message>
        <source>Edit the code of up to 16 digits</source>
        <translation>Den Code aus bis zu 16 Ziffern bearbeiten</translation>
    </message>
    <message>
        <source>Digit code</source>
        <translation>Zifferncode</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Value 0</source>
        <translation>Wert 0</translation>
    </message>
    <message>
        <source>Value 1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value 2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Value 3</source>
        <translation>Wert 3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>DTMF code</source>
        <translation>DTMF-Code</translation>
    </message>
    <message>
        <source>Digit code</source>
        <translation>Zifferncode</translation>
    </message>
</context>
</TS>
