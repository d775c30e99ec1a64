"""Orca against rp16, as a person meets them: see tools/check-orca.sh.

Starts the private desktop of tests/access, a speech server that logs what
it is given, Orca, a virtual radio and rp16 with channel 3's Tone 1 at
88.5 Hz; then presses the keys a person would and prints every text Orca
gave the speech server. Checks that Orca said the channel plan list with
its value, the grid's cell with its channel, column and value, and the end
of a read. ORCA_LOG names a file for Orca's own debug output.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "access"))

import desktop as access  # noqa: E402

RADIO_PACE = os.environ.get("RADIO_PACE", "--paced").split()

# What must have been said, each a pattern over the texts said, one a line
# (Orca says a list's name and its value one after the other).
EXPECTED = [
    ("the channel plan list and its value", re.compile(r"Channel plan[^\n]*\n?[^\n]*PMR446")),
    ("channel 3's Tone 1 with its value", re.compile(r"Channel 3, Tone 1: 88\.5")),
    ("the end of the read", re.compile(r"The radio on .* has been read")),
]


SPEECH_SERVER_CONFIG = """LogLevel 5
LogDir "%s"
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
"""

# The speech goes to ALSA's null device: this machine has no sound card,
# and a synthesizer waiting for one would hold Orca at its first words.
NULL_SOUND = "pcm.!default { type null }\n"

RECEIVED = re.compile(r"Buffer: \|(.*)$")


class SpeechServer:
    """speech-dispatcher of its own, on the desktop's runtime folder, logging every text it receives."""

    def __init__(self, desk, home):
        config = os.path.join(home, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        self.log_dir = os.path.join(home, "speech-log")
        os.makedirs(self.log_dir)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECH_SERVER_CONFIG % self.log_dir)
        with open("/etc/speech-dispatcher/modules/espeak-ng.conf") as source, \
                open(os.path.join(config, "modules", "espeak-ng.conf"), "w") as f:
            f.write(source.read())
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write(NULL_SOUND)
        socket_folder = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher")
        os.makedirs(socket_folder, exist_ok=True)
        self.socket = os.path.join(socket_folder, "speechd.sock")
        env = dict(os.environ, HOME=home)
        desk.children.append(subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--communication-method", "unix_socket", "--socket-path", self.socket],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not desk.wait_for(lambda: os.path.exists(self.socket), timeout=20):
            raise access.Unavailable("speech-dispatcher did not start")

    def received(self):
        """Every text the server was given to speak, its markup taken out."""
        try:
            with open(os.path.join(self.log_dir, "speech-dispatcher.log"), encoding="utf-8", errors="replace") as log:
                return [re.sub(r"<[^>]*>", "", m.group(1)) for m in map(RECEIVED.search, log) if m]
        except FileNotFoundError:
            return []


class Orca:
    """Orca on the desktop's buses and its own speech server; its debug
    output goes to debug_log when one is named (it slows Orca down)."""

    def __init__(self, desk, debug_log=None):
        home = tempfile.mkdtemp(prefix="orca-home-", dir=desk.work)
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs)
        self.speech = SpeechServer(desk, home)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                   SPEECHD_ADDRESS="unix_socket:" + self.speech.socket)
        command = ["orca", "--replace", "-u", prefs]
        if debug_log:
            command += ["--debug-file", debug_log]
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.STDOUT)
        desk.children.append(self.process)

    def said(self):
        """Every text Orca gave the speech server so far (the pauses between them left out)."""
        return [line for line in self.speech.received() if line.strip(" .")]

    def wait_until_said(self, desk, pattern, since, timeout=30):
        """The first text said after the first `since` texts that matches pattern, or None."""
        def found():
            for line in self.said()[since:]:
                if pattern.search(line):
                    return line
            return None
        return desk.wait_for(found, timeout)


def image_with_tone(desk):
    folder = tempfile.mkdtemp(prefix="image-", dir=desk.work)
    path = os.path.join(folder, "tones.rp16")
    with open(os.path.join(access.DATA_DIR, "presets", "pmr446.rp16"), "rb") as preset, open(path, "wb") as out:
        out.write(preset.read())
    cli = os.path.join(access.BIN_DIR, "rp16-cli")
    subprocess.run([cli, "set", path, "3", "3", "88.5"], check=True, stdout=subprocess.DEVNULL)
    return path


def walk(desk, orca):
    """Presses the keys; returns the spoken lines and what went unsaid."""
    image = image_with_tone(desk)
    # At the pace of a real radio on a 9600-baud line.
    port = desk.run_radio("--image", os.path.join(access.DATA_DIR, "presets", "frs.rp16"), *RADIO_PACE)
    start = len(orca.said())
    first_cell = re.compile(r"Channel 1, Frequency 1")

    def press(keys, heard, timeout=10):
        """Presses each key of keys (a name and its modifiers), as a person
        would: each answer heard before the next key; then waits for heard."""
        mark = len(orca.said())
        for key in keys:
            desk.key(*key)
            time.sleep(0.4)
        orca.wait_until_said(desk, heard, mark, timeout)

    program = desk.run_rp16("en", [image], port=port)
    try:
        # Orca reads the window when it takes the focus: the first cell.
        orca.wait_until_said(desk, first_cell, start, timeout=30)
        press([("Tab",)], re.compile("PMR446"))
        press([("Down",), ("Up",)], re.compile("PMR446"))
        press([("Tab", "Shift")], first_cell)
        press([("Down",), ("Down",), ("Right",), ("Right",)], EXPECTED[1][1])
        # Read from the radio: Ctrl+R, then Start (Alt+S).
        press([("r", "Control")], re.compile("Read from the Radio"))
        press([("s", "Alt")], EXPECTED[2][1], timeout=60)
        time.sleep(1.0)  # what Orca says after it
    finally:
        program.close()
    said = orca.said()[start:]
    unsaid = [what for what, pattern in EXPECTED if not pattern.search("\n".join(said))]
    return said, unsaid


def main():
    if not access.BIN_DIR or not os.path.exists(os.path.join(access.BIN_DIR, "rp16")):
        print("check-orca: RP16_BIN_DIR must name the folder of the built rp16", file=sys.stderr)
        return 2
    try:
        desk = access.Desktop().start()
    except access.Unavailable as why:
        print("check-orca: %s" % why, file=sys.stderr)
        return 2
    access.DESKTOP = desk
    try:
        orca = Orca(desk, os.environ.get("ORCA_LOG"))
        # Orca's first words: "Screen reader on."
        if not desk.wait_for(lambda: orca.said() or orca.process.poll() is not None, timeout=60) \
                or orca.process.poll() is not None:
            print("check-orca: Orca did not start or did not speak", file=sys.stderr)
            return 1
        said, unsaid = walk(desk, orca)
    finally:
        desk.close()
    print("What Orca gave speech-dispatcher to speak, in order:")
    for line in said:
        print("  " + line)
    for what in unsaid:
        print("check-orca: Orca did not say %s" % what, file=sys.stderr)
    return 1 if unsaid else 0


if __name__ == "__main__":
    sys.exit(main())
