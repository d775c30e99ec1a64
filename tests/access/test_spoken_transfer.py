"""A transfer as a screen reader follows it, against the virtual radio on a
pseudo-terminal: after Start the focus is on a control that is enabled, the
progress bar is named after each stage as it comes, it and the percentage
beside it are told in steps rather than on every block, and the end is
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
        # Each stage takes a good half second (128 answers, 5 ms each): long
        # enough for the dialog's objects to be looked at while they exist.
        port = self.desk.run_radio("--image", preset, "--answer-delay", "3")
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

    def quiet_enough(self, mark):
        """A reader is told of the bar in steps of five percent and of the
        percentage beside it in tens, not of every block (some hundred a
        job), which would swamp it; but it is told."""
        values = [e for e in self.desk.since(mark, "object:property-change:accessible-value")
                  if e.role == "progress bar"]
        percentages = [e for e in self.desk.since(mark, "object:property-change:accessible-name")
                       if e.role == "label" and e.name.endswith("%")]
        self.assertTrue(5 <= len(values) <= 100 // 5 + 2, "the bar told %d values" % len(values))
        self.assertLessEqual(len(percentages), 100 // 10 + 2)

    def stage_names(self, mark):
        return [e.name for e in self.desk.since(mark, "object:property-change:accessible-name")
                if e.role == "progress bar"]

    def announced(self, program, mark, text):
        """The notification that says text, once the transfer has ended; a
        message box in its place (a failed transfer) fails the test at once
        with the message's words."""
        def outcome():
            for e in self.desk.since(mark, "object:state-changed:showing"):
                if e.detail1 == 1 and (e.role == "alert" or (e.role == "notification" and e.name == text)):
                    return e
            return None
        # Long enough for a transfer on a machine under load; it ends sooner.
        shown = self.desk.wait_for(outcome, timeout=180)
        if shown is not None and shown.role == "alert":
            words = [label.name for label in program.find_all("label", within=shown.source)]
            self.fail("a message instead of the end: %s" % " ".join(words))
        return shown

    def test_a_read_names_its_stage_and_announces_its_end(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                program, port, mark = self.transfer(language, "r")
                self.focus_after_start(mark)
                self.assertIsNotNone(self.announced(program, mark, say["read"] % port),
                                     "the end of the read was not announced")
                self.assertEqual(self.stage_names(mark), say["read stages"])
                self.quiet_enough(mark)

    def test_a_write_names_each_stage(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                program, port, mark = self.transfer(language, "w")
                self.focus_after_start(mark)
                self.assertIsNotNone(self.announced(program, mark, say["written"] % port),
                                     "the end of the write was not announced")
                self.assertEqual(self.stage_names(mark), say["write stages"])
                self.quiet_enough(mark)


if __name__ == "__main__":
    access.run_tests()
