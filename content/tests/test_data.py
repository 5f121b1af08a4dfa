"""The generated data files read back as the program reads them."""

import io
import os
import struct
import unittest
import wave

from PIL import Image

from tests import util
from tulmagen import catalog, codes, encode
from tulmagen.data import framework

# Picture sizes as the screens that load them need them.
PICTURE_SIZES = {
    "data1\\veram001.bmp": (64, 64), "data1\\veram002.bmp": (64, 64),
    "data1\\veramb1.bmp": (64, 64), "data1\\veramb2.bmp": (64, 64),
}


class DataFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import tempfile
        import shutil
        cls.out = tempfile.mkdtemp(prefix="tulma-data-")
        cls.addClassCleanup(shutil.rmtree, cls.out, True)
        cls.ctx = framework.Context(util.font_dir())
        groups = {df.group for df in framework.REGISTRY.values()} - {"media"}
        framework.build(cls.out, cls.ctx, groups=groups)

    def read(self, name):
        with open(framework.host_path(self.out, name), "rb") as f:
            return f.read()

    def test_every_index_file_reads_back_with_its_layout(self):
        index_files = [df for df in framework.REGISTRY.values() if df.layout is not None]
        self.assertTrue(index_files)
        for df in index_files:
            if df.group == "media":
                continue
            with self.subTest(file=df.name):
                data = self.read(df.name)
                body = data[:-2] if data.endswith(b"\r\n") else data
                self.assertNotIn(b"\r", body)
                self.assertNotIn(b"\n", body)
                self.assertEqual(len(body) % df.layout.width, 0)
                records = df.layout.read(data)
                if df.layout.fixed_count is None:
                    self.assertEqual(len(records), len(body) // df.layout.width)

    def test_layout_reading_follows_the_conversion_rules(self):
        layout = framework.Layout("a", "b")
        self.assertEqual(layout.read(b"00000007       7"), [(7, 7)])
        self.assertEqual(layout.read(b"+0000007-0000001\r\n"), [(7, -1)])
        for bad in (b"               7", b"     7         7", b"      7x       7"):
            with self.subTest(bad=bad):
                with self.assertRaises(framework.DataError):
                    layout.read(bad)
        self.assertEqual(framework.Layout("a", fixed_count=0).read(b""), [])
        with self.assertRaises(framework.DataError):
            framework.Layout("a", fixed_count=2).read(b"       1")
        with self.assertRaises(framework.DataError):
            layout.write([(123456789, 1)])
        with self.assertRaises(framework.DataError):
            layout.write([(1,)])

    def test_titles_file(self):
        lines = framework.read_line_file(self.read("data\\veram002"))
        self.assertGreaterEqual(len(lines), 101)
        self.assertLessEqual(len(lines), 120)
        used = list(range(1, 29)) + list(range(32, 69)) + list(range(71, 87)) + list(range(89, 102))
        for n in used:
            with self.subTest(line=n):
                self.assertTrue(lines[n - 1])
                self.assertFalse(set(lines[n - 1]) & {0, 10, 13, 26})
                self.assertEqual(lines[n - 1], encode.encode_line(catalog.TITLES[n]))
        # The viewers' closed chooser shows line 17 above a list whose first
        # item is line 17, 32 or 37: the same words.
        self.assertEqual(lines[31], lines[16])
        self.assertEqual(lines[36], lines[16])

    def test_headings_fit_their_labels(self):
        m = self.ctx.metrics(True)
        # (lines, label width, character height) of the screens that show them.
        limits = [(range(17, 24), 147, 19), ([32, 37] + list(range(33, 44)) + [84], 147, 19),
                  (range(73, 83), 147, 19), (range(89, 94), 147, 19),
                  (list(range(11, 17)) + [95, 96], 177, 24), ([98, 99], 212, 24),
                  (list(range(24, 29)) + list(range(54, 61)) + [65, 66, 67, 68, 72], 255, 27),
                  (list(range(61, 65)) + [71, 97], 289, 24), (range(1, 11), 240, 24)]
        for lines, width, px in limits:
            for n in lines:
                with self.subTest(line=n):
                    self.assertLessEqual(m.width(encode.encode_line(catalog.TITLES[n]), px), width)

    def test_credits_fit_their_slots(self):
        lines = framework.read_line_file(self.read("data\\veram001"))
        self.assertEqual(len(lines), len(catalog.CREDITS))
        m = self.ctx.metrics(True)
        for line in lines:
            self.assertLessEqual(m.width(line, 24), 330)

    def test_pictures(self):
        for name, size in PICTURE_SIZES.items():
            with self.subTest(name=name):
                img = Image.open(io.BytesIO(self.read(name)))
                self.assertEqual(img.format, "BMP")
                self.assertEqual(img.size, size)
        self.assertNotEqual(self.read("data1\\veram001.bmp"), self.read("data1\\veram002.bmp"))

    def test_text_store(self):
        store = framework.TextStore()
        self.assertEqual(store.add(b"ab"), (0, 2))
        self.assertEqual(store.add(b"cde"), (2, 3))
        self.assertEqual(store.bytes(), b"abcde")
        with self.assertRaises(framework.DataError):
            store.add(b"a\0b")
        with self.assertRaises(framework.DataError):
            framework.line_file([b"a\rb"])


class Media(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ctx = framework.Context(util.font_dir())
        cls.files = {name: framework.REGISTRY[name].build(cls.ctx)
                     for name in ("data1\\veram.wav", "data1\\setup.wav", "data1\\veram.avi")}

    def test_sounds(self):
        for name, min_s, max_s in (("data1\\veram.wav", 4, 20), ("data1\\setup.wav", 0.3, 3)):
            with self.subTest(name=name):
                with wave.open(io.BytesIO(self.files[name])) as w:
                    secs = w.getnframes() / w.getframerate()
                    self.assertTrue(min_s <= secs <= max_s, secs)
                    self.assertEqual(w.getsampwidth(), 2)

    def test_music_loops_without_a_click(self):
        import numpy as np
        with wave.open(io.BytesIO(self.files["data1\\veram.wav"])) as w:
            s = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768
        typical = np.abs(np.diff(s)).mean()
        self.assertLess(abs(s[0] - s[-1]), 10 * typical + 0.01)

    def test_video(self):
        data = self.files["data1\\veram.avi"]
        self.assertEqual(data[:4], b"RIFF")
        self.assertEqual(data[8:12], b"AVI ")
        self.assertEqual(struct.unpack("<I", data[4:8])[0], len(data) - 8)
        avih = data.index(b"avih") + 8
        (usec, _rate, _pad, flags, frames, _init, streams, _buf, width, height) = struct.unpack(
            "<10I", data[avih:avih + 40])
        self.assertEqual((width, height), (320, 240))
        self.assertEqual(streams, 2)
        self.assertTrue(2 <= frames * usec / 1e6 <= 10)
        self.assertTrue(flags & 0x10)
        self.assertIn(b"auds", data[:4096])
        # Walk the movi list: one frame chunk of a whole picture per frame,
        # each followed by its sound.
        pos = data.index(b"movi") + 4
        end = pos - 8 + struct.unpack("<I", data[pos - 8:pos - 4])[0] + 4
        kinds = []
        while pos < end:
            fourcc, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
            kinds.append(fourcc)
            if fourcc == b"00db":
                self.assertEqual(size, 320 * 240 * 3)
            pos += 8 + size + (size & 1)
        self.assertEqual(kinds, [b"00db", b"01wb"] * frames)
        self.assertEqual(data[pos:pos + 4], b"idx1")
        self.assertEqual(struct.unpack("<I", data[pos + 4:pos + 8])[0], 16 * 2 * frames)


if __name__ == "__main__":
    unittest.main()
