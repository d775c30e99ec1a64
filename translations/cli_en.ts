<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>cli</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a value of --lang and its language, in a message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of --lang in a message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last value of --lang in a message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a value of --lang and its language, in the help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of --lang in the help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the language codes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16-cli works on radio image files (the 1024 bytes of the radio&apos;s memory).

Usage: rp16-cli COMMAND [ARGUMENTS] [--lang N]
       rp16-cli COMMAND --help

Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one tab-separated line per difference, English unless --lang:
channel&lt;TAB&gt;CHANNEL&lt;TAB&gt;COLUMN&lt;TAB&gt;A&lt;TAB&gt;B,
first-selector&lt;TAB&gt;A&lt;TAB&gt;B, band&lt;TAB&gt;A&lt;TAB&gt;B,
option&lt;TAB&gt;ID&lt;TAB&gt;A&lt;TAB&gt;B, dtmf&lt;TAB&gt;A&lt;TAB&gt;B, digits&lt;TAB&gt;A&lt;TAB&gt;B,
byte&lt;TAB&gt;OFFSET&lt;TAB&gt;A&lt;TAB&gt;B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list every difference between two images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists every difference between the images A and B (one of them may be &quot;-&quot;,
standard input): channel cells, the channel plan and band selectors, the
twenty function options, the DTMF and digit codes, and every other byte
that differs where no text does (its offset and both values in hex).
Prints nothing when they are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMAGE CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the channel table of IMAGE as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the channel table of IMAGE (&quot;-&quot;: standard input) to CSV (&quot;-&quot;:
standard output): RFC 4180, UTF-8, CRLF line ends. The first row holds the
captions Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,
Option C; then one row per channel 1 to 16 with its number and its seven
texts as the grid shows them (an empty channel: its number and seven empty
fields). Captions and texts are English, whatever the locale, unless --lang
is given. &quot;rp16-cli import&quot; reads the file back.

Examples:
  rp16-cli export radio.rp16 channels.csv
  rp16-cli export radio.rp16 - | column -s, -t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language of texts and messages: %1
(also %2); without it, the language of the locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this help, or with a command, help on that command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version of rp16-cli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take a channel table from a CSV file into IMAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 a file or the radio failed, 2 a wrong command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace FILE if it exists (without it, an existing FILE is kept
and the command fails)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the image of a new document to FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes FILE as saving a new, unedited document would: the default image
with 16 empty channels and both selectors on their first entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; is standard output, never a terminal: the image is binary.

Examples:
  rp16-cli new radio.rp16
  rp16-cli new - | rp16-cli show -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one line per port, the six fields separated by tabs (an empty
field for what a port does not have), without a header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the serial ports present, with the cable each belongs to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the serial ports the system has now: the port, the product&apos;s
description, its manufacturer, the USB vendor and product id, the serial
number and the stable name under /dev/serial/by-id. That name stays with
the cable when it is plugged in again, or into another USB socket, and
works as PORT like any other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also write a FILE longer than 1024 bytes (it becomes the
1024-byte image; without --force such a FILE is kept)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE CHANNEL COLUMN TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set one cell of the channel table in FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes TEXT into the cell of CHANNEL (1-16) and COLUMN (1-7) exactly as
typing it into that cell and pressing Enter would, with the band of the
image&apos;s band selector, stores the table into FILE and prints the channel.

Columns: 1 %1, 2 %2 (MHz, e.g. 446.00625), 3 %3,
4 %4 (Off, a CTCSS tone such as 88.5, or a DCS code such as D023N or
D023I), 5 %5, 6 %6, 7 %7 (Off or On).

A frequency outside the band is moved to the band edge, one off the 5 kHz
and 6.25 kHz steps down to the nearer step. A new channel (column 1 of an
empty channel) gets the same second frequency, tones Off and the default
options. An empty TEXT or 0 in column 1 deletes the channel. Other columns
of an empty channel are refused: set column 1 first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:
  rp16-cli set radio.rp16 1 1 446.00625
  rp16-cli set radio.rp16 1 3 88.5
  rp16-cli set radio.rp16 1 7 Off
  rp16-cli set radio.rp16 1 1 &quot;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one line per channel: the channel number and the seven cell texts,
separated by tabs (an empty cell is an empty field); then
&quot;first-selector&lt;TAB&gt;INDEX&quot; and &quot;band&lt;TAB&gt;INDEX&lt;TAB&gt;TEXT&quot;. The
texts are English, whatever the locale, unless --lang is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the channel table, the selectors and the settings of FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the 16 channels of FILE (&quot;-&quot;: standard input) as the channel grid
shows them (captions in the chosen language), then the preset and the band
selector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write every byte both ways into FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check that the radio answers on PORT, without reading or writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the radio the programming request and the inquiry, the first two
steps of every read and write, and stops there, as a failed transfer does:
nothing is read or written. Prints &quot;The radio answered.&quot; and exits with 0,
or says what went wrong (no such port, in use and by whom, no permission,
no answer and what to check) and exits with 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is
looked for under /dev. rp16-cli ports lists the ports present.

Example:
  rp16-cli test ttyUSB0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read the radio&apos;s memory over PORT into the image file FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads all 1024 bytes of the radio&apos;s memory over the serial port PORT and
writes them to FILE. FILE is written only when every block has arrived; a
failed read leaves it as it was. Progress is shown on stderr.

A copy is kept in the backup folder as YYYYMMDD-HHMMSS-PORT-read.rp16 and
named on stdout (&quot;Backup: PATH&quot;). The folder is --backup-dir DIR when given,
else RP16_BACKUP_DIR, else ~/.local/share/rp16/backups ($XDG_DATA_HOME).
--no-backup keeps no copy. --trace LOG writes every byte both ways into LOG.

PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is
looked for under /dev. The port printed by rp16-sim works as well.

Example:
  rp16-cli read ttyUSB0 radio.img</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave out stage 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave out stage 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backup folder (before RP16_BACKUP_DIR);
by default ~/.local/share/rp16/backups ($XDG_DATA_HOME)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a row of radios on one cable: after each radio,
switch it off or unplug it and connect the next one;
it is written as soon as it answers. Ctrl+C ends with
a summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write every byte both ways into LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the image FILE to the radio over PORT, backed up and checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang needs a value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16-cli: unknown command &quot;%1&quot;. Try &quot;rp16-cli --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16-cli: no command given. Try &quot;rp16-cli --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a JSON array instead (empty for equal images), one object per
difference: &quot;kind&quot; (channel, first_selector, band, option, dtmf,
digits, byte), &quot;a&quot; and &quot;b&quot; (the two texts, bytes in hex), and
&quot;channel&quot; with &quot;column&quot; (&quot;tone_1&quot; …), &quot;id&quot; or &quot;offset&quot; for
the kinds that have them; English unless --lang is given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 the images are the same, 1 they differ, 2 trouble (a file
cannot be read, a wrong command line), as diff has it.

Examples:
  rp16-cli diff radio.rp16 plan.rp16
  rp16-cli diff radio.rp16 - --tsv &lt; plan.rp16
  rp16-cli diff radio.rp16 plan.rp16 --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json and --tsv are two forms of one output: give one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a JSON array instead (empty when there is none), one object per
port: &quot;port&quot;, &quot;description&quot;, &quot;manufacturer&quot;, &quot;usb_id&quot;,
&quot;serial_number&quot;, &quot;stable_name&quot; (the empty text for what a port
does not have)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:
  rp16-cli ports
  rp16-cli ports --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one JSON document instead: &quot;channels&quot; (16 objects, each with
&quot;channel&quot; and the seven cells &quot;frequency_1&quot;, &quot;frequency_2&quot;,
&quot;tone_1&quot;, &quot;tone_2&quot;, &quot;option_a&quot;, &quot;option_b&quot;, &quot;option_c&quot;),
&quot;first_selector&quot; and &quot;band&quot; ({&quot;index&quot;, &quot;text&quot;}), &quot;options&quot;
({&quot;id&quot;, &quot;entry&quot;, &quot;text&quot;}), &quot;dtmf&quot; and &quot;digits&quot;; every text as
the table shows it, English unless --lang is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text and the --tsv forms end with one line per function option,
&quot;option&lt;TAB&gt;ID&lt;TAB&gt;ENTRY&lt;TAB&gt;TEXT&quot; (ENTRY -1 where the stored value
selects no entry), then &quot;dtmf&lt;TAB&gt;CODE&quot; and &quot;digits&lt;TAB&gt;CODE&quot;.

Examples:
  rp16-cli show radio.rp16
  rp16-cli show radio.rp16 --tsv --lang 0
  rp16-cli show radio.rp16 --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output is a terminal, and the image is 1024 bytes of binary: send it into a file or a pipe (&quot;&gt; radio.rp16&quot;, &quot;| rp16-cli show -&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be &quot;-&quot; here: it names a file or folder of its own, not standard input or output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio&apos;s memory went to standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; is standard output, never a terminal (the image is binary); the
backup&apos;s name then goes to stderr with the other messages:
  rp16-cli read ttyUSB0 - | rp16-cli show -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The write goes on to its end, so that the radio is not left half written; then rp16-cli stops. Ctrl+C again stops it now, half written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists and stays as it is; the protocol log is in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the protocol log %1 is incomplete: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;rp16-cli %1 --help&quot; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one of A and B can be &quot;-&quot; (standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMAGE is changed in place, so it must be a file, not &quot;-&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported; %2 is unchanged:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading from the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio %1 done. Connect the next radio and switch it on (Ctrl+C ends).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio %1 failed: %2
Switch it off and on to try it again, or connect the next radio and switch it on (Ctrl+C ends).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio answers on %1. Connect a radio and switch it on (Ctrl+C ends).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 written, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL must be a number from 1 to 16, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLUMN must be a number from 1 to 7, not &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the 1024 bytes of a radio image; set would cut it to 1024. Add --force to do so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone of the list. Valid tones:
  %2 (no tone)
  CTCSS tones in Hz:
    %3
  DCS codes, written D, the code and N or I (e.g. D023N, D754I):
    %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band (MHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the protocol log %1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio&apos;s memory is in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written all the same, and kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between file names</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image on standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would reach the radio wrongly; nothing has been sent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the image first, or write it as it is with --force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the image even when the check before the write
finds channels that would reach the radio wrongly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the image in FILE, unchanged, to the radio over the serial port PORT:
bytes 0 to 991; the radio keeps its own last two rows (992 to 1023). FILE
must hold a whole image of 1024 bytes; otherwise nothing is sent.

A write runs in three stages, each with its progress on stderr:
  1. Backing up: the radio&apos;s memory is read and saved in the backup folder
     as YYYYMMDD-HHMMSS-PORT-before-write.rp16; &quot;Backup: PATH&quot; on stdout.
  2. Writing: the image goes to the radio.
  3. Verifying: the radio is read again (a radio that restarts after a
     write is given 5 s) and bytes 0 to 991 are compared; &quot;Verified.&quot; on
     stdout. A difference names the first channel and column or setting.
Any failure says which stage failed; after the backup it names the backup
and the command that writes it back, an ordinary write:
  rp16-cli write --force PORT BACKUP

Before the port is opened the image is checked: a frequency outside the
band, a Frequency 2 without a Frequency 1, a frequency off the channel
steps or that is no decimal number, a tone outside the list. Such channels
are listed, nothing is sent and the exit status is 2; --force sends the
image as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file replaces the whole table: the channels in use
that it does not name are cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the channel rows of CSV (&quot;-&quot;: standard input) into IMAGE, each cell
as typing it into the grid would, and writes IMAGE. The file is what
&quot;rp16-cli export&quot; writes, or what a spreadsheet made of it: UTF-8 text or
GB18030 (GBK, as Chinese spreadsheets save it), comma, semicolon or tab as
separator, quoted fields, a byte order mark, CRLF or LF, blank lines,
captions and texts in English, German or Chinese, numbers such as 462.5625,
0 or 67.

Rows may come in any order and leave channels out; those stay as they are
(with --replace they are cleared, and the summary counts them).
An empty Frequency 1 deletes the channel; an empty or zero Frequency 2 is
stored as 0.00000; an empty tone or option keeps the channel&apos;s. A frequency
off the channel raster moves onto it (the summary counts them); one outside
the image&apos;s band, or a tone or option text outside its list, is an error.

All or nothing: with any error IMAGE stays as it was, and the errors are
listed as LINE:COLUMN: reason (the header is line 1, Channel column 1; at
most 20, then how many more). Exit status 2 for errors in the file, 1 when
a file cannot be read or written.

Examples:
  rp16-cli import radio.rp16 channels.csv
  rp16-cli export radio.rp16 - | sed s/88.5/67.0/ |
    rp16-cli import radio.rp16 -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report and --label go with --repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--label names the row in its report: give --report FILE too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --repeat: keep a report, one CSV line per radio
(time, radio, label, backup, written, verified,
failure); FILE must not exist yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a label for the row, in every line of its report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is
looked for under /dev. The port printed by rp16-sim works as well.
FILE &quot;-&quot; is standard input.

Examples:
  rp16-cli write ttyUSB0 radio.img
  rp16-cli write --repeat ttyUSB0 club.img
  rp16-cli write --repeat --report spring.csv --label Scouts ttyUSB0 club.img
  rp16-cli read ttyUSB0 - | rp16-cli write ttyUSB1 -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For one run, --backup-dir names another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rp16-cli ports lists the ports present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To write it back: rp16-cli write --force %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
