"""A private desktop in which rp16 is seen as a screen reader sees it.

Starts Xvfb, a session D-Bus and the accessibility bus (at-spi-bus-launcher,
which brings the registry), runs rp16 there with accessibility on, and
reads the tree and the events over AT-SPI with pyatspi, as Orca does. Keys
go in through the registry, as a screen reader's own would.

A test module calls run_tests(): it skips (exit 77) only when a bus cannot
start on this machine, with the reason.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77

KEYSYMS = {
    "Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "Home": 0xFF50, "Left": 0xFF51, "Up": 0xFF52,
    "Right": 0xFF53, "Down": 0xFF54, "End": 0xFF57, "Menu": 0xFF67, "F10": 0xFFC7,
}
MODIFIER_MASKS = {"Shift": 1, "Control": 4, "Alt": 8}

BIN_DIR = os.environ.get("RP16_BIN_DIR", "")
DATA_DIR = os.environ.get("RP16_DATA_DIR", "")


class Unavailable(Exception):
    """A bus or display could not start here."""


def _read_line_from(fd, what, timeout=20):
    """The first line a child writes to fd, within timeout seconds."""
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while b"\n" not in data and time.monotonic() < deadline:
        try:
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            data += chunk
        except BlockingIOError:
            time.sleep(0.02)
    os.close(fd)
    line = data.decode(errors="replace").strip().splitlines()
    if not line:
        raise Unavailable("%s did not start" % what)
    return line[0]


STATE_ENABLED = None  # pyatspi's, once it is imported


def labelled_by(node):
    """The name of the label a screen reader reads for node (its labelled-by relation), or None."""
    import pyatspi
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
            return relation.getTarget(0).name
    return None


class Event:
    def __init__(self, raw):
        self.type = raw.type
        self.detail1 = raw.detail1
        self.source = raw.source
        try:
            self.role = raw.source.getRoleName()
            self.name = raw.source.name
            self.description = raw.source.description
            # What a screen reader calls the object: its label, else its name.
            self.called = labelled_by(raw.source) or self.name
            self.enabled = raw.source.getState().contains(STATE_ENABLED)
        except Exception:  # the object went away meanwhile
            self.role, self.name, self.description, self.called, self.enabled = "", "", "", "", False
        self.data = raw.any_data if isinstance(raw.any_data, str) else None

    def __repr__(self):
        return "%s(%s %r %r)" % (self.type, self.role, self.called, self.data)


class Desktop:
    """Xvfb, a session bus and the accessibility bus, for the life of a module."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="rp16-access-")
        self.children = []
        self.events = []
        self.pyatspi = None
        self.glib = None

    def start(self):
        for tool in ("Xvfb", "dbus-daemon", "/usr/libexec/at-spi-bus-launcher"):
            if not shutil.which(tool):
                raise Unavailable("%s is not installed (tools/install-deps.sh installs it)" % tool)
        read, write = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                    pass_fds=[write])
        os.close(write)
        os.environ["DISPLAY"] = ":" + _read_line_from(read, "Xvfb")
        read, write = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write], pass_fds=[write])
        os.close(write)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = _read_line_from(read, "dbus-daemon")
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ["XDG_RUNTIME_DIR"] = self._folder("runtime")
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        try:
            import pyatspi
            from gi.repository import GLib
        except ImportError as error:
            raise Unavailable("pyatspi cannot be imported: %s" % error)
        self.pyatspi, self.glib = pyatspi, GLib
        global STATE_ENABLED
        STATE_ENABLED = pyatspi.STATE_ENABLED
        # The registry answers once the accessibility bus is up.
        if not self.wait_for(self._registry_answers, timeout=30):
            raise Unavailable("the accessibility bus did not start")
        pyatspi.Registry.registerEventListener(
            self._record, "object:state-changed:focused", "object:state-changed:showing",
            "object:property-change:accessible-name", "object:property-change:accessible-description",
            "object:property-change:accessible-value", "object:text-caret-moved")
        return self

    def _registry_answers(self):
        try:
            return self.pyatspi.Registry.getDesktop(0) is not None
        except Exception:
            return False

    def _folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path, exist_ok=True)
        os.chmod(path, 0o700)
        return path

    def _spawn(self, argv, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
        self.children.append(child)
        return child

    def close(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    child.kill()
        shutil.rmtree(self.work, ignore_errors=True)

    def _record(self, raw):
        self.events.append(Event(raw))

    def pump(self, seconds=0.0):
        """Lets the events that have come in reach the listener."""
        context = self.glib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    def wait_for(self, condition, timeout=20):
        """condition's first true value, events pumped meanwhile; None when it never comes."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            value = condition()
            if value:
                return value
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.03)

    def key(self, name, *modifiers):
        """Presses and releases a key (a name of KEYSYMS or one character), modifiers held."""
        registry, pyatspi = self.pyatspi.Registry, self.pyatspi
        mask = sum(MODIFIER_MASKS[m] for m in modifiers)
        sym = KEYSYMS[name] if name in KEYSYMS else ord(name)
        if mask:
            registry.generateKeyboardEvent(mask, None, pyatspi.KEY_LOCKMODIFIERS)
        registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
        if mask:
            registry.generateKeyboardEvent(mask, None, pyatspi.KEY_UNLOCKMODIFIERS)
        self.pump(0.05)

    def type(self, text):
        """Types text (printable ASCII) in one request to the registry."""
        self.pyatspi.Registry.generateKeyboardEvent(0, text, self.pyatspi.KEY_STRING)
        self.pump(0.05)

    def mark(self):
        """The events from now on: pass the result to since()."""
        self.pump()
        return len(self.events)

    def since(self, mark, type_prefix=""):
        return [e for e in self.events[mark:] if e.type.startswith(type_prefix)]

    def focused(self):
        """The object that a screen reader takes as focused: the last one told so."""
        for event in reversed(self.events):
            if event.type == "object:state-changed:focused" and event.detail1 == 1:
                return event
        return None

    def focus_becomes(self, condition, mark=0, timeout=20):
        """Waits until the focus, told after mark, is on an object for which condition holds."""
        def current():
            for event in reversed(self.events[mark:]):
                if event.type == "object:state-changed:focused" and event.detail1 == 1:
                    return event if condition(event) else None
            return None
        return self.wait_for(current, timeout)

    def run_rp16(self, language, arguments=(), port=None):
        return Program(self, language, list(arguments), port)

    def run_radio(self, *options):
        """A virtual radio (rp16-sim) on a pseudo-terminal; its port."""
        out = os.path.join(tempfile.mkdtemp(prefix="radio-", dir=self.work), "out")
        with open(out, "w") as f:
            self._spawn([os.path.join(BIN_DIR, "rp16-sim")] + list(options), stdout=f)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            with open(out) as f:
                line = f.readline()
            if line.endswith("\n"):
                return line.strip()
            time.sleep(0.05)
        raise AssertionError("rp16-sim named no port")


class Program:
    """rp16 in its own home, in language (en, de), found on the accessibility bus."""

    def __init__(self, desktop, language, arguments, port):
        self.desktop = desktop
        home = tempfile.mkdtemp(prefix="home-", dir=desktop.work)
        os.makedirs(os.path.join(home, "config", "rp16"))
        settings = "[Language]\nLanguage=%s\n" % language
        if port:
            settings += "[Port]\nPort=%s\n" % port
        settings += "[Transfer]\nBackupBeforeWrite=1\nVerifyAfterWrite=1\n"
        with open(os.path.join(home, "config", "rp16", "rp16.ini"), "w") as f:
            f.write(settings)
        self.home = home
        self.closed = False
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_STATE_HOME=os.path.join(home, "state"),
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        env.pop("QT_ACCESSIBILITY", None)
        # A sanitizer's build: the X keyboard map reader of the system reads
        # a buffer with strndup past its end's NUL-less text, which the
        # strict string check reports; it is none of ours.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] = ":".join(option for option in env["ASAN_OPTIONS"].split(":")
                                           if not option.startswith("strict_string_checks"))
        self.mark = desktop.mark()
        # Into a file, not a pipe nobody reads until the end, which a chatty
        # program could fill and block on.
        self.stderr_path = os.path.join(home, "stderr")
        with open(self.stderr_path, "wb") as stderr:
            self.process = subprocess.Popen([os.path.join(BIN_DIR, "rp16")] + arguments, env=env,
                                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=stderr)
        self.root = desktop.wait_for(lambda: self._application() or self.process.poll() is not None, timeout=60)
        if self.root is None or self.root is True:
            self.close()  # says why, if rp16 ended
            raise AssertionError("rp16 did not appear on the accessibility bus")

    def _application(self):
        pyatspi = self.desktop.pyatspi
        try:
            screen = pyatspi.Registry.getDesktop(0)
            for i in range(screen.childCount):
                app = screen.getChildAtIndex(i)
                if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                    return app
        except Exception:
            return None
        return None

    def find(self, role, name=None, within=None, showing_only=True):
        """The first object of role (and name) below within (default: the program)."""
        found = self.find_all(role, name, within, showing_only)
        return found[0] if found else None

    def find_all(self, role, name=None, within=None, showing_only=True):
        pyatspi = self.desktop.pyatspi
        result = []

        def visit(node, depth):
            if node is None or depth > 40:
                return
            try:
                node_role = node.getRoleName()
                if node_role == role and (name is None or node.name == name):
                    if not showing_only or node.getState().contains(pyatspi.STATE_SHOWING):
                        result.append(node)
                # Every question is a round trip to the program: the entries
                # of the lists and the grid's cells are skipped unless what
                # is sought can lie among them.
                if node_role == "combo box" or (node_role == "table" and not role.startswith("table ")):
                    return
                count = node.childCount
            except Exception:
                return
            for i in range(count):
                visit(node.getChildAtIndex(i), depth + 1)

        visit(within if within is not None else self.root, 0)
        return result

    def wait_find(self, role, name=None, within=None, timeout=20):
        return self.desktop.wait_for(lambda: self.find(role, name, within), timeout)

    def close(self):
        """Ends rp16; fails when it had ended by itself before or reported
        a memory error or undefined behaviour (a sanitizer's build)."""
        if self.closed:
            return
        self.closed = True
        ended_early = self.process.poll() is not None
        if not ended_early:
            self.process.terminate()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            said = f.read()
        reported = any(mark in said for mark in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"))
        if ended_early or reported:
            raise AssertionError("rp16 %s; its last words:\n%s"
                                 % ("ended by itself (%d)" % self.process.returncode if ended_early else "reported",
                                    said[-4000:]))




DESKTOP = None


def desktop():
    return DESKTOP


def run_tests():
    """Runs the module's tests in one private desktop; exit 77 when none can start."""
    global DESKTOP
    if not BIN_DIR or not os.path.exists(os.path.join(BIN_DIR, "rp16")):
        print("RP16_BIN_DIR must name the folder of the built rp16", file=sys.stderr)
        sys.exit(2)
    try:
        DESKTOP = Desktop().start()
    except Unavailable as why:
        print("skipped: %s" % why)
        sys.exit(SKIP)
    try:
        program = unittest.main(exit=False, verbosity=2)
    finally:
        DESKTOP.close()
    sys.exit(0 if program.result.wasSuccessful() else 1)
