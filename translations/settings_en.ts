<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>rp16::DigitCodeDialog</name>
    <message>
        <location filename="../src/settings/digit_code_dialog.cpp" line="17"/>
        <source>Digit Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/digit_code_dialog.cpp" line="27"/>
        <source>Code (up to 16 digits):</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="33"/>
        <source>Option %1 (%2 to %3 s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="41"/>
        <source>Option %1 (two values):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="42"/>
        <source>Option %1 (%2 values):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="51"/>
        <source>Function Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/function_settings_dialog.cpp" line="81"/>
        <source>DTMF code (0-9, A-D, *, #; up to 16):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::SettingsCommands</name>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="21"/>
        <source>&amp;Function Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="23"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="24"/>
        <source>Function settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="26"/>
        <source>Edit the function options and the DTMF code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="33"/>
        <source>&amp;Digit Code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="35"/>
        <source>Digit Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="37"/>
        <source>Edit the code of up to 16 digits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
