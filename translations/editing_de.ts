<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>rp16::EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ausschnei&amp;den</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste tab-separated cells from the current cell on, each as if typed</source>
        <translation>Zellen mit Tabulatoren ab der aktuellen Zelle einfügen, jede wie eingetippt</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select every cell of the channel table</source>
        <translation>Alle Zellen der Kanaltabelle auswählen</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>Kanal ein&amp;fügen</translation>
    </message>
    <message>
        <source>Insert an empty channel here; the channels below move down</source>
        <translation>Hier einen leeren Kanal einfügen; die Kanäle darunter rücken nach unten</translation>
    </message>
    <message>
        <source>&amp;Delete Channel</source>
        <translation>Kanal l&amp;öschen</translation>
    </message>
    <message>
        <source>Delete the selected channels; the channels below move up</source>
        <translation>Die gewählten Kanäle löschen; die Kanäle darunter rücken nach oben</translation>
    </message>
    <message>
        <source>The channel trades places with the one above</source>
        <translation>Der Kanal tauscht den Platz mit dem darüber</translation>
    </message>
    <message>
        <source>The channel trades places with the one below</source>
        <translation>Der Kanal tauscht den Platz mit dem darunter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>These cells cannot be copied together. Select one block of cells, or whole channels.</source>
        <translation>Diese Zellen lassen sich nicht zusammen kopieren. Wählen Sie einen Block von Zellen oder ganze Kanäle.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n cell(s)</source>
        <translation>
            <numerusform>%n Zelle ausschneiden</numerusform>
            <numerusform>%n Zellen ausschneiden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n cell(s)</source>
        <translation>
            <numerusform>%n Zelle einfügen</numerusform>
            <numerusform>%n Zellen einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds no cells that the channel table can take.</source>
        <translation>Nichts wurde eingefügt: Die Zwischenablage enthält keine Zellen, die die Kanaltabelle übernehmen kann.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) beyond channel 16 or column 7 were left out.</source>
        <translation>
            <numerusform>%n Zelle jenseits von Kanal 16 oder Spalte 7 wurde weggelassen.</numerusform>
            <numerusform>%n Zellen jenseits von Kanal 16 oder Spalte 7 wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) could not be taken and were left as they were:</source>
        <translation>
            <numerusform>%n Zelle konnte nicht übernommen werden und blieb, wie sie war:</numerusform>
            <numerusform>%n Zellen konnten nicht übernommen werden und blieben, wie sie waren:</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert Channel</source>
        <translation>Kanal einfügen</translation>
    </message>
    <message>
        <source>No channel can be inserted: channel 16 is in use and would fall off the end. Clear or delete a channel first.</source>
        <translation>Es kann kein Kanal eingefügt werden: Kanal 16 ist belegt und würde hinten herausfallen. Leeren oder löschen Sie zuerst einen Kanal.</translation>
    </message>
    <message>
        <source>Insert channel %1</source>
        <translation>Kanal %1 einfügen</translation>
    </message>
    <message>
        <source>Delete channel %1</source>
        <translation>Kanal %1 löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n channel(s)</source>
        <translation>
            <numerusform>%n Kanal löschen</numerusform>
            <numerusform>%n Kanäle löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Move channel %1 up</source>
        <translation>Kanal %1 nach oben</translation>
    </message>
    <message>
        <source>Move channel %1 down</source>
        <translation>Kanal %1 nach unten</translation>
    </message>
    <message>
        <source>&amp;Move Channel Up</source>
        <translation>Kanal nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Channel D&amp;own</source>
        <translation>Kanal nach &amp;unten</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text</source>
        <translation>Die gewählten Zellen als Text mit Tabulatoren kopieren</translation>
    </message>
    <message>
        <source>Copy the selected cells, then clear them</source>
        <translation>Die gewählten Zellen kopieren, dann leeren</translation>
    </message>
    <message>
        <source>Cl&amp;ear Cells</source>
        <translation>Zellen &amp;leeren</translation>
    </message>
    <message>
        <source>Clear the selected cells: tones and options to their defaults; a cleared Frequency 1 deletes its channel</source>
        <translation>Die gewählten Zellen leeren: Töne und Optionen auf ihre Vorgaben; eine geleerte Frequenz 1 löscht ihren Kanal</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is no channel: write a number from 1 to 16</source>
        <translation>Zeile %1: „%2“ ist kein Kanal: schreiben Sie eine Zahl von 1 bis 16</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… und %n weitere.</numerusform>
            <numerusform>… und %n weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pasted frequencies were moved into the band or onto the channel steps; the first: %1</source>
        <translation>
            <numerusform>%n eingefügte Frequenz wurde ins Band oder auf das Kanalraster verschoben: %1</numerusform>
            <numerusform>%n eingefügte Frequenzen wurden ins Band oder auf das Kanalraster verschoben; die erste: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cell(s)</source>
        <translation>
            <numerusform>%n Zelle leeren</numerusform>
            <numerusform>%n Zellen leeren</numerusform>
        </translation>
    </message>
</context>
</TS>
