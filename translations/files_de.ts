<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>backup</name>
    <message>
        <source>The backup could not be written to the folder %1. %2</source>
        <translation>Die Sicherung konnte nicht in den Ordner %1 geschrieben werden. %2</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>er kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>No backup can be written to the folder %1: %2. Nothing has been sent to the radio. Make this folder writable, or name another one in the environment variable RP16_BACKUP_DIR.</source>
        <translation>In den Ordner %1 kann keine Sicherung geschrieben werden: %2. An das Funkgerät wurde nichts gesendet. Machen Sie diesen Ordner beschreibbar oder nennen Sie einen anderen in der Umgebungsvariablen RP16_BACKUP_DIR.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Sonderdatei</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>%1 is %2, not an ordinary file; rp16 reads and writes only ordinary files.</source>
        <translation>%1 ist %2, keine gewöhnliche Datei; rp16 liest und schreibt nur gewöhnliche Dateien.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder %2 takes no new file (%3), and the file itself cannot be written in its place (%4).</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: Der Ordner %2 nimmt keine neue Datei an (%3), und die Datei selbst lässt sich nicht an ihrer Stelle schreiben (%4).</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 KiB, more than such a file of rp16 ever holds; rp16 does not use it.</source>
        <translation>Die Datei %1 ist größer als %2 KiB, mehr als eine solche Datei von rp16 je enthält; rp16 verwendet sie nicht.</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The file %1 is not a radio image: it holds %2 bytes, an image holds 1024.</source>
        <translation>Die Datei %1 ist kein Funkgeräte-Abbild: Sie enthält %2 Bytes, ein Abbild enthält 1024.</translation>
    </message>
    <message>
        <source>The preset file %1 is missing. Reinstall rp16 to get it back.</source>
        <translation>Die Vorgabedatei %1 fehlt. Installieren Sie rp16 neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be read: %2</source>
        <translation>Die Vorgabedatei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
</TS>
