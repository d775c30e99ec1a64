<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>cli</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a value of --lang and its language, in a message</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of --lang in a message</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last value of --lang in a message</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source>--lang needs a value: %1</source>
        <translation>--lang braucht einen Wert: %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: use %2</source>
        <translation>unbekannte Sprache „%1“: verwenden Sie %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a value of --lang and its language, in the help</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of --lang in the help</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the language codes</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>rp16-cli works on radio image files (the 1024 bytes of the radio&apos;s memory).

Usage: rp16-cli COMMAND [ARGUMENTS] [--lang N]
       rp16-cli COMMAND --help

Commands:</source>
        <translation>rp16-cli bearbeitet Abbilddateien des Funkgeräts (die 1024 Bytes seines Speichers).

Aufruf: rp16-cli BEFEHL [ARGUMENTE] [--lang N]
        rp16-cli BEFEHL --help

Befehle:</translation>
    </message>
    <message>
        <source>Options:
  --lang N       language of texts and messages: %1
                 (also %2); without it, the language of the locale
  -h, --help     this help, or with a command, help on that command
  -v, --version  the version of rp16-cli

Exit status: 0 success, 1 a file or the radio failed, 2 a wrong command line.</source>
        <translation>Optionen:
  --lang N       Sprache der Texte und Meldungen: %1
                 (auch %2); ohne sie die Sprache der Locale
  -h, --help     diese Hilfe, mit einem Befehl die Hilfe zu diesem Befehl
  -v, --version  die Version von rp16-cli

Rückgabewert: 0 Erfolg, 1 eine Datei oder das Funkgerät hat versagt, 2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>rp16-cli: no command given. Try &quot;rp16-cli --help&quot;.</source>
        <translation>rp16-cli: kein Befehl angegeben. Hilfe mit „rp16-cli --help“.</translation>
    </message>
    <message>
        <source>rp16-cli: unknown command &quot;%1&quot;. Try &quot;rp16-cli --help&quot;.</source>
        <translation>rp16-cli: unbekannter Befehl „%1“. Hilfe mit „rp16-cli --help“.</translation>
    </message>
</context>
</TS>
