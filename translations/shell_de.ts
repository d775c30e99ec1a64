<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>languages</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Licence GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.</translation>
    </message>
    <message>
        <source>rp16 cannot read its settings file. %1

rp16 starts in English with no port chosen, and leaves the settings file as it is.</source>
        <translation>rp16 kann seine Einstellungsdatei nicht lesen. %1

rp16 startet auf Englisch ohne gewählten Anschluss und lässt die Einstellungsdatei, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>rp16::AboutDialog</name>
    <message>
        <source>About rp16</source>
        <translation>Über rp16</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Programs a two-way radio with 16 memory channels: read, edit, save and write its 1024-byte memory image.</source>
        <translation>Programmiert ein Funkgerät mit 16 Speicherkanälen: sein 1024 Byte großes Speicherabbild lesen, bearbeiten, speichern und schreiben.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).
This program is free software: you can redistribute it and/or modify it under the terms of that licence. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).
Dieses Programm ist freie Software: Sie können es unter den Bedingungen dieser Lizenz weitergeben und/oder verändern. Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.</translation>
    </message>
</context>
<context>
    <name>rp16::Application</name>
    <message>
        <source>Programs a two-way radio with 16 memory channels.</source>
        <translation>Programmiert ein Funkgerät mit 16 Speicherkanälen.</translation>
    </message>
    <message>
        <source>Use &lt;file&gt; as the settings file (language and port).</source>
        <translation>&lt;Datei&gt; als Einstellungsdatei verwenden (Sprache und Schnittstelle).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Abbild</translation>
    </message>
    <message>
        <source>A radio image file to open.</source>
        <translation>Eine zu öffnende Abbilddatei.</translation>
    </message>
    <message>
        <source>[image]</source>
        <translation>[Abbild]</translation>
    </message>
    <message>
        <source>Name one image file at most.</source>
        <translation>Geben Sie höchstens eine Abbilddatei an.</translation>
    </message>
    <message>
        <source>Try &quot;rp16 --help&quot;.</source>
        <translation>Hilfe mit „rp16 --help“.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
</context>
<context>
    <name>rp16::DocumentRecovery</name>
    <message>
        <source>Restore unsaved changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to a new image were saved. Restore them?</source>
        <translation>rp16 wurde nach %1 beendet, bevor die Änderungen an einem neuen Abbild gespeichert waren. Wiederherstellen?</translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to %2 were saved. That file is no longer there; restore the changes as a new image?</source>
        <translation>rp16 wurde nach %1 beendet, bevor die Änderungen an %2 gespeichert waren. Diese Datei gibt es nicht mehr; die Änderungen als neues Abbild wiederherstellen?</translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to %2 were saved. Restore them?</source>
        <translation>rp16 wurde nach %1 beendet, bevor die Änderungen an %2 gespeichert waren. Wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>rp16::HelpCommands</name>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Read the User Guide in the web browser</source>
        <translation>Das Benutzerhandbuch im Webbrowser lesen</translation>
    </message>
    <message>
        <source>Open &amp;Backups Folder</source>
        <translation>Ordner der &amp;Sicherungen öffnen</translation>
    </message>
    <message>
        <source>Show the folder of the radio images kept before each write and after each read</source>
        <translation>Den Ordner der Abbilder zeigen, die vor jedem Schreiben und nach jedem Lesen aufbewahrt werden</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>Ordner der &amp;Protokolle öffnen</translation>
    </message>
    <message>
        <source>Show the folder of the protocol logs</source>
        <translation>Den Ordner der Übertragungsprotokolle zeigen</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The User Guide is not installed with this copy of rp16 (it is looked for in %1). It is the README of rp16&apos;s sources, as a web page.</source>
        <translation>Das Benutzerhandbuch ist bei diesem rp16 nicht installiert (es wird in %1 gesucht). Es ist die README der Quellen von rp16 als Webseite.</translation>
    </message>
    <message>
        <source>No program is set up on this computer to show %1. Open it in your file manager or web browser yourself.</source>
        <translation>Auf diesem Rechner ist kein Programm eingerichtet, das %1 zeigt. Öffnen Sie es selbst im Dateimanager oder Webbrowser.</translation>
    </message>
</context>
<context>
    <name>rp16::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Sprache des Programms:</translation>
    </message>
    <message>
        <source>rp16 starts again in the language you choose.</source>
        <translation>rp16 startet in der gewählten Sprache neu.</translation>
    </message>
</context>
<context>
    <name>rp16::MainFrame</name>
    <message>
        <source>Radio images (*.%1)</source>
        <translation>Funkgeräte-Abbilder (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open radio image</source>
        <translation>Funkgeräte-Abbild öffnen</translation>
    </message>
    <message>
        <source>Save radio image</source>
        <translation>Funkgeräte-Abbild speichern</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Neues Abbild</translation>
    </message>
    <message>
        <source>Start a new image with the default settings</source>
        <translation>Ein neues Abbild mit den Standardeinstellungen beginnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Abbild öffnen</translation>
    </message>
    <message>
        <source>Open a radio image file</source>
        <translation>Eine Abbilddatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Abbild speichern</translation>
    </message>
    <message>
        <source>Save the image to its file</source>
        <translation>Das Abbild in seiner Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save the image to a new file</source>
        <translation>Das Abbild in einer neuen Datei speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Choose language...</source>
        <translation>Sprache &amp;wählen...</translation>
    </message>
    <message>
        <source>Choose the language of the program; it starts again</source>
        <translation>Die Sprache des Programms wählen; es startet neu</translation>
    </message>
    <message>
        <source>&amp;About rp16...</source>
        <translation>Ü&amp;ber rp16...</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and licence</source>
        <translation>Version und Lizenz des Programms anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Keine Änderungen</translation>
    </message>
    <message>
        <source>No port chosen</source>
        <translation>Keine Schnittstelle gewählt</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Schnittstelle: %1</translation>
    </message>
    <message>
        <source>Open this image</source>
        <translation>Dieses Abbild öffnen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>rp16 could not be started again. The new language takes effect the next time you start rp16.</source>
        <translation>rp16 konnte nicht neu gestartet werden. Die neue Sprache gilt ab dem nächsten Start von rp16.</translation>
    </message>
    <message>
        <source>The language cannot be stored in the settings file %1, so rp16 keeps running in the current language.</source>
        <translation>Die Sprache kann nicht in der Einstellungsdatei %1 gespeichert werden; rp16 läuft deshalb in der bisherigen Sprache weiter.</translation>
    </message>
    <message>
        <source>Choose the radio&apos;s port in the Radio menu, then Test Connection</source>
        <translation>Im Menü Funkgerät die Schnittstelle wählen, dann Verbindung testen</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
</context>
<context>
    <name>rp16::MessageBoxReporter</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>%1 was changed on disk since rp16 opened or last saved it, perhaps by another copy of rp16. Saving replaces those changes.

Save the image to another file instead?</source>
        <translation>%1 wurde auf der Platte geändert, seit rp16 die Datei geöffnet oder zuletzt gespeichert hat, vielleicht von einer anderen Kopie von rp16. Speichern ersetzt diese Änderungen.

Das Abbild stattdessen in eine andere Datei speichern?</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the 1024 bytes of a radio image. Saving replaces all of it with the image.

Save the image to another file instead?</source>
        <translation>%1 enthält %2 Bytes, nicht die 1024 Bytes eines Funkgeräte-Abbilds. Speichern ersetzt alles darin durch das Abbild.

Das Abbild stattdessen in eine andere Datei speichern?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>rp16::PortMenu</name>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>Use this serial port for the radio</source>
        <translation>Diese serielle Schnittstelle für das Funkgerät verwenden</translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation>&amp;Andere Schnittstelle...</translation>
    </message>
    <message>
        <source>Type the name of any serial port</source>
        <translation>Den Namen einer beliebigen seriellen Schnittstelle eingeben</translation>
    </message>
    <message>
        <source>stable name of %1</source>
        <translation>fester Name von %1</translation>
    </message>
    <message>
        <source>Use the name that stays with this cable when it is plugged in again</source>
        <translation>Den Namen verwenden, den dieses Kabel auch nach erneutem Einstecken behält</translation>
    </message>
    <message>
        <source>Other port</source>
        <translation>Andere Schnittstelle</translation>
    </message>
    <message>
        <source>Name of the serial port, for example %1:</source>
        <translation>Name der seriellen Schnittstelle, zum Beispiel %1:</translation>
    </message>
</context>
<context>
    <name>rp16::ProtocolLogCommand</name>
    <message>
        <source>Keep a &amp;Protocol Log</source>
        <translation>&amp;Protokoll der Übertragung führen</translation>
    </message>
    <message>
        <source>Write every byte of each transfer into a file of its own in %1</source>
        <translation>Jedes Byte jeder Übertragung in eine eigene Datei in %1 schreiben</translation>
    </message>
</context>
</TS>
