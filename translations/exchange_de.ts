<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Another transfer with the radio is running.</source>
        <translation>Eine andere Übertragung mit dem Funkgerät läuft gerade.</translation>
    </message>
    <message>
        <source>Reading the radio on %1 to compare…</source>
        <translation>Das Funkgerät an %1 wird zum Vergleich gelesen …</translation>
    </message>
    <message>
        <source>The read could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation>Das Lesen konnte nicht gestartet werden: Das System kann keinen weiteren Thread anlegen. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>the file holds no header row: it must start with the captions %1</source>
        <translation>die Datei hat keine Kopfzeile: sie muss mit den Überschriften %1 beginnen</translation>
    </message>
    <message>
        <source>a quoted field is not closed: the file ends inside it</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen: die Datei endet darin</translation>
    </message>
    <message>
        <source>this field is not UTF-8 text: save the file as CSV in UTF-8</source>
        <translation>dieses Feld ist kein UTF-8-Text: speichern Sie die Datei als CSV in UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no column of the channel table: the header names %2</source>
        <translation>„%1“ ist keine Spalte der Kanaltabelle: die Kopfzeile nennt %2</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named a second time</source>
        <translation>die Spalte „%1“ wird ein zweites Mal genannt</translation>
    </message>
    <message>
        <source>the header lacks the column &quot;%1&quot;</source>
        <translation>der Kopfzeile fehlt die Spalte „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no channel: write a number from 1 to 16</source>
        <translation>„%1“ ist kein Kanal: schreiben Sie eine Zahl von 1 bis 16</translation>
    </message>
    <message>
        <source>channel %1 is listed on line %2 already</source>
        <translation>Kanal %1 steht schon in Zeile %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies beyond the header&apos;s columns</source>
        <translation>„%1“ steht außerhalb der Spalten der Kopfzeile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency: write it in MHz, e.g. 446.00625</source>
        <translation>„%1“ ist keine Frequenz: schreiben Sie sie in MHz, z. B. 446.00625</translation>
    </message>
    <message>
        <source>%1 MHz lies outside the band %2 MHz</source>
        <translation>%1 MHz liegt außerhalb des Bandes %2 MHz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no tone of the list: write %2, a CTCSS tone in Hz such as 88.5, or a DCS code such as D023N or D023I</source>
        <translation>„%1“ ist kein Ton der Liste: schreiben Sie %2, einen CTCSS-Ton in Hz wie 88.5 oder einen DCS-Code wie D023N oder D023I</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no text of %2: write %3 or %4</source>
        <translation>„%1“ ist kein Text von %2: schreiben Sie %3 oder %4</translation>
    </message>
    <message>
        <source>… and %1 more errors</source>
        <translation>… und %1 weitere Fehler</translation>
    </message>
    <message>
        <source>the file is not UTF-8 and was read as GB18030 (GBK), the Chinese code page that spreadsheet programs save CSV in</source>
        <translation>die Datei ist kein UTF-8 und wurde als GB18030 (GBK) gelesen, die chinesische Codepage, in der Tabellenprogramme CSV speichern</translation>
    </message>
    <message>
        <source>%1 channels set, %2 deleted</source>
        <translation>%1 Kanäle gesetzt, %2 gelöscht</translation>
    </message>
    <message>
        <source>1 channel set, %1 deleted</source>
        <translation>1 Kanal gesetzt, %1 gelöscht</translation>
    </message>
    <message>
        <source>1 frequency moved to the %1 kHz raster</source>
        <translation>1 Frequenz auf das %1-kHz-Raster verschoben</translation>
    </message>
    <message>
        <source>%1 frequencies moved to the %2 kHz raster</source>
        <translation>%1 Frequenzen auf das %2-kHz-Raster verschoben</translation>
    </message>
    <message>
        <source>The file %1 is no channel table: it holds more than %2 bytes.</source>
        <translation>Die Datei %1 ist keine Kanaltabelle: sie enthält mehr als %2 Bytes.</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(Standardeingabe)</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>Kanal %1, %2</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <source>Band (MHz)</source>
        <translation>Band (MHz)</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>DTMF code</source>
        <translation>DTMF-Code</translation>
    </message>
    <message>
        <source>Digit code</source>
        <translation>Zifferncode</translation>
    </message>
    <message>
        <source>Byte %1 (0x%2)</source>
        <translation>Byte %1 (0x%2)</translation>
    </message>
    <message>
        <source>%1 channels set, %2 deleted, %3 cleared (not in the file)</source>
        <translation>%1 Kanäle gesetzt, %2 gelöscht, %3 geleert (nicht in der Datei)</translation>
    </message>
    <message>
        <source>1 channel set, %1 deleted, %2 cleared (not in the file)</source>
        <translation>1 Kanal gesetzt, %1 gelöscht, %2 geleert (nicht in der Datei)</translation>
    </message>
</context>
<context>
    <name>rp16::CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>This window and %1 hold the same image.</source>
        <translation>Dieses Fenster stimmt mit %1 überein: dasselbe Abbild.</translation>
    </message>
    <message>
        <source>Differences between this window and %1: %2</source>
        <translation>Unterschiede zwischen diesem Fenster und %1: %2</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>rp16::ExchangeCommands</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Radio images (*.%1)</source>
        <translation>Funkgeräte-Abbilder (*.%1)</translation>
    </message>
    <message>
        <source>Export C&amp;hannels...</source>
        <translation>&amp;Kanäle exportieren...</translation>
    </message>
    <message>
        <source>Write the channel table to a CSV file for a spreadsheet</source>
        <translation>Die Kanaltabelle für eine Tabellenkalkulation in eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>Kanäle &amp;importieren...</translation>
    </message>
    <message>
        <source>Take the channels of a CSV file into the table</source>
        <translation>Die Kanäle einer CSV-Datei in die Tabelle übernehmen</translation>
    </message>
    <message>
        <source>Compare With &amp;File...</source>
        <translation>Mit Da&amp;tei vergleichen...</translation>
    </message>
    <message>
        <source>List every difference between this window and an image file</source>
        <translation>Jeden Unterschied zwischen diesem Fenster und einer Abbilddatei auflisten</translation>
    </message>
    <message>
        <source>Compare With Ra&amp;dio...</source>
        <translation>Mit F&amp;unkgerät vergleichen...</translation>
    </message>
    <message>
        <source>Read the radio (keeping a backup) and list every difference with this window</source>
        <translation>Das Funkgerät lesen (mit Sicherung) und jeden Unterschied zu diesem Fenster auflisten</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanaele</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Kanäle exportieren</translation>
    </message>
    <message>
        <source>The channel table is in %1</source>
        <translation>Die Kanaltabelle steht in %1</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Kanäle importieren</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>%1 imported: %2</source>
        <translation>%1 importiert: %2</translation>
    </message>
    <message>
        <source>%1 imported.</source>
        <translation>%1 importiert.</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Compare With Radio</source>
        <translation>Mit Funkgerät vergleichen</translation>
    </message>
    <message>
        <source>No serial port is chosen: pick the radio&apos;s port in the Radio menu.</source>
        <translation>Kein serieller Anschluss gewählt: wählen Sie den Anschluss des Funkgeräts im Menü Funkgerät.</translation>
    </message>
    <message>
        <source>The radio&apos;s memory is kept in %1</source>
        <translation>Der Speicher des Funkgeräts ist gesichert in %1</translation>
    </message>
    <message>
        <source>the radio on %1</source>
        <translation>dem Funkgerät an %1</translation>
    </message>
    <message>
        <source>The radio on %1</source>
        <translation>Das Funkgerät an %1</translation>
    </message>
</context>
<context>
    <name>rp16::ImportChoiceDialog</name>
    <message>
        <source>Import Channels</source>
        <translation>Kanäle importieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not name every channel in use: %n channel(s) of the table (%2) are not in the file.</source>
        <translation>
            <numerusform>%1 nennt nicht jeden belegten Kanal: %n Kanal der Tabelle (%2) steht nicht in der Datei.</numerusform>
            <numerusform>%1 nennt nicht jeden belegten Kanal: %n Kanäle der Tabelle (%2) stehen nicht in der Datei.</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels not in the file</source>
        <translation>Kanäle, die nicht in der Datei stehen</translation>
    </message>
    <message>
        <source>&amp;Keep them as they are</source>
        <translation>&amp;Behalten, wie sie sind</translation>
    </message>
    <message>
        <source>C&amp;lear them: the file replaces the whole table</source>
        <translation>&amp;Leeren: die Datei ersetzt die ganze Tabelle</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
</context>
<context>
    <name>rp16::ImportReportDialog</name>
    <message>
        <source>Import Channels</source>
        <translation>Kanäle importieren</translation>
    </message>
    <message>
        <source>%1 was not imported; the channels are as they were. Line and column of each error (the header is line 1):</source>
        <translation>%1 wurde nicht importiert; die Kanäle sind unverändert. Zeile und Spalte jedes Fehlers (die Kopfzeile ist Zeile 1):</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>
