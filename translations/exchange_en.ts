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
    <name>exchange</name>
    <message>
        <source>the file holds no header row: it must start with the captions %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field is not closed: the file ends inside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this field is not UTF-8 text: save the file as CSV in UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no column of the channel table: the header names %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named a second time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header lacks the column &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no channel: write a number from 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 is listed on line %2 already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies beyond the header&apos;s columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency: write it in MHz, e.g. 446.00625</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz lies outside the band %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no tone of the list: write %2, a CTCSS tone in Hz such as 88.5, or a DCS code such as D023N or D023I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no text of %2: write %3 or %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not UTF-8 and was read as GB18030 (GBK), the Chinese code page that spreadsheet programs save CSV in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels set, %2 deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel set, %1 deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 frequency moved to the %1 kHz raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frequencies moved to the %2 kHz raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is no channel table: it holds more than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band (MHz)</source>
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
    <message>
        <source>Byte %1 (0x%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels set, %2 deleted, %3 cleared (not in the file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel set, %1 deleted, %2 cleared (not in the file)</source>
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
    <message>
        <source>The radio on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::ImportChoiceDialog</name>
    <message>
        <source>Import Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 does not name every channel in use: %n channel(s) of the table (%2) are not in the file.</source>
        <translation>
            <numerusform>%1 does not name every channel in use: %n channel of the table (%2) is not in the file.</numerusform>
            <numerusform>%1 does not name every channel in use: %n channels of the table (%2) are not in the file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels not in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep them as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear them: the file replaces the whole table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
