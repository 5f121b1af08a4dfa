"""Checks the generated data of the topic tree browsers as the program reads
them: trees in pre-order within their screens' capacities, with the topics
that make tracks appear and a branch ten levels deep; titles and bodies
inside their files; ranges inside their number lists; article numbers that
reach both the catalogue and the viewer's topic index, with the same title;
and body lines that fit the text window."""

import os
import unittest

from tulmagen import encode
from tulmagen.data import browsers, framework, readers

DEMO = os.environ.get("TULMA_DEMO_DIR", "")


def read(name):
    with open(framework.host_path(DEMO, name), "rb") as f:
        return f.read()


def children(levels, i):
    n = 0
    for lv in levels[i + 1:]:
        if lv <= levels[i]:
            break
        n += lv == levels[i] + 1
    return n


@unittest.skipUnless(DEMO and os.path.isdir(os.path.join(DEMO, "data")), "no generated content")
class BrowsersDataTest(unittest.TestCase):
    def check_tree(self, levels, limits):
        count, first, column = limits
        self.assertLessEqual(len(levels), count)
        self.assertEqual(levels[0], 1)
        for a, b in zip(levels, levels[1:]):
            self.assertTrue(1 <= b <= a + 1, (a, b))
        self.assertLessEqual(levels.count(1), first)
        kids = [children(levels, i) for i in range(len(levels))]
        self.assertLessEqual(max(kids), column)
        tops = [kids[i] for i, lv in enumerate(levels) if lv == 1]
        for n in (0, 5, 6):
            self.assertIn(n, tops)
        self.assertEqual(max(levels), 10)

    def check_texts(self, recs, offset, length, data):
        for r in recs:
            text = data[r[offset]:r[offset] + r[length]]
            self.assertEqual(len(text), r[length])
            self.assertNotIn(0, text)

    def test_article_trees(self):
        cases = [
            # tree, titles, ranges, numbers, catalogue and layout, titles, viewer index, zero entry unused
            ("data\\1veram117", "data\\veram116", "data\\1veram111", "data\\1veram110", "data\\1veram115",
             browsers.CATALOGUE_24, 1, "data\\veram114", "data\\1veram17", 201, False),
            ("data\\1veram614", "data\\veram613", "data\\1veram616", "data\\1veram615", "data\\1veram621",
             browsers.CATALOGUE_16, 0, "data\\veram617", "data\\1veram618", 101, True),
        ]
        for tree, titles, ranges, numbers, cat, layout, at, cat_titles, viewer, capacity, dummy in cases:
            with self.subTest(tree=tree):
                recs = browsers.TREE_32.read(read(tree))
                self.check_tree([r[2] for r in recs], (500, 50, 50))
                self.check_texts(recs, 0, 1, read(titles))
                rows = framework.RANGE_TABLE.read(read(ranges))
                entries = [v for (v,) in framework.NUMBER_LIST.read(read(numbers))]
                catalogue = layout.read(read(cat))
                viewer_topics = framework.TOPIC_INDEX.read(read(viewer))
                text = read(cat_titles)
                self.assertGreater(sum(1 for r in recs if r[3]), len(recs) // 2)
                for r in recs:
                    if not r[3]:
                        continue
                    first, last = rows[r[3] - 1]
                    self.assertTrue(0 <= first <= last < len(entries), (first, last))
                    self.assertLessEqual(last - first + 1, capacity)
                    if dummy:
                        self.assertGreater(first, 0)
                    for c in entries[first:last + 1]:
                        self.assertTrue(1 <= c <= min(len(catalogue), len(viewer_topics)), c)
                # Catalogue title c is the viewer's topic c.
                names = browsers.titles_13() if tree.endswith("117") else [f"سورة {s}" for s in readers.SURAS]
                for c, rec in enumerate(catalogue):
                    self.assertEqual(text[rec[at]:rec[at] + rec[at + 1]], encode.encode_title(names[c]))

    def test_topic_sets(self):
        metrics = encode.Metrics(os.path.join(DEMO, "rulo01b.ttf"))
        sizes = []
        for topic_set, (index, titles, bodies, _) in browsers.SETS_7.items():
            with self.subTest(set=topic_set):
                recs = browsers.TREE_48.read(read(index))
                sizes.append(len(recs))
                self.check_tree([r[5] for r in recs], (600, 100, 70))
                self.check_texts(recs, 1, 2, read(titles))
                self.check_texts(recs, 3, 4, read(bodies))
                data = read(bodies)
                paged = 0
                for r in recs:
                    lines = data[r[3]:r[3] + r[4]].split(b"\r\n")
                    paged += len(lines) > 8
                    for line in lines:
                        self.assertLessEqual(metrics.width(line, browsers.BODY_PX), browsers.BODY_WIDTH, line)
                self.assertGreater(paged, 0)
        self.assertEqual(max(sizes), 600)


if __name__ == "__main__":
    unittest.main()
