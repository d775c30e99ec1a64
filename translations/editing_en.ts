<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>rp16::EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste tab-separated cells from the current cell on, each as if typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every cell of the channel table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert an empty channel here; the channels below move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected channels; the channels below move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel trades places with the one above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel trades places with the one below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These cells cannot be copied together. Select one block of cells, or whole channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cut %n cell(s)</source>
        <translation>
            <numerusform>Cut %n cell</numerusform>
            <numerusform>Cut %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n cell(s)</source>
        <translation>
            <numerusform>Paste %n cell</numerusform>
            <numerusform>Paste %n cells</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds no cells that the channel table can take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) beyond channel 16 or column 7 were left out.</source>
        <translation>
            <numerusform>%n cell beyond channel 16 or column 7 was left out.</numerusform>
            <numerusform>%n cells beyond channel 16 or column 7 were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) could not be taken and were left as they were:</source>
        <translation>
            <numerusform>%n cell could not be taken and was left as it was:</numerusform>
            <numerusform>%n cells could not be taken and were left as they were:</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel can be inserted: channel 16 is in use and would fall off the end. Clear or delete a channel first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n channel(s)</source>
        <translation>
            <numerusform>Delete %n channel</numerusform>
            <numerusform>Delete %n channels</numerusform>
        </translation>
    </message>
    <message>
        <source>Move channel %1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move channel %1 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move Channel Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channel D&amp;own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected cells, then clear them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ear Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the selected cells: tones and options to their defaults; a cleared Frequency 1 deletes its channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is no channel: write a number from 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… and %n more.</numerusform>
            <numerusform>… and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pasted frequencies were moved into the band or onto the channel steps; the first: %1</source>
        <translation>
            <numerusform>%n pasted frequency was moved into the band or onto the channel steps: %1</numerusform>
            <numerusform>%n pasted frequencies were moved into the band or onto the channel steps; the first: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cell(s)</source>
        <translation>
            <numerusform>Clear %n cell</numerusform>
            <numerusform>Clear %n cells</numerusform>
        </translation>
    </message>
</context>
</TS>
