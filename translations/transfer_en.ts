<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>rp16::RadioTransferCommands</name>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="40"/>
        <source>&amp;Read from Radio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="43"/>
        <source>Read from the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="44"/>
        <source>Read the radio&apos;s channels and settings into this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="45"/>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="48"/>
        <source>&amp;Write to Radio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="51"/>
        <source>Write to the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="52"/>
        <source>Write the channels and settings of this window to the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="53"/>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="87"/>
        <source>Reading from the radio on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="88"/>
        <source>Writing to the radio on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="102"/>
        <source>The radio on %1 has been read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/radio_transfer_commands.cpp" line="104"/>
        <source>The radio on %1 has been written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::TransferDialog</name>
    <message>
        <location filename="../src/link/transfer_dialog.cpp" line="35"/>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/transfer_dialog.cpp" line="39"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/transfer_dialog.cpp" line="73"/>
        <source>No serial port is chosen. Press Cancel and choose the radio&apos;s port in the Radio menu first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/transfer_dialog.cpp" line="77"/>
        <source>Connect the radio to %1 and switch it on, then press Start. The channels and settings in this window will be replaced by the radio&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/transfer_dialog.cpp" line="80"/>
        <source>Connect the radio to %1 and switch it on, then press Start. The radio&apos;s channels and settings will be replaced by the ones in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/link/transfer_dialog.cpp" line="112"/>
        <source>The transfer could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
