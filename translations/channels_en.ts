<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>channels</name>
    <message>
        <source>, </source>
        <comment>between the columns of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 is empty: set its column 1 (%2) first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency: write it in MHz with digits and a decimal point, e.g. 446.00625; an empty text clears the cell (in column 1 it deletes the channel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone of the list: use %2, a CTCSS tone such as 88.5 or a DCS code such as D023N or D023I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text of %2: use %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the texts of an option</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz lies outside the band %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel is in use, but its frequency is %1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 without a Frequency 1: the radio takes the channel as empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bytes %1 are no decimal frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz lies off the 5 kHz and 6.25 kHz channel steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no tone of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is below the band: set to the band edge %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is above the band: set to the band edge %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to %2, the channel step below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the band %1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) outside the band %1 MHz, marked in the grid: %2</source>
        <translation>
            <numerusform>%n channel outside the band %1 MHz, marked in the grid: %2</numerusform>
            <numerusform>%n channels outside the band %1 MHz, marked in the grid: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rp16::ChannelPrintCommands</name>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the channel table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band (MHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a second page with the function settings, the DTMF code and the digit code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Function Se&amp;ttings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::ChannelTableModel</name>
    <message>
        <source>%1 of channel %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1, %2: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::ChannelView</name>
    <message>
        <source>Channel &amp;plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Band (MHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band %1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::PresetCommands</name>
    <message>
        <source>Load P&amp;reset Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the preset image of the selected channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load preset %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
