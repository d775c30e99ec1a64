<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>languages</name>
    <message>
        <source>English</source>
        <translation>Angla</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germana</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Ĉina</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Ĉina (simpligita)</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>No file name was given.</source>
        <translation>Neniu dosiernomo estis donita.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>rp16-cli works on radio image files (the 1024 bytes of the radio&apos;s memory).

Usage: rp16-cli COMMAND [ARGUMENTS] [--lang N]
       rp16-cli COMMAND --help

Commands:</source>
        <translation>rp16-cli prilaboras bildodosierojn de radioaparato (la 1024 bajtojn de ĝia memoro).

Uzo: rp16-cli KOMANDO [ARGUMENTOJ] [--lang N]
     rp16-cli KOMANDO --help

Komandoj:</translation>
    </message>
    <message>
        <source>rp16-cli: no command given. Try &quot;rp16-cli --help&quot;.</source>
        <translation>rp16-cli: neniu komando donita. Provu „rp16-cli --help“.</translation>
    </message>
</context>
<context>
    <name>rp16::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Lingvo de la programo:</translation>
    </message>
    <message>
        <source>rp16 starts again in the language you choose.</source>
        <translation>rp16 rekomenciĝas en la lingvo, kiun vi elektas.</translation>
    </message>
</context>
</TS>
