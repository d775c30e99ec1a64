"""The channel grid as a screen reader meets it: the table and its headers
named, the focused cell said with its channel and column after the keys
that move it, each editor named after its cell, the focus back on the cell
after Escape and Enter, the context menu from the keyboard; in English and
German."""

import os
import subprocess
import tempfile
import unittest

import desktop as access

LANGUAGES = {
    "en": {
        "table": "Channels", "row 3": "Channel 3",
        "tone cell": "Channel 3, Tone 1: 88.5", "tone editor": "Channel 3, Tone 1",
        "frequency editor": "Channel 3, Frequency 1", "next cell": "Channel 3, Tone 2: Off",
        "empty cell": "Channel 16, Frequency 1: empty", "menu item": "Copy",
        "outside": ", outside the band 136-174 MHz",
    },
    "de": {
        "table": "Kanäle", "row 3": "Kanal 3",
        "tone cell": "Kanal 3, Ton 1: 88.5", "tone editor": "Kanal 3, Ton 1",
        "frequency editor": "Kanal 3, Frequenz 1", "next cell": "Kanal 3, Ton 2: Aus",
        "empty cell": "Kanal 16, Frequenz 1: leer", "menu item": "Kopieren",
        "outside": ", außerhalb des Bandes 136-174 MHz",
    },
}


BAND_SELECTOR_OFFSET = 993  # in the memory image
BAND_136_174 = 1


def image_with_tone():
    """The PMR446 preset with Tone 1 of channel 3 at 88.5 Hz, channel 16 empty,
    and the band 136-174 chosen: every frequency of it lies outside."""
    folder = tempfile.mkdtemp(prefix="image-", dir=access.desktop().work)
    path = os.path.join(folder, "tones.rp16")
    with open(os.path.join(access.DATA_DIR, "presets", "pmr446.rp16"), "rb") as preset, open(path, "wb") as out:
        out.write(preset.read())
    cli = os.path.join(access.BIN_DIR, "rp16-cli")
    for channel, column, text in (("3", "3", "88.5"), ("16", "1", "")):
        subprocess.run([cli, "set", path, channel, column, text], check=True, stdout=subprocess.DEVNULL)
    with open(path, "r+b") as image:
        image.seek(BAND_SELECTOR_OFFSET)
        image.write(bytes([BAND_136_174]))
    return path


class SpokenGrid(unittest.TestCase):
    def setUp(self):
        self.desk = access.desktop()
        self.image = image_with_tone()

    def start(self, language):
        program = self.desk.run_rp16(language, [self.image])
        self.addCleanup(program.close)
        # The program starts with the focus on the first cell.
        self.assertTrue(self.desk.focus_becomes(lambda e: e.role == "table cell", program.mark),
                        "no cell had the focus at the start")
        return program

    def focus_is(self, mark, role, name):
        focused = self.desk.focus_becomes(lambda e: e.role == role and e.called == name, mark)
        self.assertIsNotNone(focused, "the focus is on %r, not on the %s %r" % (self.desk.focused(), role, name))
        return focused

    def test_the_table_and_its_headers_are_named(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                program = self.start(language)
                table = program.find("table", say["table"])
                self.assertIsNotNone(table, "no table named %r" % say["table"])
                # The caption above the numbers ("Channel") is said with each number.
                self.assertIsNotNone(program.find("table row header", say["row 3"], within=table))

    def test_the_focused_cell_says_channel_column_and_value(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                program = self.start(language)
                # From channel 1, Frequency 1: down twice, right twice.
                mark = self.desk.mark()
                for key in ("Down", "Down", "Right", "Right"):
                    self.desk.key(key)
                self.focus_is(mark, "table cell", say["tone cell"])
                # An empty channel says so.
                mark = self.desk.mark()
                self.desk.key("End", "Control")
                self.desk.key("Home")
                self.focus_is(mark, "table cell", say["empty cell"])

    def test_editors_are_named_after_their_cell_and_give_the_focus_back(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                self.start(language)
                for key in ("Down", "Down", "Right", "Right"):
                    self.desk.key(key)
                # Enter opens the tone list, named after its cell, saying its value.
                mark = self.desk.mark()
                self.desk.key("Return")
                editor = self.focus_is(mark, "combo box", say["tone editor"])
                self.assertEqual(editor.description, "88.5")
                # Down picks the next tone, and the list says it.
                mark = self.desk.mark()
                self.desk.key("Down")
                said = self.desk.wait_for(lambda: [e.description for e in self.desk.since(
                    mark, "object:property-change:accessible-description")])
                self.assertEqual(said, ["91.5"])
                # Escape: the focus is back on the cell, which kept its value.
                mark = self.desk.mark()
                self.desk.key("Escape")
                self.focus_is(mark, "table cell", say["tone cell"])
                # The frequency editor is named after its cell too.
                mark = self.desk.mark()
                self.desk.key("Left")
                self.desk.key("Left")
                self.desk.key("Return")
                self.focus_is(mark, "text", say["frequency editor"])
                mark = self.desk.mark()
                self.desk.key("Escape")
                # The cell's mark is said after its value.
                self.focus_is(mark, "table cell", say["frequency editor"] + ": 446.03125" + say["outside"])
                # Enter in the tone list takes the choice and moves right.
                mark = self.desk.mark()
                for key in ("Right", "Right", "Return", "Return"):
                    self.desk.key(key)
                self.focus_is(mark, "table cell", say["next cell"])

    def test_the_context_menu_opens_from_the_keyboard(self):
        for language, say in LANGUAGES.items():
            for keys in (("F10", "Shift"), ("Menu",)):
                with self.subTest(language=language, keys=keys):
                    program = self.start(language)
                    mark = self.desk.mark()
                    self.desk.key(*keys)
                    shown = self.desk.wait_for(lambda: [e for e in self.desk.since(mark, "object:state-changed:showing")
                                                        if e.role == "popup menu" and e.detail1 == 1])
                    self.assertIsNotNone(shown, "%s opened no menu" % "+".join(reversed(keys)))
                    self.assertIsNotNone(program.find("menu item", say["menu item"], within=shown[0].source))
                    program.close()


if __name__ == "__main__":
    access.run_tests()
