<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>rp16::ConnectionTestCommand</name>
    <message>
        <source>&amp;Test Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>Check that the radio answers on the chosen port, without reading or writing</source>
        <translation>Prüfen, ob das Funkgerät an der gewählten Schnittstelle antwortet, ohne zu lesen oder zu schreiben</translation>
    </message>
    <message>
        <source>Testing the connection on %1...</source>
        <translation>Die Verbindung über %1 wird getestet...</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>The test could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation>Der Test konnte nicht gestartet werden: Das System kann keinen weiteren Thread anlegen. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
</context>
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
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>In &amp;mehrere Funkgeräte schreiben...</translation>
    </message>
    <message>
        <source>Write the channels and settings of this window to one radio after another</source>
        <translation>Die Kanäle und Einstellungen dieses Fensters in ein Funkgerät nach dem anderen schreiben</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>Sic&amp;herungen...</translation>
    </message>
    <message>
        <source>Open one of the radio images kept before each write and after each read</source>
        <translation>Eines der Abbilder öffnen, die vor jedem Schreiben und nach jedem Lesen aufbewahrt werden</translation>
    </message>
    <message>
        <source>Back &amp;up before writing</source>
        <translation>Vor dem Schreiben s&amp;ichern</translation>
    </message>
    <message>
        <source>Save the radio&apos;s memory in the backup folder before every write</source>
        <translation>Vor jedem Schreiben den Speicher des Funkgeräts im Sicherungsordner ablegen</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>Nach dem Schreiben &amp;prüfen</translation>
    </message>
    <message>
        <source>Read the radio back after every write and compare</source>
        <translation>Nach jedem Schreiben das Funkgerät zurücklesen und vergleichen</translation>
    </message>
    <message>
        <source>Open a Backup</source>
        <translation>Sicherung öffnen</translation>
    </message>
    <message>
        <source>Radio images (*.%1)</source>
        <translation>Funkgeräte-Abbilder (*.%1)</translation>
    </message>
</context>
<context>
    <name>rp16::RepeatWriteDialog</name>
    <message>
        <source>Write to Several Radios</source>
        <translation>In mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <source>Failures are listed here.</source>
        <translation>Fehlschläge werden hier aufgeführt.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No serial port is chosen. Close this and choose the radio&apos;s port in the Radio menu first.</source>
        <translation>Es ist keine serielle Schnittstelle gewählt. Schließen Sie dies und wählen Sie zuerst im Menü Funkgerät den Anschluss des Funkgeräts.</translation>
    </message>
    <message>
        <source>Connect the first radio to %1 and switch it on, then press Start. Each radio gets the channels and settings of this window. After each one, switch it off or unplug it and connect the next: it is written as soon as it answers.</source>
        <translation>Schließen Sie das erste Funkgerät an %1 an, schalten Sie es ein und drücken Sie Starten. Jedes Funkgerät erhält die Kanäle und Einstellungen dieses Fensters. Schalten Sie danach jedes aus oder ziehen Sie es ab und schließen Sie das nächste an: Es wird geschrieben, sobald es antwortet.</translation>
    </message>
    <message>
        <source>Written: %1    Failed: %2</source>
        <translation>Geschrieben: %1    Fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Writing radio %1.</source>
        <translation>Funkgerät %1 wird geschrieben.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird beendet...</translation>
    </message>
    <message>
        <source>Radio %1: %2</source>
        <translation>Funkgerät %1: %2</translation>
    </message>
    <message>
        <source>Radio %1 done. Connect the next radio and switch it on.</source>
        <translation>Funkgerät %1 fertig. Schließen Sie das nächste Funkgerät an und schalten Sie es ein.</translation>
    </message>
    <message>
        <source>Radio %1 failed. Switch it off and on to try it again, or connect the next radio and switch it on.</source>
        <translation>Funkgerät %1 fehlgeschlagen. Schalten Sie es aus und wieder ein, um es erneut zu versuchen, oder schließen Sie das nächste Funkgerät an und schalten Sie es ein.</translation>
    </message>
    <message>
        <source>Ended: %1 written, %2 failed.</source>
        <translation>Beendet: %1 geschrieben, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No radio answers on %1 yet. Connect a radio and switch it on.</source>
        <translation>An %1 antwortet noch kein Funkgerät. Schließen Sie ein Funkgerät an und schalten Sie es ein.</translation>
    </message>
    <message>
        <source>Another transfer with the radio is running.</source>
        <translation>Eine andere Übertragung mit dem Funkgerät läuft gerade.</translation>
    </message>
    <message>
        <source>The row could not be started: the system has no room for another thread. Close other programs and try again.</source>
        <translation>Die Reihe konnte nicht gestartet werden: Das System kann keinen weiteren Thread anlegen. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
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
    <message>
        <source>First the radio&apos;s present memory is saved as a backup.</source>
        <translation>Zuerst wird der jetzige Speicher des Funkgeräts als Sicherung abgelegt.</translation>
    </message>
    <message>
        <source>Afterwards the radio is read back to check what it holds.</source>
        <translation>Danach wird das Funkgerät zurückgelesen, um zu prüfen, was es enthält.</translation>
    </message>
    <message>
        <source>Write the &amp;Backup Back</source>
        <translation>&amp;Sicherung zurückschreiben</translation>
    </message>
</context>
</TS>
