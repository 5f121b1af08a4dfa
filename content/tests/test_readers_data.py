"""Checks the generated data of the paged title lists and the sectioned text
viewers as the program reads them: record counts and capacities, the letter
groups of `Tfrm12`, keys that reach their viewer's records, section pairs
inside their topic texts that start with their section's name, and viewer
lines that fit the window."""

import os
import unittest

from tulmagen import catalog, encode
from tulmagen.data import framework, readers

DEMO = os.environ.get("TULMA_DEMO_DIR", "")


def read(name):
    with open(framework.host_path(DEMO, name), "rb") as f:
        return f.read()


def records(name, layout):
    return layout.read(read(name))


@unittest.skipUnless(DEMO and os.path.isdir(os.path.join(DEMO, "data")), "no generated content")
class ReadersDataTest(unittest.TestCase):
    LISTS = [
        # index, titles, layout, capacity, viewer topic index
        ("data\\1veram12", "data\\veram11", readers.LIST_KOL, 1001, "data\\1veram17"),
        ("data\\1veram14", "data\\veram13", readers.LIST_KOL, 1001, "data\\1veram17"),
        ("data\\1veram16", "data\\veram15", readers.LIST_KOL, 1001, "data\\1veram17"),
        ("data\\1veram84", "data\\veram88", readers.LIST_OLK, 30, "data\\1veram86"),
        ("data\\1veram49", "data\\veram490", readers.LIST_OLK, 200, "data\\1veram410"),
        ("data\\1veram01", "data\\veram02", readers.LIST_OLCK, 201, "data\\1veram010"),
        ("data\\1veram022", "data\\veram023", readers.LIST_OLCK, 201, "data\\1veram010"),
    ]
    VIEWERS = [
        ("data\\1veram17", "data\\1veram18", "data\\veram19", readers.SECTIONS_13),
        ("data\\1veram86", "data\\1veram85", "data\\veram87", readers.SECTIONS_83),
        ("data\\1veram410", "data\\1veram411", "data\\veram48", readers.SECTIONS_46),
        ("data\\1veram010", "data\\1veram011", "data\\veram09", readers.SECTIONS_03),
        ("data\\1veram618", "data\\1veram619", "data\\veram620", readers.SECTIONS_65),
    ]

    def test_lists_hold_their_titles_and_keys_reach_the_viewer(self):
        for index, titles, layout, capacity, topic_index in self.LISTS:
            with self.subTest(index=index):
                recs = [dict(zip(layout.fields, r)) for r in records(index, layout)]
                text = read(titles)
                topics = len(records(topic_index, framework.TOPIC_INDEX))
                self.assertGreater(len(recs), 0)
                per_category = {}
                for r in recs:
                    title = text[r["offset"]:r["offset"] + r["length"]]
                    self.assertEqual(len(title), r["length"])
                    self.assertNotIn(0, title)
                    self.assertNotIn(13, title)
                    self.assertTrue(1 <= r["key"] <= topics, r)
                    c = r.get("category", 0)
                    per_category[c] = per_category.get(c, 0) + 1
                for c, n in per_category.items():
                    self.assertLessEqual(n, capacity, c)
        cats = {r[2] for r in records("data\\1veram01", readers.LIST_OLCK)}
        self.assertEqual(cats, {1, 2, 3, 4, 5, 6, 8})
        self.assertEqual({r[2] for r in records("data\\1veram022", readers.LIST_OLCK)}, {7})
        self.assertEqual(len(records("data\\1veram12", readers.LIST_KOL)), 1001)
        self.assertEqual(len(records("data\\1veram84", readers.LIST_OLK)), 30)
        self.assertEqual(len(records("data\\1veram49", readers.LIST_OLK)), 200)

    def test_the_letter_table_of_tfrm12_finds_the_first_title_of_each_letter(self):
        for topic_set in (1, 2):
            with self.subTest(set=topic_set):
                titles = readers.set_titles(topic_set)
                recs = records(("data\\1veram12", "data\\1veram14")[topic_set - 1], readers.LIST_KOL)
                text = read(("data\\veram11", "data\\veram13")[topic_set - 1])
                for letter, first in zip(readers.LETTERS, readers.LETTER_ROWS[topic_set]):
                    letters = [readers.letter_of(t) for t in titles]
                    if first == 0:
                        self.assertNotIn(letter, letters)
                        continue
                    self.assertEqual(letters.index(letter), first - 1, letter)
                    _, offset, length = recs[first - 1]
                    self.assertEqual(text[offset:offset + length], encode.encode_title(titles[first - 1]))

    def test_sections_lie_in_their_texts_and_lines_fit_the_window(self):
        metrics = encode.Metrics(os.path.join(DEMO, "rulo01b.ttf"))
        for topic_index, section_index, text_file, lines in self.VIEWERS:
            with self.subTest(viewer=topic_index):
                topics = records(topic_index, framework.TOPIC_INDEX)
                sections = records(section_index, readers.section_layout(len(lines)))
                self.assertEqual(len(topics), len(sections))
                data = read(text_file)
                for r, ((offset, length), pairs) in enumerate(zip(topics, sections)):
                    topic = data[offset:offset + length]
                    self.assertEqual(len(topic), length)
                    self.assertNotIn(0, topic)
                    listed = 0
                    for k, line in enumerate(lines):
                        start, n = pairs[2 * k], pairs[2 * k + 1]
                        if (start, n) == (0, 0):
                            continue
                        listed += 1
                        self.assertGreater(start, 0)
                        self.assertLessEqual(start + n, len(topic))
                        body = topic[start:start + n]
                        heading = body.split(b"\r\n", 1)[0]
                        self.assertEqual(heading, encode.encode_line(catalog.TITLES[line] + ":"), (r, k))
                    self.assertGreater(listed, 0, r)
                    for line in topic.split(b"\r\n"):
                        self.assertLessEqual(metrics.width(line, readers.TEXT_PX), 480, (r, line))


if __name__ == "__main__":
    unittest.main()
