<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>languages</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Licence GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16 cannot read its settings file. %1

rp16 starts in English with no port chosen, and leaves the settings file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::AboutDialog</name>
    <message>
        <source>About rp16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs a two-way radio with 16 memory channels: read, edit, save and write its 1024-byte memory image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).
This program is free software: you can redistribute it and/or modify it under the terms of that licence. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::Application</name>
    <message>
        <source>Programs a two-way radio with 16 memory channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &lt;file&gt; as the settings file (language and port).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A radio image file to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[image]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one image file at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;rp16 --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::DocumentRecovery</name>
    <message>
        <source>Restore unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to a new image were saved. Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to %2 were saved. That file is no longer there; restore the changes as a new image?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16 ended after %1 before the changes to %2 were saved. Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::HelpCommands</name>
    <message>
        <source>&amp;User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the User Guide in the web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Backups Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder of the radio images kept before each write and after each read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder of the protocol logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The User Guide is not installed with this copy of rp16 (it is looked for in %1). It is the README of rp16&apos;s sources, as a web page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program is set up on this computer to show %1. Open it in your file manager or web browser yourself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16 starts again in the language you choose.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::MainFrame</name>
    <message>
        <source>Radio images (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open radio image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save radio image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new image with the default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a radio image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the image to its file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the image to a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language of the program; it starts again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About rp16...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program&apos;s version and licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16 could not be started again. The new language takes effect the next time you start rp16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language cannot be stored in the settings file %1, so rp16 keeps running in the current language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the radio&apos;s port in the Radio menu, then Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::MessageBoxReporter</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed on disk since rp16 opened or last saved it, perhaps by another copy of rp16. Saving replaces those changes.

Save the image to another file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the 1024 bytes of a radio image. Saving replaces all of it with the image.

Save the image to another file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::PortMenu</name>
    <message>
        <source>present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this serial port for the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the name of any serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stable name of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the name that stays with this cable when it is plugged in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the serial port, for example %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rp16::ProtocolLogCommand</name>
    <message>
        <source>Keep a &amp;Protocol Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every byte of each transfer into a file of its own in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
