"""Lists of text lines and the window's buttons as a screen reader meets
them: the import error list named and read line by line with the arrow keys,
Write to Several Radios opening on Start with its failure list named, and
no button of the toolbar without a name (German hides some behind an
overflow button). In English and German."""

import os
import tempfile
import unittest

import desktop as access

LANGUAGES = {
    "en": {"errors": "Errors", "failures": "Failures", "start": "Start"},
    "de": {"errors": "Fehler", "failures": "Fehler", "start": "Starten"},
}

# A channel table with two faulty lines: an error on each.
FAULTY_CSV = (
    "Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option C\r\n"
    "1,446.00625,446.00625,Off,Off,Off,Off,Off\r\n"
    "2,abc,446.01875,Off,Off,Off,Off,Off\r\n"
    "3,446.03125,446.03125,Off,Off,Off,Off,xyz\r\n"
)


class SpokenTexts(unittest.TestCase):
    def setUp(self):
        self.desk = access.desktop()

    def start(self, language, port=None):
        program = self.desk.run_rp16(language, port=port)
        self.addCleanup(program.close)
        self.assertTrue(self.desk.focus_becomes(lambda e: e.role == "table cell", program.mark))
        return program

    def test_the_import_errors_are_read_line_by_line(self):
        folder = tempfile.mkdtemp(prefix="csv-", dir=self.desk.work)
        path = os.path.join(folder, "faulty.csv")
        with open(path, "w", newline="") as f:
            f.write(FAULTY_CSV)
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                self.start(language)
                # Ctrl+I, the file's path into the file dialog, Enter.
                mark = self.desk.mark()
                self.desk.key("i", "Control")
                self.assertTrue(self.desk.focus_becomes(lambda e: e.role == "text", mark),
                                "the file dialog did not take the focus")
                self.desk.type(path)
                mark = self.desk.mark()
                self.desk.key("Return")
                found = self.desk.focus_becomes(lambda e: e.called == say["errors"], mark)
                if found is None:  # the focus on the report's button: Tab goes to the list
                    self.desk.key("Tab", "Shift")
                    found = self.desk.focus_becomes(lambda e: e.called == say["errors"], mark)
                self.assertIsNotNone(found, "no list named %r took the focus" % say["errors"])
                text = found.source.queryText()
                lines = text.getText(0, -1).split("\n")
                self.assertEqual(len(lines), 2, lines)
                # Down moves the caret to the second line; Up back to the first.
                for key, line in (("Down", 1), ("Up", 0)):
                    mark = self.desk.mark()
                    self.desk.key(key)
                    moved = self.desk.wait_for(lambda: self.desk.since(mark, "object:text-caret-moved"))
                    self.assertIsNotNone(moved, "%s did not move the caret" % key)
                    offset = text.caretOffset
                    said, _, _ = text.getTextAtOffset(offset, self.desk.pyatspi.TEXT_BOUNDARY_LINE_START)
                    self.assertEqual(said.rstrip("\n"), lines[line])
                self.desk.key("Escape")

    def test_write_to_several_radios_opens_on_start(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                program = self.start(language, port="/dev/null")
                mark = self.desk.mark()
                self.desk.key("w", "Control", "Shift")
                focused = self.desk.focus_becomes(lambda e: True, mark)
                self.assertIsNotNone(focused, "the dialog took no focus")
                self.assertEqual((focused.role, focused.name), ("push button", say["start"]))
                dialog = focused.source.parent
                while dialog is not None and dialog.getRoleName() != "dialog":
                    dialog = dialog.parent
                self.assertIsNotNone(program.find("text", say["failures"], within=dialog),
                                     "no list named %r" % say["failures"])
                self.desk.key("Escape")

    def test_every_toolbar_button_has_a_name(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                program = self.start(language)
                toolbar = program.find("tool bar")
                self.assertIsNotNone(toolbar)
                buttons = [toolbar.getChildAtIndex(i) for i in range(toolbar.childCount)]
                buttons = [b for b in buttons if b.getRoleName() not in ("separator", "filler")]
                self.assertGreater(len(buttons), 5)
                self.assertEqual([b.getRoleName() for b in buttons if not b.name], [])


if __name__ == "__main__":
    access.run_tests()
