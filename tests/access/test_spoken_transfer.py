"""A transfer as a screen reader follows it, against the virtual radio on a
pseudo-terminal: after Start the focus is on a control that is enabled, the
progress bar is named after each stage as it comes, and the end is
announced. In English and German."""

import os
import unittest

import desktop as access

LANGUAGES = {
    "en": {"start": "s", "read": "The radio on %s has been read", "written": "The radio on %s has been written",
           "read stages": ["Reading"], "write stages": ["Backing up", "Writing", "Verifying"]},
    "de": {"start": "s", "read": "Funkgerät an %s gelesen", "written": "Funkgerät an %s beschrieben",
           "read stages": ["Lesen"], "write stages": ["Sichern", "Schreiben", "Prüfen"]},
}


class SpokenTransfer(unittest.TestCase):
    def setUp(self):
        self.desk = access.desktop()

    def transfer(self, language, command_key):
        """Starts rp16 on a fresh virtual radio, opens the transfer of command_key (Ctrl+key), presses Start."""
        say = LANGUAGES[language]
        preset = os.path.join(access.DATA_DIR, "presets", "frs.rp16")
        # At the line's real pace the dialog stays up long enough to be looked at.
        port = self.desk.run_radio("--image", preset, "--paced")
        program = self.desk.run_rp16(language, port=port)
        self.addCleanup(program.close)
        self.assertTrue(self.desk.focus_becomes(lambda e: e.role == "table cell", program.mark))
        mark = self.desk.mark()
        self.desk.key(command_key, "Control")
        start = self.desk.focus_becomes(lambda e: e.role == "push button", mark)
        self.assertIsNotNone(start, "the transfer dialog opened with the focus elsewhere")
        mark = self.desk.mark()
        self.desk.key(say["start"], "Alt")
        return program, port, mark

    def focus_after_start(self, mark):
        focused = self.desk.focus_becomes(lambda e: True, mark)
        self.assertIsNotNone(focused, "the focus did not move at Start")
        self.assertTrue(focused.enabled, "after Start the focus is on %r, which is disabled" % focused)
        return focused

    def stage_names(self, mark):
        return [e.name for e in self.desk.since(mark, "object:property-change:accessible-name")
                if e.role == "progress bar"]

    def announced(self, mark, text):
        def found():
            return [e for e in self.desk.since(mark, "object:state-changed:showing")
                    if e.detail1 == 1 and e.role == "notification" and e.name == text]
        return self.desk.wait_for(found, timeout=60)

    def test_a_read_names_its_stage_and_announces_its_end(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                program, port, mark = self.transfer(language, "r")
                self.focus_after_start(mark)
                self.assertIsNotNone(self.announced(mark, say["read"] % port),
                                     "the end of the read was not announced")
                self.assertEqual(self.stage_names(mark), say["read stages"])

    def test_a_write_names_each_stage(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                program, port, mark = self.transfer(language, "w")
                self.focus_after_start(mark)
                self.assertIsNotNone(self.announced(mark, say["written"] % port),
                                     "the end of the write was not announced")
                self.assertEqual(self.stage_names(mark), say["write stages"])


if __name__ == "__main__":
    access.run_tests()
