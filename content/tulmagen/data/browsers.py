"""The data files of the topic tree browsers `Tfrm14`, `Tfrm64` and `Tfrm7`,
and the three tree icons every browser shows.

- A topic tree is one line of records in pre-order (level 1..10, each level
  at most one more than the record before), with its titles in a text file.
  Every tree has level-1 topics without children, with exactly five and with
  exactly six (a column's track appears from six items), branches four to
  six levels deep, one branch ten levels deep, and titles long enough to
  run past a 130-pixel row.
- `Tfrm14` files its topics' articles as ranges of a number list into the
  catalogue "data\\1veram115", whose record c is record c of the viewer index
  "data\\1veram17" (the people, books and places of the `Tfrm12` sets, one
  after another); `Tfrm64` likewise over the 114 suras of "data\\1veram618".
  `Tfrm64`'s number list begins with a dummy entry, so that no range starts
  at position 0 (a 0 there means "no articles" for its upper columns).
- `Tfrm7`: seventeen sets of layout 48, each a tree, its titles and its
  bodies; bodies are lines that fit the 523-pixel text window, and many are
  longer than its eight lines. Set 1 is as large as the screen holds
  (600 records, ten levels).
"""

import io

from PIL import Image, ImageDraw

from .. import catalog, encode
from .framework import CRLF, NUMBER_LIST, RANGE_TABLE, Layout, TextStore, datafile
from . import readers

TREE_32 = Layout("title_offset", "title_length", "level", "range_row", first=1)
TREE_48 = Layout("reserved", "title_offset", "title_length", "body_offset", "body_length", "level", first=1)
CATALOGUE_24 = Layout("reserved", "offset", "length", first=1)
CATALOGUE_16 = Layout("offset", "length", first=1)

LEVELS = 10
BODY_PX = 19        # DisplayFont 14 point
BODY_WIDTH = 490    # safe line width of the 523-pixel text window

# Children of the level-1 topics, in turn: none, six and five among them.
CHILD_COUNTS = [6, 0, 5, 3, 8, 1, 12, 2, 0, 4, 7, 1]
ASPECTS = ["تعريف", "نشأة", "أعلام", "أحكام", "فوائد", "آثار", "مصادر", "مسائل", "أقوال العلماء في",
           "شواهد", "تاريخ", "دروس من", "مواضع", "أمثلة"]
DETAILS = ["المسألة الأولى", "المسألة الثانية", "تفصيل", "شرح موجز", "خلاصة"]
STEPS = ["الباب", "الفصل", "المبحث", "المطلب", "الفرع", "المسألة", "الوجه", "القول", "الدليل", "التنبيه"]
ORDINALS = ["", "الأول", "الثاني", "الثالث", "الرابع", "الخامس", "السادس", "السابع", "الثامن", "التاسع"]


def tree_shape(tops, child_counts=CHILD_COUNTS, deep=2, wide=None):
    """(level, title) of a tree in pre-order: each level-1 topic with its
    children in turn from child_counts, every third child with two of its
    own and the first of those with one more (four levels), the topic `deep`
    with a branch ten levels deep, and the topic `wide` = (index, n) with n
    children."""
    out = []

    def chain(level, root):
        out.append((level, f"{STEPS[level - 1]} {ORDINALS[1]} من {root}"))
        if level < LEVELS:
            chain(level + 1, root)
        out.append((level, f"{STEPS[level - 1]} {ORDINALS[2]}"))

    for i, top in enumerate(tops):
        out.append((1, top))
        n = child_counts[i % len(child_counts)]
        if wide and wide[0] == i:
            n = wide[1]
        for j in range(n):
            aspect = ASPECTS[(i + j) % len(ASPECTS)]
            out.append((2, f"{aspect} {top}" if j % 2 == 0 else aspect))
            if i == deep and j == 0:
                chain(3, aspect)
            elif j % 3 == 0:
                for m in range(2):
                    out.append((3, f"{DETAILS[m]} في {aspect}"))
                    if m == 0 and j % 2 == 0:
                        out.append((4, DETAILS[(j + 2) % len(DETAILS)]))
    return out


def check_tree(records, limits):
    count, first, column = limits
    assert 1 <= len(records) <= count, len(records)
    assert records[0][0] == 1
    for (a, _), (b, _) in zip(records, records[1:]):
        assert 1 <= b <= min(a + 1, LEVELS)
    assert sum(1 for lv, _ in records if lv == 1) <= first
    for i, (lv, _) in enumerate(records):
        kids = 0
        for lv2, _ in records[i + 1:]:
            if lv2 <= lv:
                break
            kids += lv2 == lv + 1
        assert kids <= column, (i, kids)


# ---------------------------------------------------------------- Tfrm14, Tfrm64

# Level-1 topics of Tfrm14 and the set of "data\1veram17" their articles come from.
TOPICS_14 = [
    ("الصحابة", 1), ("التابعون", 1), ("أئمة الحديث", 1), ("الفقهاء", 1), ("القراء", 1), ("المفسرون", 1),
    ("القضاة", 1), ("الزهاد", 1), ("أعلام اللغة", 1), ("المؤرخون", 1), ("كتب الحديث", 2), ("كتب الفقه", 2),
    ("كتب التفسير", 2), ("كتب السيرة", 2), ("كتب اللغة والأدب", 2), ("كتب التاريخ", 2), ("المساجد", 3),
    ("الجبال والأودية", 3), ("المدن والقرى", 3), ("الحصون والأسواق", 3),
]
SET_RANGES_14 = {s: (1 + sum(readers.SET_SIZES[t] for t in readers.SET_SIZES if t < s), readers.SET_SIZES[s])
                 for s in readers.SET_SIZES}
TOPICS_64 = ["السور المكية", "السور المدنية", "السبع الطوال", "المئون", "المثاني", "المفصل", "قصص الأنبياء",
             "العقيدة في القرآن", "الأحكام في القرآن", "الأمثال القرآنية", "الدعاء في القرآن",
             "اليوم الآخر", "الأخلاق في القرآن", "خطاب أهل الكتاب"]
# Articles of a topic, in turn (0: the topic has none of its own).
ARTICLE_COUNTS = [7, 3, 12, 0, 1, 30, 5, 2, 9, 0, 6]


def article_tree(ctx, key, tops, pick):
    """{index, titles, ranges, numbers} of an article-list tree; pick(top
    index, k) is the article number of the k-th article of a topic under that
    level-1 topic."""
    def make():
        records = tree_shape(list(tops), deep=0)
        check_tree(records, (500, 50, 50))
        titles = TextStore()
        tree, ranges, numbers = [], [], [1] if key == "64" else []
        top = -1
        for n, (level, title) in enumerate(records):
            top += level == 1
            offset, length = titles.add(encode.encode_line(title))
            count = ARTICLE_COUNTS[n % len(ARTICLE_COUNTS)]
            row = 0
            if count:
                first = len(numbers)
                numbers.extend(pick(top, n * 7 + k) for k in range(count))
                ranges.append((first, len(numbers) - 1))
                row = len(ranges)
            tree.append((offset, length, level, row))
        return {"index": TREE_32.write(tree), "titles": titles.bytes(),
                "ranges": RANGE_TABLE.write(ranges), "numbers": NUMBER_LIST.write([(c,) for c in numbers])}
    return ctx.once(("tree", key), make)


def titles_13():
    return [t for s in sorted(readers.SET_SIZES) for t in readers.set_titles(s)]


def pick_14(top, k):
    first, size = SET_RANGES_14[TOPICS_14[top][1]]
    return first + (k * 37 + top * 11) % size


def pick_64(top, k):
    return 1 + (k * 13 + top * 5) % 114


def catalogue(ctx, key, titles, layout):
    def make():
        store = TextStore()
        records = []
        for t in titles():
            offset, length = store.add(encode.encode_title(t))
            records.append((0, offset, length) if layout is CATALOGUE_24 else (offset, length))
        return {"index": layout.write(records), "titles": store.bytes()}
    return ctx.once(("catalogue", key), make)


def declare_article_browser(key, names, tops, pick, titles, layout):
    index, tree_titles, ranges, numbers, cat, cat_titles = names

    def tree(ctx):
        return article_tree(ctx, key, tops, pick)

    datafile(index, layout=TREE_32, group="browsers")(lambda ctx: tree(ctx)["index"])
    datafile(tree_titles, kind="text", group="browsers")(lambda ctx: tree(ctx)["titles"])
    datafile(ranges, layout=RANGE_TABLE, group="browsers")(lambda ctx: tree(ctx)["ranges"])
    datafile(numbers, layout=NUMBER_LIST, group="browsers")(lambda ctx: tree(ctx)["numbers"])
    datafile(cat, layout=layout, group="browsers")(lambda ctx: catalogue(ctx, key, titles, layout)["index"])
    datafile(cat_titles, kind="text", group="browsers")(lambda ctx: catalogue(ctx, key, titles, layout)["titles"])


declare_article_browser(
    "14", ("data\\1veram117", "data\\veram116", "data\\1veram111", "data\\1veram110", "data\\1veram115",
           "data\\veram114"), [t for t, _ in TOPICS_14], pick_14, titles_13, CATALOGUE_24)
declare_article_browser(
    "64", ("data\\1veram614", "data\\veram613", "data\\1veram616", "data\\1veram615", "data\\1veram621",
           "data\\veram617"), TOPICS_64, pick_64, lambda: [f"سورة {s}" for s in readers.SURAS], CATALOGUE_16)


# ---------------------------------------------------------------- Tfrm7

# TopicSet -> (tree index, titles, bodies, Titles line of the heading)
SETS_7 = {
    1: ("data\\1veram31", "data\\veram32", "data\\veram33", 56),
    2: ("data\\1veram313", "data\\veram314", "data\\veram315", 57),
    3: ("data\\1veram310", "data\\veram311", "data\\veram312", 58),
    4: ("data\\1veram37", "data\\veram38", "data\\veram39", 59),
    5: ("data\\1veram34", "data\\veram35", "data\\veram36", 60),
    6: ("data\\1veram51", "data\\veram52", "data\\veram53", 54),
    7: ("data\\1veram54", "data\\veram55", "data\\veram56", 55),
    8: ("data\\1veram21", "data\\veram22", "data\\veram23", 24),
    9: ("data\\1veram24", "data\\veram25", "data\\veram26", 25),
    10: ("data\\1veram27", "data\\veram28", "data\\veram29", 26),
    11: ("data\\1veram210", "data\\veram211", "data\\veram212", 27),
    12: ("data\\1veram213", "data\\veram214", "data\\veram215", 28),
    13: ("data\\1veram61", "data\\veram62", "data\\veram63", 68),
    14: ("data\\1veram71", "data\\veram72", "data\\veram73", 65),
    15: ("data\\1veram74", "data\\veram75", "data\\veram76", 66),
    16: ("data\\1veram77", "data\\veram78", "data\\veram79", 67),
    17: ("data\\1veram81", "data\\veram82", "data\\veram83", 72),
}
NOUNS_7 = ["مدخل إلى", "أحداث", "أعلام", "مواقف من", "دروس", "وقائع", "شواهد", "قصص", "أقوال في", "فوائد"]
SENTENCES = [
    "وقد ذكر أهل العلم في هذا الباب أخبارا كثيرة نقلها الرواة جيلا بعد جيل",
    "وفي ذلك عبرة لمن تدبر وموعظة لمن أراد أن يذكر",
    "ومن أشهر ما روي فيه ما ذكره أصحاب السير في كتبهم",
    "وهذا الموضوع من أوسع أبواب المعرفة وأكثرها فائدة",
    "وقد اختلف العلماء في بعض تفاصيله واتفقوا على أصوله",
    "ويحسن بالقارئ أن يرجع إلى المصادر المعتمدة ليقف على الأقوال كاملة",
    "وجمع المتأخرون ما تفرق من ذلك في مصنفات مفردة",
    "ومن تأمل هذه المسائل ظهر له ما فيها من الحكمة",
]
BODY_LINES = [3, 9, 20, 6, 14, 2, 26, 8, 11, 5]


def body_pool(ctx):
    """Encoded lines that fit the text window, from the sentences in turn."""
    def make():
        text = " ".join(SENTENCES[i % len(SENTENCES)] + "." for i in range(60))
        lines = ctx.metrics(bold=True).wrap(text, BODY_PX, BODY_WIDTH)
        return [encode.encode_line(line) for line in lines]
    return ctx.once("body pool", make)


def set_tops(topic_set, count):
    heading = catalog.TITLES[SETS_7[topic_set][3]]
    out = []
    for i in range(count):
        noun = NOUNS_7[i % len(NOUNS_7)]
        ordinal = ORDINALS[i // len(NOUNS_7) % len(ORDINALS)]
        out.append(" ".join(p for p in (noun, heading, ordinal) if p))
    return out


def set_files(ctx, topic_set):
    def make():
        if topic_set == 1:
            # As large as the screen holds: 600 records, 100 level-1 topics,
            # a topic with 70 children, ten levels.
            records = tree_shape(set_tops(1, 100), child_counts=[6, 0, 5, 0, 2, 0, 0, 1, 0, 0], deep=0,
                                 wide=(4, 70))
            # The last topic, without children so far, takes the rest.
            while len(records) < 600:
                records.append((2, ASPECTS[len(records) % len(ASPECTS)]))
        else:
            records = tree_shape(set_tops(topic_set, 10 + topic_set % 5), deep=(0, 2, 4)[topic_set % 3])
        check_tree(records, (600, 100, 70))
        pool = body_pool(ctx)
        titles, bodies = TextStore(), TextStore()
        tree = []
        for n, (level, title) in enumerate(records):
            t_off, t_len = titles.add(encode.encode_line(title))
            count = BODY_LINES[(n + topic_set) % len(BODY_LINES)]
            start = (n * 5) % max(1, len(pool) - count)
            body = CRLF.join([encode.encode_line(title)] + pool[start:start + count - 1])
            b_off, b_len = bodies.add(body)
            tree.append((0, t_off, t_len, b_off, b_len, level))
        return {"index": TREE_48.write(tree), "titles": titles.bytes(), "bodies": bodies.bytes()}
    return ctx.once(("set", topic_set), make)


def declare_set(topic_set):
    index, titles, bodies, _ = SETS_7[topic_set]
    datafile(index, layout=TREE_48, group="browsers")(lambda ctx: set_files(ctx, topic_set)["index"])
    datafile(titles, kind="text", group="browsers")(lambda ctx: set_files(ctx, topic_set)["titles"])
    datafile(bodies, kind="text", group="browsers")(lambda ctx: set_files(ctx, topic_set)["bodies"])


for _s in SETS_7:
    declare_set(_s)


# ---------------------------------------------------------------- tree icons

ICON_SIZE = (14, 16)
ICON_FIELD = (248, 242, 214)  # the strip's colour; the bottom-left pixel is the transparent one
INK = (110, 60, 20)


def tree_icon(kind):
    img = Image.new("RGB", ICON_SIZE, ICON_FIELD)
    d = ImageDraw.Draw(img)
    if kind == "leaf":
        d.polygon([(3, 2), (9, 2), (12, 5), (12, 14), (3, 14)], fill=(255, 253, 245), outline=INK)
        for y in (6, 9, 12):
            d.line((5, y, 10, y), fill=(150, 110, 70))
        return img
    body = (214, 160, 60) if kind == "closed" else (236, 196, 98)
    d.rectangle((1, 4, 12, 14), fill=body, outline=INK)
    d.rectangle((1, 2, 6, 4), fill=body, outline=INK)
    # A plus on a topic that opens, a minus on the opened one.
    d.line((4, 9, 9, 9), fill=(120, 0, 0), width=2)
    if kind == "closed":
        d.line((6, 6, 6, 12), fill=(120, 0, 0), width=2)
    return img


def _bmp(img):
    buf = io.BytesIO()
    img.save(buf, format="BMP")
    return buf.getvalue()


for _name, _kind in (("data1\\1\\1.bmp", "closed"), ("data1\\1\\2.bmp", "opened"), ("data1\\1\\3.bmp", "leaf")):
    datafile(_name, kind="picture", group="browsers")(lambda ctx, k=_kind: _bmp(tree_icon(k)))
