"""Every drop-down list says its value, at the focus and at every change
(its description, and the entry chosen told as focused): the channel plan
and band selectors, the twenty function settings; the settings' OK and
Cancel have access keys. In English and German."""

import unittest

import desktop as access

LANGUAGES = {
    "en": {"plan": "Channel plan:", "band": "Band (MHz):", "settings": ("r", "f"),
           "buttons": {"OK": "o", "Cancel": "c"}},
    "de": {"plan": "Kanalplan:", "band": "Band (MHz):", "settings": ("f", "f"),
           "buttons": {"OK": "o", "Abbrechen": "a"}},
}


class SpokenLists(unittest.TestCase):
    def setUp(self):
        self.desk = access.desktop()

    def start(self, language):
        program = self.desk.run_rp16(language)
        self.addCleanup(program.close)
        self.assertTrue(self.desk.focus_becomes(lambda e: e.role == "table cell", program.mark))
        return program

    def said_values(self, mark):
        """The values a list said since mark (its description's changes)."""
        return [e.description for e in self.desk.since(mark, "object:property-change:accessible-description")]

    def test_the_selectors_say_their_value(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                self.start(language)
                # (label, value at the focus, value after Down)
                for label, value, next_value in ((say["plan"], "PMR446", "FRS"), (say["band"], "400-470", "136-174")):
                    mark = self.desk.mark()
                    self.desk.key("Tab")
                    focused = self.desk.focus_becomes(lambda e: e.role == "combo box", mark)
                    self.assertIsNotNone(focused, "Tab did not reach the %r list" % label)
                    self.assertEqual((focused.called, focused.description), (label, value))
                    mark = self.desk.mark()
                    self.desk.key("Down")
                    self.assertEqual(self.desk.wait_for(lambda: self.said_values(mark)), [next_value])
                    # A reader that passes over the description hears the entry
                    # chosen, as the one it is told has the focus.
                    self.assertIsNotNone(
                        self.desk.focus_becomes(lambda e: e.role == "list item" and e.name == next_value, mark),
                        "the %r list told no entry %r" % (label, next_value))

    def test_every_function_setting_says_its_value(self):
        for language, say in LANGUAGES.items():
            with self.subTest(language=language):
                program = self.start(language)
                # Radio → Function Settings..., by their access keys.
                menu, item = say["settings"]
                mark = self.desk.mark()
                self.desk.key(menu, "Alt")
                self.desk.key(item)
                first = self.desk.focus_becomes(lambda e: e.role == "combo box", mark)
                self.assertIsNotNone(first, "the function settings opened with the focus elsewhere")
                dialog = first.source.parent
                lists = program.find_all("combo box", within=dialog)
                self.assertEqual(len(lists), 20)
                for spoken in lists:
                    # On Linux a list's name is its value; the description says it to Orca.
                    self.assertTrue(spoken.description, "the list %r says no value" % access.labelled_by(spoken))
                    self.assertEqual(spoken.description, spoken.name)
                mark = self.desk.mark()
                self.desk.key("Down")
                said = self.desk.wait_for(lambda: self.said_values(mark))
                self.assertEqual(said, [first.source.name])
                self.assertNotEqual(said, [first.description])
                # OK and Cancel: Alt and a letter each.
                for name, letter in say["buttons"].items():
                    button = program.find("push button", name, within=dialog)
                    self.assertIsNotNone(button, "no button %r" % name)
                    binding = button.queryAction().getKeyBinding(0)
                    self.assertTrue(binding.lower().endswith(letter), "%r has the key %r" % (name, binding))
                self.desk.key("Escape")


if __name__ == "__main__":
    access.run_tests()
