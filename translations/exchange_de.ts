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
    <name>rp16::CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>This window and %1 hold the same image.</source>
        <translation>Dieses Fenster und %1 enthalten dasselbe Abbild.</translation>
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
        <translation>das Funkgerät an %1</translation>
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
</context>
</TS>
