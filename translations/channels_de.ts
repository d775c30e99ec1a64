<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>channels</name>
    <message>
        <source>, </source>
        <comment>between the columns of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>channel %1 is empty: set its column 1 (%2) first</source>
        <translation>Kanal %1 ist leer: setzen Sie zuerst seine Spalte 1 (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency: write it in MHz with digits and a decimal point, e.g. 446.00625; an empty text clears the cell (in column 1 it deletes the channel)</source>
        <translation>„%1“ ist keine Frequenz: schreiben Sie sie in MHz mit Ziffern und Dezimalpunkt, z. B. 446.00625; ein leerer Text leert die Zelle (in Spalte 1 löscht er den Kanal)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone of the list: use %2, a CTCSS tone such as 88.5 or a DCS code such as D023N or D023I</source>
        <translation>„%1“ ist kein Ton der Liste: verwenden Sie %2, einen CTCSS-Ton wie 88.5 oder einen DCS-Code wie D023N oder D023I</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text of %2: use %3</source>
        <translation>„%1“ ist kein Text von %2: verwenden Sie %3</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between the texts of an option</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1 MHz lies outside the band %2 MHz</source>
        <translation>%1 MHz liegt außerhalb des Bandes %2 MHz</translation>
    </message>
    <message>
        <source>the channel is in use, but its frequency is %1 MHz</source>
        <translation>der Kanal ist belegt, aber seine Frequenz ist %1 MHz</translation>
    </message>
    <message>
        <source>%1 without a Frequency 1: the radio takes the channel as empty</source>
        <translation>%1 ohne Frequenz 1: das Funkgerät hält den Kanal für leer</translation>
    </message>
    <message>
        <source>the bytes %1 are no decimal frequency</source>
        <translation>die Bytes %1 sind keine dezimale Frequenz</translation>
    </message>
    <message>
        <source>%1 MHz lies off the 5 kHz and 6.25 kHz channel steps</source>
        <translation>%1 MHz liegt neben dem 5-kHz- und dem 6,25-kHz-Kanalraster</translation>
    </message>
    <message>
        <source>%1 is no tone of the list</source>
        <translation>%1 ist kein Ton der Liste</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Channel %1, %2: %3</source>
        <translation>Kanal %1, %2: %3</translation>
    </message>
    <message>
        <source>%1 is below the band: set to the band edge %2</source>
        <translation>%1 liegt unter dem Band: auf den Bandrand %2 gesetzt</translation>
    </message>
    <message>
        <source>%1 is above the band: set to the band edge %2</source>
        <translation>%1 liegt über dem Band: auf den Bandrand %2 gesetzt</translation>
    </message>
    <message>
        <source>%1 moved to %2, the channel step below</source>
        <translation>%1 auf %2 verschoben, den nächsttieferen Schritt des Kanalrasters</translation>
    </message>
    <message>
        <source>outside the band %1 MHz</source>
        <translation>außerhalb des Bandes %1 MHz</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) outside the band %1 MHz, marked in the grid: %2</source>
        <translation>
            <numerusform>%n Kanal außerhalb des Bandes %1 MHz, in der Tabelle markiert: %2</numerusform>
            <numerusform>%n Kanäle außerhalb des Bandes %1 MHz, in der Tabelle markiert: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rp16::ChannelPrintCommands</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the channel table</source>
        <translation>Die Kanaltabelle drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>Als PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Channel plan:</source>
        <translation>Kanalplan:</translation>
    </message>
    <message>
        <source>Band (MHz):</source>
        <translation>Band (MHz):</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Druckvorschau: %1</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanaltabelle</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Print a second page with the function settings, the DTMF code and the digit code</source>
        <translation>Eine zweite Seite mit den Funktionseinstellungen, dem DTMF-Code und dem Zifferncode drucken</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <source>Print Function Se&amp;ttings</source>
        <translation>Funktionseinstellun&amp;gen drucken</translation>
    </message>
</context>
<context>
    <name>rp16::ChannelTableModel</name>
    <message>
        <source>%1 of channel %2</source>
        <translation>%1 von Kanal %2</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>Kanal %1, %2</translation>
    </message>
    <message>
        <source>Channel %1, %2: empty</source>
        <translation>Kanal %1, %2: leer</translation>
    </message>
    <message>
        <source>Channel %1, %2: %3</source>
        <translation>Kanal %1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>rp16::ChannelView</name>
    <message>
        <source>Channel &amp;plan:</source>
        <translation>&amp;Kanalplan:</translation>
    </message>
    <message>
        <source>&amp;Band (MHz):</source>
        <translation>Ba&amp;nd (MHz):</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Kanalplan %1</translation>
    </message>
    <message>
        <source>Band %1 MHz</source>
        <translation>Band %1 MHz</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
</context>
<context>
    <name>rp16::PresetCommands</name>
    <message>
        <source>Load P&amp;reset Image</source>
        <translation>Vorgabe &amp;laden</translation>
    </message>
    <message>
        <source>Load the preset image of the selected channel plan</source>
        <translation>Die Vorgabe des gewählten Kanalplans laden</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Preset missing</source>
        <translation>Vorgabe fehlt</translation>
    </message>
    <message>
        <source>Preset unreadable</source>
        <translation>Vorgabe nicht lesbar</translation>
    </message>
    <message>
        <source>Load preset %1</source>
        <translation>Vorgabe %1 laden</translation>
    </message>
</context>
</TS>
