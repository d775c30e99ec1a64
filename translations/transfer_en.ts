<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>rp16::RadioTransferCommands</name>
    <message>
        <source>&amp;Read from Radio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the radio&apos;s channels and settings into this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write to Radio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the channels and settings of this window to the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading from the radio on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to the radio on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio on %1 has been read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio on %1 has been written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from radio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::TransferDialog</name>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port is chosen. Press Cancel and choose the radio&apos;s port in the Radio menu first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on, then press Start. The channels and settings in this window will be replaced by the radio&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on, then press Start. The radio&apos;s channels and settings will be replaced by the ones in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
