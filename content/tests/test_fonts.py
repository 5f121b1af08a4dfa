"""The display fonts: a symbol code map holding a drawn glyph for every code
of the typing engine's tables, and joining forms that meet their neighbours
when a text is drawn glyph by glyph."""

import os
import unittest

from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

from tests import util
from tulmagen import codes, encode


class DisplayFonts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.paths = {bold: os.path.join(util.font_dir(), name)
                     for bold, name in (("regular", "rulo01.ttf"), ("bold", "rulo01b.ttf"))}
        cls.fonts = {k: TTFont(p) for k, p in cls.paths.items()}

    def test_names_and_style(self):
        for style, font in self.fonts.items():
            with self.subTest(style=style):
                self.assertEqual(font["name"].getDebugName(1), "rulo01")
                bold = style == "bold"
                self.assertEqual(bool(font["OS/2"].fsSelection & 0x20), bold)
                self.assertEqual(bool(font["head"].macStyle & 1), bold)
                self.assertTrue(font["OS/2"].ulCodePageRange1 & (1 << 31))  # symbol character set
        self.assertTrue(os.path.exists(os.path.join(util.font_dir(), "rulo01-LICENSE.txt")))

    def test_every_table_code_draws_a_glyph_with_an_advance(self):
        table = codes.table_codes()
        for row in codes.DUAL_TABLE + codes.RIGHT_TABLE + codes.LIGATURE_TABLE:
            for code in row:
                self.assertIn(code, table)
        for style, font in self.fonts.items():
            subtables = font["cmap"].tables
            self.assertEqual([(t.platformID, t.platEncID) for t in subtables], [(3, 0)])
            cmap = subtables[0].cmap
            glyf, hmtx = font["glyf"], font["hmtx"]
            for code in table + [codes.TEH_MARBUTA_ISOLATED, codes.CLOSING_SIGN]:
                with self.subTest(style=style, code=code):
                    name = cmap.get(0xF000 + code)
                    self.assertIsNotNone(name)
                    self.assertEqual(cmap.get(code), name)
                    self.assertGreater(hmtx[name][0], 0)
                    if code != codes.BLANK:
                        self.assertGreater(glyf[name].numberOfContours, 0)
            for code in (0, 10, 13):
                self.assertNotIn(0xF000 + code, cmap)

    def test_joining_forms_touch_their_edges(self):
        """Drawn big, a joining side's stroke reaches the glyph's edge on the
        baseline band, so neighbours drawn by their advances meet."""
        size = 200
        for style, path in self.paths.items():
            font = ImageFont.truetype(path, size, encoding="symb", layout_engine=ImageFont.Layout.BASIC)
            for code, (_ch, sides, role) in sorted(codes.code_map().items()):
                if not sides:
                    continue
                with self.subTest(style=style, code=code, role=role):
                    adv = font.getlength(chr(0xF000 + code))
                    img = Image.new("L", (int(adv) + 200, size * 2), 0)
                    ImageDraw.Draw(img).text((100, size * 1.2), chr(0xF000 + code), font=font, fill=255,
                                             anchor="ls")
                    band = range(int(size * 1.2) - 14, int(size * 1.2) - 2)  # just above the baseline
                    for side, x in (("L", 100), ("R", 100 + int(adv) - 1)):
                        if side in sides:
                            self.assertTrue(any(img.getpixel((x, y)) > 128 for y in band),
                                            f"{role}: no stroke at the {side} edge")

    def test_lines_fit_the_screens(self):
        """Nine lines of 21-pixel text fit the 211-pixel text windows."""
        for font in self.fonts.values():
            upm = font["head"].unitsPerEm
            line = (font["hhea"].ascent - font["hhea"].descent) / upm
            self.assertLessEqual(9 * 21 * line, 214)
            self.assertEqual(font["OS/2"].usWinAscent, font["hhea"].ascent)

    def test_measuring(self):
        m = encode.Metrics(self.paths["bold"])
        word = encode.encode_line("كتاب")
        self.assertGreater(m.width(word, 19), 20)
        self.assertEqual(m.width(word + b"\r\n", 19), m.width(word, 19))
        lines = m.wrap(" ".join(["كتاب"] * 40), 19, 200)
        self.assertGreater(len(lines), 3)
        for line in lines:
            self.assertLessEqual(m.width(encode.encode_line(line), 19), 200)


if __name__ == "__main__":
    unittest.main()
