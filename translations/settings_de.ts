<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>rp16::DigitCodeDialog</name>
    <message>
        <location filename="../src/settings/digit_code_dialog.cpp" line="17"/>
        <source>Digit Code</source>
        <translation>Zifferncode</translation>
    </message>
    <message>
        <location filename="../src/settings/digit_code_dialog.cpp" line="27"/>
        <source>Code (up to 16 digits):</source>
        <translation>Code (bis zu 16 Ziffern):</translation>
    </message>
</context>
<context>
    <name>rp16::FunctionSettingsDialog</name>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="29"/>
        <location filename="../src/settings/function_settings_dialog.cpp" line="31"/>
        <location filename="../src/settings/function_settings_dialog.cpp" line="32"/>
        <location filename="../src/settings/function_settings_dialog.cpp" line="34"/>
        <location filename="../src/settings/function_settings_dialog.cpp" line="35"/>
        <location filename="../src/settings/function_settings_dialog.cpp" line="37"/>
        <source>Option %1 (%2 to %3):</source>
        <translation>Option %1 (%2 bis %3):</translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="33"/>
        <source>Option %1 (%2 to %3 s):</source>
        <translation>Option %1 (%2 bis %3 s):</translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="41"/>
        <source>Option %1 (two values):</source>
        <translation>Option %1 (zwei Werte):</translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="42"/>
        <source>Option %1 (%2 values):</source>
        <translation>Option %1 (%2 Werte):</translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="51"/>
        <source>Function Settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="81"/>
        <source>DTMF code (0-9, A-D, *, #; up to 16):</source>
        <translation>DTMF-Code (0–9, A–D, *, #; bis zu 16):</translation>
    </message>
</context>
<context>
    <name>rp16::SettingsCommands</name>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="21"/>
        <source>&amp;Function Settings...</source>
        <translation>&amp;Funktionseinstellungen...</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="23"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="24"/>
        <source>Function settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="26"/>
        <source>Edit the function options and the DTMF code</source>
        <translation>Die Funktionsoptionen und den DTMF-Code bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="33"/>
        <source>&amp;Digit Code...</source>
        <translation>&amp;Zifferncode...</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="35"/>
        <source>Digit Code</source>
        <translation>Zifferncode</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="37"/>
        <source>Edit the code of up to 16 digits</source>
        <translation>Den Code aus bis zu 16 Ziffern bearbeiten</translation>
    </message>
</context>
</TS>
