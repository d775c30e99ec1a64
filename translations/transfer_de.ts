<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>rp16::RadioTransferCommands</name>
    <message>
        <source>&amp;Read from Radio...</source>
        <translation>Aus Funkgerät &amp;lesen...</translation>
    </message>
    <message>
        <source>Read from the radio</source>
        <translation>Aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Read the radio&apos;s channels and settings into this window</source>
        <translation>Die Kanäle und Einstellungen des Funkgeräts in dieses Fenster lesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>&amp;Write to Radio...</source>
        <translation>In Funkgerät &amp;schreiben...</translation>
    </message>
    <message>
        <source>Write to the radio</source>
        <translation>In das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Write the channels and settings of this window to the radio</source>
        <translation>Die Kanäle und Einstellungen dieses Fensters in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Reading from the radio on %1</source>
        <translation>Funkgerät an %1 wird gelesen</translation>
    </message>
    <message>
        <source>Writing to the radio on %1</source>
        <translation>Funkgerät an %1 wird beschrieben</translation>
    </message>
    <message>
        <source>The radio on %1 has been read</source>
        <translation>Funkgerät an %1 gelesen</translation>
    </message>
    <message>
        <source>The radio on %1 has been written</source>
        <translation>Funkgerät an %1 beschrieben</translation>
    </message>
    <message>
        <source>Read from radio</source>
        <translation>Aus dem Funkgerät lesen</translation>
    </message>
</context>
<context>
    <name>rp16::TransferDialog</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No serial port is chosen. Press Cancel and choose the radio&apos;s port in the Radio menu first.</source>
        <translation>Es ist keine serielle Schnittstelle gewählt. Drücken Sie „Abbrechen“ und wählen Sie zuerst im Menü „Funkgerät“ die Schnittstelle des Funkgeräts.</translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on, then press Start. The channels and settings in this window will be replaced by the radio&apos;s.</source>
        <translation>Schließen Sie das Funkgerät an %1 an, schalten Sie es ein und drücken Sie dann „Starten“. Die Kanäle und Einstellungen in diesem Fenster werden durch die des Funkgeräts ersetzt.</translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on, then press Start. The radio&apos;s channels and settings will be replaced by the ones in this window.</source>
        <translation>Schließen Sie das Funkgerät an %1 an, schalten Sie es ein und drücken Sie dann „Starten“. Die Kanäle und Einstellungen des Funkgeräts werden durch die aus diesem Fenster ersetzt.</translation>
    </message>
    <message>
        <source>The transfer could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation>Die Übertragung konnte nicht gestartet werden: Das System kann keinen weiteren Thread anlegen. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
