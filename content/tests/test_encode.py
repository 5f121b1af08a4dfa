"""The encoder against the typing rules of the search dialog."""

import unittest

from tests import util  # noqa: F401  (puts the generator on the path)
from tulmagen import catalog, encode, shaper
from tulmagen.data import framework, search

# Words and the glyph codes (visual order, leftmost first) that typing them
# letter by letter builds, worked out by hand from the typing rules.
TYPED = [
    ("باب", [74, 66, 77]),
    ("كتاب", [74, 66, 84, 159]),
    ("فقه", [179, 154, 151]),              # 148 as a neighbour is the isolated feh
    ("أمل", [165, 171, 69]),
    ("مؤمن", [173, 171, 198, 171]),
    ("مستشفى", [187, 150, 122, 84, 118, 171]),
    ("سماء", [190, 66, 170, 119]),
    ("لا", [191]),
    ("لأن", [172, 193]),
    ("سلام", [168, 192, 119]),
    ("إسلام", [168, 192, 119, 71]),
    ("الله", [179, 166, 167, 65]),
    ("صلاة", [184, 192, 230]),
    ("علم نافع", [233, 151, 66, 175, 32, 169, 166, 238]),
    # A medial khah before a right-joining letter, a medial yeh-hamza before a
    # joining one: both join as their letters do.
    ("مخرج", [90, 111, 104, 171]),
    ("بئس", [117, 195, 77]),
    ("سئم", [169, 195, 119]),
    ("بخار", [110, 66, 104, 77]),
]


class TypingRules(unittest.TestCase):
    def test_words_typed_letter_by_letter(self):
        for word, expected in TYPED:
            with self.subTest(word=word):
                self.assertEqual(list(encode.type_text(word)), expected)

    def test_titles_are_what_typing_builds(self):
        for word, expected in TYPED:
            with self.subTest(word=word):
                self.assertEqual(list(encode.encode_title(word)), expected)
                self.assertEqual(list(encode.encode_line(word)), expected)
        # A number in a title is written in reading order (it cannot be typed).
        self.assertEqual(list(encode.encode_title("باب 12")), [49, 50, 32, 74, 66, 77])

    def test_typing_between_neighbours(self):
        # A four-form letter typed after (left of) an isolated four-form letter
        # turns it initial and goes in final; typed between two letters it
        # joins both.
        self.assertEqual(list(shaper.type_letter(bytearray([74]), 0, (85, 84, 83, 82))), [83, 77])
        q = shaper.type_letter(bytearray([75, 77]), 1, (85, 84, 83, 82))  # ت between ب...ب
        self.assertEqual(list(q), [75, 84, 77])
        # The final yeh-hamza joins on: it turns medial and the letter goes in final.
        self.assertEqual(list(shaper.type_letter(bytearray([234, 77]), 0, (77, 76, 75, 74))), [75, 195, 77])
        # A predecessor in none of the sets (byte 64) takes nothing.
        self.assertEqual(list(shaper.type_letter(bytearray([64]), 0, (77, 76, 75, 74))), [64])

    def test_visual_order_digits_and_brackets(self):
        self.assertEqual(list(encode.encode_line("سورة 12")), [49, 50, 32, 184, 110, 177, 119])
        self.assertEqual(list(encode.encode_line("(كتاب)")), [40, 74, 66, 84, 159, 41])
        self.assertEqual(list(encode.encode_line("سورة ١٤")), [49, 52, 32, 184, 110, 177, 119])
        self.assertEqual(encode.encode_lines(["باب", "كتاب"]), bytes([74, 66, 77, 13, 10, 74, 66, 84, 159]))
        self.assertEqual(encode.encode_line("بِسْمِ"), encode.encode_line("بسم"))
        with self.assertRaises(encode.EncodeError):
            encode.encode_line("abc")
        with self.assertRaises(encode.EncodeError):
            encode.encode_line("باب\r\nكتاب")


class SearchTables(unittest.TestCase):
    """The typing tables written for the search dialog build, key by key,
    exactly the bytes of every title."""

    @classmethod
    def setUpClass(cls):
        ctx = framework.Context(util.font_dir())
        keys = framework.REGISTRY["data\\13.txt"]
        cls.keys = [r[0] for r in keys.layout.read(keys.build(ctx))]
        cls.ranges = framework.RANGE_TABLE.read(search.form_ranges(ctx))
        cls.rows = [r[0] for r in framework.NUMBER_LIST.read(search.form_list(ctx))]

    def type_keys(self, text):
        query = bytearray()
        for ch in text:
            key = search.key_of(ch)
            self.assertIsNotNone(key, f"no key types {ch!r}")
            letter = self.keys[ord(key) - 1]
            first, last = self.ranges[letter]
            self.assertTrue(first and last, f"letter {letter} has no forms")
            query = shaper.type_letter(query, 0, tuple(self.rows[first:last + 1]))
        return bytes(query)

    def test_tables(self):
        self.assertEqual(len(self.keys), 127)
        self.assertEqual(self.ranges[0], (0, 0))
        self.assertEqual(self.rows[0], 0)
        # The keys the ligature split types: g lam, h alef, H, N, Y the hamza alefs.
        expect = {"g": (167, 166, 165, 164), "h": (66, 65), "H": (70, 69), "N": (68, 67), "Y": (72, 71)}
        for key, forms in expect.items():
            first, last = self.ranges[self.keys[ord(key) - 1]]
            self.assertEqual(tuple(self.rows[first:last + 1]), forms)
        self.assertEqual(self.keys[ord("b") - 1], 0)

    def test_titles_are_typed_as_encoded(self):
        """Typing a title key by key builds its encoding; the titles that are
        refused are exactly those typing would build otherwise."""
        lines = list(catalog.TITLES.values()) + [w for w, _ in TYPED] + catalog.SURAS
        for line in lines:
            with self.subTest(line=line):
                try:
                    encoded = encode.encode_title(line)
                except encode.EncodeError:
                    self.assertNotEqual(self.type_keys(line), encode.encode_line(line))
                else:
                    self.assertEqual(self.type_keys(line), encoded)


if __name__ == "__main__":
    unittest.main()
