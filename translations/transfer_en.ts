<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>rp16::ConnectionTestCommand</name>
    <message>
        <source>&amp;Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the radio answers on the chosen port, without reading or writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing the connection on %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the channels and settings of this window to one radio after another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open one of the radio images kept before each write and after each read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back &amp;up before writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the radio&apos;s memory in the backup folder before every write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the radio back after every write and compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio images (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::RepeatWriteDialog</name>
    <message>
        <source>Write to Several Radios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failures are listed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port is chosen. Close this and choose the radio&apos;s port in the Radio menu first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the first radio to %1 and switch it on, then press Start. Each radio gets the channels and settings of this window. After each one, switch it off or unplug it and connect the next: it is written as soon as it answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: %1    Failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing radio %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio %1 done. Connect the next radio and switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio %1 failed. Switch it off and on to try it again, or connect the next radio and switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended: %1 written, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio answers on %1 yet. Connect a radio and switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another transfer with the radio is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row could not be started: the system has no room for another thread. Close other programs and try again.</source>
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
    <message>
        <source>First the radio&apos;s present memory is saved as a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afterwards the radio is read back to check what it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the &amp;Backup Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
