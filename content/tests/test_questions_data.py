"""Checks the generated data of the question browser, the book page store,
the book reader, the audio browser and the page-spread viewer as the program
reads them: every question number inside its set's block, references to
pages that hold text within their own book, tables of contents inside their
book and the reader's capacities, clips inside the clip sound, and the sura
starts on odd spreads whose pictures exist."""

import os
import re
import unittest
import wave

from tulmagen import catalog
from tulmagen.data import audio, books, framework, questions, spreads

DEMO = os.environ.get("TULMA_DEMO_DIR", "")


def read(name):
    with open(framework.host_path(DEMO, name), "rb") as f:
        return f.read()


def text_of(data, offset, length):
    return data[offset:offset + length].split(b"\0", 1)[0]


REFERENCE = re.compile(rb"\xfa *([0-9]+) */ *([0-9]+) *\xfb")


@unittest.skipUnless(DEMO and os.path.isdir(os.path.join(DEMO, "data")), "no generated content")
class QuestionsDataTest(unittest.TestCase):
    def setUp(self):
        self.pages = framework.TOPIC_INDEX.read(read("data\\1veram44"))
        self.page_text = read("data\\veram45")

    def page(self, book, page):
        n = books.BASES[book] + page
        self.assertTrue(1 <= n <= len(self.pages), (book, page))
        return text_of(self.page_text, *self.pages[n - 1])

    def test_page_index_covers_the_fourteen_books(self):
        self.assertGreaterEqual(len(self.pages), 36051)
        for b in range(13):
            self.assertEqual(books.book_pages(b), books.BASES[b + 1] - books.BASES[b])
        self.assertNotEqual(self.page(13, 1), b"")
        self.assertEqual(self.page(0, 13), b"")

    def test_question_sets_stay_in_their_blocks_and_answers_name_real_pages(self):
        index = questions.QUESTION_INDEX.read(read("data\\1veram47"))
        text = read("data\\veram46")
        used = {}
        for k in range(1, 11):
            base = 413 + 4 * (k - 1)
            tree = questions.TREE.read(read(f"data\\1veram{base}"))
            numbers = [v for (v,) in framework.NUMBER_LIST.read(read(f"data\\1veram{base + 2}"))]
            ranges = framework.RANGE_TABLE.read(read(f"data\\1veram{base + 3}"))
            self.assertLessEqual(len(tree), 500)
            self.assertEqual(tree[0][2], 1)
            for (_, _, level, r), nxt in zip(tree, tree[1:] + [(0, 0, 1, 0)]):
                self.assertLessEqual(nxt[2], level + 1)
                if r <= 0:
                    continue
                first, last = ranges[r - 1]
                self.assertLessEqual(last - first + 1, 101)
                for n in numbers[first:last + 1]:
                    self.assertTrue(1 <= n <= questions.LIMITS[k], (k, n))
                    q = n + questions.BASES[k]
                    self.assertNotIn(q, used, (k, n))
                    used[q] = k
                    rec = index[q - 1]
                    question = text_of(text, rec[0], rec[1])
                    self.assertTrue(question and b"\r\n" not in question)
                    for a in range(3):
                        answer = text_of(text, rec[2 + 2 * a], rec[3 + 2 * a])
                        if answer == b"'":
                            continue
                        self.assertNotIn(39, answer)
                        proper = answer.split(b"\xfa", 1)[0]
                        refs = REFERENCE.findall(answer)
                        self.assertTrue(proper)
                        self.assertTrue(1 <= len(refs) <= 10)
                        self.assertEqual(len(refs), answer.count(b"\xfa"))
                        for page, book in refs:
                            page, book = int(page), int(book)
                            self.assertLessEqual(page, books.book_pages(book))
                            self.assertNotEqual(self.page(book, page), b"", (book, page))
        self.assertGreaterEqual(len(index), 5205 + max(q - 5205 for q, k in used.items() if k == 3))

    def test_tables_of_contents_stay_inside_their_books(self):
        for k in range(12):
            toc = books.TOC_LAYOUT.read(read(f"data\\1veram{454 + 2 * k}"))
            self.assertLessEqual(len(toc), 750)
            self.assertLessEqual(sum(1 for r in toc if r[2] == 1), 100)
            for _, _, level, first, last in toc:
                if first > 0 and last > 0:
                    self.assertTrue(first <= last <= books.book_pages(k), (k, first, last))
                    self.assertLess(last - first, 2000)
                    self.assertTrue(any(self.page(k, p) for p in range(first, last + 1)), (k, first))

    def test_clips_lie_inside_the_clip_sound(self):
        with wave.open(framework.host_path(DEMO, "data1\\veram01.wav")) as w:
            duration = w.getnframes() * 1000 // w.getframerate()
        self.assertGreaterEqual(duration, 60000)
        clips = audio.CLIPS.read(read("data\\1veram612"))
        for start, end in clips:
            self.assertTrue(0 <= start < end <= duration)
        tree = audio.TREE.read(read("data\\1veram69"))
        self.assertTrue(any(r[7] and r[6] - r[7] + 1 == 13 for r in tree))
        for r in tree:
            first, last = r[7], r[6]
            if first:
                self.assertTrue(1 <= first <= last <= len(clips))
                self.assertLessEqual(last - first + 1, 13)

    def test_sura_starts_are_odd_spreads_with_pictures(self):
        starts = [v for (v,) in spreads.STARTS.read(read("data\\1veram68"))]
        self.assertEqual(starts[0], 1)
        self.assertEqual(starts, sorted(starts))
        for s in starts:
            self.assertTrue(s % 2 == 1 and 1 <= s <= 603)
        frames = spreads.FRAMES.read(read("data\\1veram67"))
        self.assertEqual(frames, [catalog.sura_frame(k) for k in range(1, 115)])
        for n in range(1, 604, 2):
            self.assertTrue(os.path.exists(framework.host_path(DEMO, f"data1\\page{n:03d}.bmp")), n)


if __name__ == "__main__":
    unittest.main()
