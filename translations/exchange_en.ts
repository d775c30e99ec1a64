<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Another transfer with the radio is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the radio on %1 to compare…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window and %1 hold the same image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences between this window and %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::ExchangeCommands</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio images (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export C&amp;hannels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the channel table to a CSV file for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the channels of a CSV file into the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With &amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List every difference between this window and an image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With Ra&amp;dio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the radio (keeping a backup) and list every difference with this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel table is in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port is chosen: pick the radio&apos;s port in the Radio menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio&apos;s memory is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radio on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::ImportReportDialog</name>
    <message>
        <source>Import Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported; the channels are as they were. Line and column of each error (the header is line 1):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
