<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>link</name>
    <message>
        <source>The radio has been read, but its backup was not saved. %1</source>
        <translation>Das Funkgerät wurde gelesen, aber seine Sicherung wurde nicht gespeichert. %1</translation>
    </message>
    <message>
        <source>Serial ports present now: %1.</source>
        <translation>Jetzt vorhandene serielle Schnittstellen: %1.</translation>
    </message>
    <message>
        <source>No serial port is present now.</source>
        <translation>Zurzeit ist keine serielle Schnittstelle vorhanden.</translation>
    </message>
    <message>
        <source>A USB cable shows up as /dev/ttyUSB0 or /dev/ttyACM0 (or with a higher number) once it is plugged in.</source>
        <translation>Ein USB-Kabel erscheint nach dem Einstecken als /dev/ttyUSB0 oder /dev/ttyACM0 (oder mit einer höheren Nummer).</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>It is held by %1.</source>
        <translation>Sie wird belegt von %1.</translation>
    </message>
    <message>
        <source>%1 is running and may be holding it.</source>
        <translation>%1 läuft und belegt sie möglicherweise.</translation>
    </message>
    <message>
        <source>Close the program that uses it (a terminal program, another programming tool) and try again.</source>
        <translation>Schließen Sie das Programm, das sie benutzt (ein Terminalprogramm, ein anderes Programmierwerkzeug), und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>ModemManager probes every new serial port for a modem. Stop it (sudo systemctl stop ModemManager), or install rp16&apos;s udev rule 70-rp16-cables.rules (see the README) so that it leaves programming cables alone; then unplug the cable and plug it in again.</source>
        <translation>ModemManager prüft jede neue serielle Schnittstelle auf ein Modem. Beenden Sie es (sudo systemctl stop ModemManager) oder installieren Sie die udev-Regel 70-rp16-cables.rules von rp16 (siehe README), damit es Programmierkabel in Ruhe lässt; ziehen Sie dann das Kabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>brltty, the service for braille displays, takes some USB serial adapters for its own. If you use no braille display, remove it (sudo apt remove brltty); then unplug the cable and plug it in again.</source>
        <translation>brltty, der Dienst für Braillezeilen, beansprucht manche USB-Seriell-Adapter für sich. Wenn Sie keine Braillezeile benutzen, entfernen Sie ihn (sudo apt remove brltty); ziehen Sie dann das Kabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>Something did answer on %1, but not the way this radio does (it sent %2): probably the wrong port, or a cable for another device.</source>
        <translation>Auf %1 hat etwas geantwortet, aber nicht so, wie dieses Funkgerät antwortet (es kam %2): wahrscheinlich die falsche Schnittstelle oder ein Kabel für ein anderes Gerät.</translation>
    </message>
    <message>
        <source>%1 is also open in %2.</source>
        <translation>%1 ist auch geöffnet in %2.</translation>
    </message>
    <message>
        <source>The radio answered.</source>
        <translation>Das Funkgerät hat geantwortet.</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>Das Funkgerät antwortet nicht.</translation>
    </message>
    <message>
        <source>The radio answered but is not ready for programming. Switch it off and on again and retry.</source>
        <translation>Das Funkgerät hat geantwortet, ist aber nicht zum Programmieren bereit. Schalten Sie es aus und wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Reading from the radio failed. The data received so far has been discarded; nothing has been changed.</source>
        <translation>Das Lesen aus dem Funkgerät ist fehlgeschlagen. Die bisher empfangenen Daten wurden verworfen; es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Writing to the radio failed. Its memory may now be incomplete; write to the radio again.</source>
        <translation>Das Schreiben in das Funkgerät ist fehlgeschlagen. Sein Speicher ist jetzt möglicherweise unvollständig; schreiben Sie erneut in das Funkgerät.</translation>
    </message>
    <message>
        <source>The serial port cannot be opened.</source>
        <translation>Die serielle Schnittstelle kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No serial port has been named.</source>
        <translation>Es wurde keine serielle Schnittstelle angegeben.</translation>
    </message>
    <message>
        <source>There is no serial port %1.</source>
        <translation>Es gibt keine serielle Schnittstelle %1.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 ist keine serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the radio&apos;s serial port.</source>
        <translation>%1 ist das Terminal, in dem dieses Programm läuft, nicht die serielle Schnittstelle des Funkgeräts.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird gerade von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>You have no permission to use %1.</source>
        <translation>Sie haben keine Berechtigung, %1 zu benutzen.</translation>
    </message>
    <message>
        <source>Add yourself to the group %1 (for example: sudo adduser %2 %1), then log out and in again.</source>
        <translation>Nehmen Sie sich in die Gruppe %1 auf (zum Beispiel: sudo adduser %2 %1) und melden Sie sich danach ab und wieder an.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The protocol log %1 cannot be created (%2). The radio is used all the same, without a log.</source>
        <translation>Das Protokoll %1 kann nicht angelegt werden (%2). Das Funkgerät wird trotzdem benutzt, ohne Protokoll.</translation>
    </message>
    <message>
        <source>Every block has been moved.</source>
        <translation>Alle Blöcke wurden übertragen.</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Backing up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Read from the Radio</source>
        <translation>Aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Write to the Radio</source>
        <translation>In das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Write the Backup Back to the Radio</source>
        <translation>Die Sicherung in das Funkgerät zurückschreiben</translation>
    </message>
    <message>
        <source>Backing up failed, so nothing has been written: %1</source>
        <translation>Das Sichern ist fehlgeschlagen, daher wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>Writing failed: %1</source>
        <translation>Das Schreiben ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Verifying failed: %1</source>
        <translation>Die Prüfung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the radio did not answer after the write.</source>
        <translation>das Funkgerät hat nach dem Schreiben nicht geantwortet.</translation>
    </message>
    <message>
        <source>channel %1, column %2</source>
        <translation>Kanal %1, Spalte %2</translation>
    </message>
    <message>
        <source>channel %1 (byte %2 of its record, which no column shows)</source>
        <translation>Kanal %1 (Byte %2 seines Eintrags, das keine Spalte zeigt)</translation>
    </message>
    <message>
        <source>the digit code</source>
        <translation>der Zifferncode</translation>
    </message>
    <message>
        <source>option %1 of the function settings</source>
        <translation>Option %1 der Funktionseinstellungen</translation>
    </message>
    <message>
        <source>the function settings (byte %1)</source>
        <translation>die Funktionseinstellungen (Byte %1)</translation>
    </message>
    <message>
        <source>the DTMF code</source>
        <translation>der DTMF-Code</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>the radio holds other bytes than were written: %1 bytes differ, the first in %2.</source>
        <translation>das Funkgerät enthält andere Bytes als geschrieben: %1 Bytes weichen ab, das erste in %2.</translation>
    </message>
    <message>
        <source>Reading was stopped on request, between two blocks. The data received so far has been discarded; nothing has been changed.</source>
        <translation>Das Lesen wurde auf Wunsch angehalten, zwischen zwei Blöcken. Die bisher empfangenen Daten wurden verworfen; es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>the radio stopped answering while it was read back.</source>
        <translation>das Funkgerät hat beim Zurücklesen aufgehört zu antworten.</translation>
    </message>
    <message>
        <source>Verifying was stopped on request.</source>
        <translation>Die Prüfung wurde auf Wunsch angehalten.</translation>
    </message>
    <message>
        <source>The radio holds the new image, but it has not been checked.</source>
        <translation>Das Funkgerät enthält das neue Abbild, es wurde aber nicht geprüft.</translation>
    </message>
    <message>
        <source>Writing was stopped on request after %1 of %2 blocks: the radio is half written.</source>
        <translation>Das Schreiben wurde auf Wunsch nach %1 von %2 Blöcken angehalten: Das Funkgerät ist halb beschrieben.</translation>
    </message>
    <message>
        <source>Write an image to it again before you use it.</source>
        <translation>Schreiben Sie erneut ein Abbild hinein, bevor Sie es benutzen.</translation>
    </message>
    <message>
        <source>The transfer was stopped on request, between two blocks.</source>
        <translation>Die Übertragung wurde auf Wunsch angehalten, zwischen zwei Blöcken.</translation>
    </message>
    <message>
        <source>The row&apos;s report could not be written: %1</source>
        <translation>Der Bericht der Reihe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The report needs a file name.</source>
        <translation>Der Bericht braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 exists already; a report never replaces a file. Choose another name.</source>
        <translation>%1 gibt es schon; ein Bericht ersetzt nie eine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A USB cable gets a COM port (COM3, COM4 …) once its driver is installed. The Device Manager (right-click the Start button) shows its number under &quot;Ports (COM &amp; LPT)&quot;; its properties can change it (Port Settings, Advanced). A cable with a warning sign, or under &quot;Other devices&quot;, needs the driver from the cable&apos;s maker.</source>
        <translation>Ein USB-Kabel erhält eine COM-Schnittstelle (COM3, COM4 …), sobald sein Treiber installiert ist. Der Geräte-Manager (Rechtsklick auf die Start-Schaltfläche) zeigt ihre Nummer unter „Anschlüsse (COM &amp; LPT)“; in den Eigenschaften lässt sie sich ändern (Anschlusseinstellungen, Erweitert). Ein Kabel mit Warnzeichen oder unter „Andere Geräte“ braucht den Treiber vom Hersteller des Kabels.</translation>
    </message>
    <message>
        <source>Windows does not say which program holds it. Process Explorer from Microsoft finds it: Find, Find Handle or DLL, then search for %1.</source>
        <translation>Windows sagt nicht, welches Programm sie belegt. Der Process Explorer von Microsoft findet es: Find, Find Handle or DLL, dann nach %1 suchen.</translation>
    </message>
    <message>
        <source>Check, then try again:
- Is the radio switched on?
- Is the cable&apos;s plug pushed fully into the radio&apos;s jack? Many need a firm push past the first click.
- Is the right port chosen? The cable&apos;s port is the one that goes away from the list of ports when it is unplugged.</source>
        <translation>Prüfen Sie und versuchen Sie es dann erneut:
- Ist das Funkgerät eingeschaltet?
- Steckt der Stecker des Kabels ganz in der Buchse des Funkgeräts? Viele brauchen nach dem ersten Klicken noch einen kräftigen Druck.
- Ist die richtige Schnittstelle gewählt? Die des Kabels verschwindet aus der Liste der Schnittstellen, wenn es abgezogen wird.</translation>
    </message>
    <message>
        <source>The radio stopped answering part-way: most likely the cable was pulled out or the radio was switched off (or its battery ran low). Check that the cable&apos;s plug sits fully in the radio&apos;s jack and that the radio is on, then try again.</source>
        <translation>Das Funkgerät hat mittendrin aufgehört zu antworten: Wahrscheinlich wurde das Kabel abgezogen oder das Funkgerät ausgeschaltet (oder sein Akku ist schwach geworden). Prüfen Sie, dass der Stecker des Kabels ganz in der Buchse steckt und das Funkgerät eingeschaltet ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The radio&apos;s memory from before the write is in the backup %1.</source>
        <translation>Der Speicher des Funkgeräts von vor dem Schreiben steht in der Sicherung %1.</translation>
    </message>
</context>
<context>
    <name>rp16::BackupsDialog</name>
    <message>
        <source>Read from the radio</source>
        <translation>Vom Funkgerät gelesen</translation>
    </message>
    <message>
        <source>Before a write</source>
        <translation>Vor einem Schreiben</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Backups in %1, the newest first:</source>
        <translation>Sicherungen in %1, die neueste zuerst:</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Gesichert</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Other &amp;File...</source>
        <translation>Andere &amp;Datei...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
        <source>Some channels would reach the radio wrongly:</source>
        <translation>Einige Kanäle kämen falsch ins Funkgerät:</translation>
    </message>
    <message>
        <source>Correct them in the table first, or write anyway.</source>
        <translation>Berichtigen Sie sie zuerst in der Tabelle, oder schreiben Sie trotzdem.</translation>
    </message>
    <message>
        <source>Write &amp;Anyway</source>
        <translation>&amp;Trotzdem schreiben</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>In mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <source>The read was cancelled; nothing has been changed.</source>
        <translation>Das Lesen wurde abgebrochen; nichts wurde geändert.</translation>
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
    <message>
        <source>Failures</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>for instance: Scouts, spring camp</source>
        <translation>zum Beispiel: Pfadfinder, Frühjahrslager</translation>
    </message>
    <message>
        <source>Label for the report</source>
        <translation>Bezeichnung für den Bericht</translation>
    </message>
    <message>
        <source>&amp;Label for the report (optional):</source>
        <translation>&amp;Bezeichnung für den Bericht (freiwillig):</translation>
    </message>
    <message>
        <source>Open &amp;Report</source>
        <translation>Bericht ö&amp;ffnen</translation>
    </message>
    <message>
        <source>No program opened the report. It is in %1</source>
        <translation>Kein Programm hat den Bericht geöffnet. Er steht in %1</translation>
    </message>
    <message>
        <source>The report is in %1</source>
        <translation>Der Bericht steht in %1</translation>
    </message>
</context>
<context>
    <name>rp16::TransferDialog</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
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
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Connect the radio to %1 and switch it on.</source>
        <translation>Schließen Sie das Funkgerät an %1 an und schalten Sie es ein.</translation>
    </message>
    <message>
        <source>The radio&apos;s memory will be replaced by the backup %1, saved %2. Write it?</source>
        <translation>Der Speicher des Funkgeräts wird durch die Sicherung %1 vom %2 ersetzt. Schreiben?</translation>
    </message>
</context>
</TS>
