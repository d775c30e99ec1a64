<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
</TS>
