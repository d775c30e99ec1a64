<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>link</name>
    <message>
        <source>The radio has been read, but its backup was not saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports present now: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port is present now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A USB cable shows up as /dev/ttyUSB0 or /dev/ttyACM0 (or with a higher number) once it is plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is held by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is running and may be holding it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the program that uses it (a terminal program, another programming tool) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModemManager probes every new serial port for a modem. Stop it (sudo systemctl stop ModemManager), or install rp16&apos;s udev rule 70-rp16-cables.rules (see the README) so that it leaves programming cables alone; then unplug the cable and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brltty, the service for braille displays, takes some USB serial adapters for its own. If you use no braille display, remove it (sudo apt remove brltty); then unplug the cable and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something did answer on %1, but not the way this radio does (it sent %2): probably the wrong port, or a cable for another device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is also open in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio answered but is not ready for programming. Switch it off and on again and retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading from the radio failed. The data received so far has been discarded; nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to the radio failed. Its memory may now be incomplete; write to the radio again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port has been named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no serial port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the radio&apos;s serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no permission to use %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add yourself to the group %1 (for example: sudo adduser %2 %1), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The protocol log %1 cannot be created (%2). The radio is used all the same, without a log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every block has been moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from the Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to the Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the Backup Back to the Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up failed, so nothing has been written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radio did not answer after the write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 (byte %2 of its record, which no column shows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the digit code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 of the function settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the function settings (byte %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the DTMF code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radio holds other bytes than were written: %1 bytes differ, the first in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading was stopped on request, between two blocks. The data received so far has been discarded; nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radio stopped answering while it was read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying was stopped on request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio holds the new image, but it has not been checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing was stopped on request after %1 of %2 blocks: the radio is half written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write an image to it again before you use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer was stopped on request, between two blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row&apos;s report could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already; a report never replaces a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A USB cable gets a COM port (COM3, COM4 …) once its driver is installed. The Device Manager (right-click the Start button) shows its number under &quot;Ports (COM &amp; LPT)&quot;; its properties can change it (Port Settings, Advanced). A cable with a warning sign, or under &quot;Other devices&quot;, needs the driver from the cable&apos;s maker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows does not say which program holds it. Process Explorer from Microsoft finds it: Find, Find Handle or DLL, then search for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check, then try again:
- Is the radio switched on?
- Is the cable&apos;s plug pushed fully into the radio&apos;s jack? Many need a firm push past the first click.
- Is the right port chosen? The cable&apos;s port is the one that goes away from the list of ports when it is unplugged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio stopped answering part-way: most likely the cable was pulled out or the radio was switched off (or its battery ran low). Check that the cable&apos;s plug sits fully in the radio&apos;s jack and that the radio is on, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio&apos;s memory from before the write is in the backup %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::BackupsDialog</name>
    <message>
        <source>Read from the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups in %1, the newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other &amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
        <source>Some channels would reach the radio wrongly:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct them in the table first, or write anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write &amp;Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read was cancelled; nothing has been changed.</source>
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
    <message>
        <source>Failures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for instance: Scouts, spring camp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label for the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Label for the report (optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program opened the report. It is in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report is in %1</source>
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
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio&apos;s memory will be replaced by the backup %1, saved %2. Write it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
