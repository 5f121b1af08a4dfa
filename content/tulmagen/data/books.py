"""The book page store and the book reader's tables of contents.

- "data\\1veram44" (page index, W 16: offset, length) over "data\\veram45"
  (page texts): fourteen books one after another, book b beginning after the
  record base[b] built into the program; book 13 runs to the index's end.
  Every page has a heading line (book and page number) and a few lines of
  text, except a few pages left empty on purpose (the reader passes over
  them); no table of contents or reference names only empty pages.
- "data\\1veram454" .. "data\\1veram476" (layout 40: title offset, title
  length, level, first page, last page) over "data\\veram453" ..
  "data\\veram475": the tables of contents of books 0..11.

Page lines are laid out for the narrowest window that shows them: the book
reader's 493-pixel label at 19 pixels."""

import random

from .. import catalog, encode
from .framework import CRLF, TOPIC_INDEX, Layout, TextStore, datafile
from .tree_records import Node, check_capacity, tree_records

BASES = [0, 5700, 7510, 8060, 12650, 18650, 20450, 21050, 21550, 24650, 30850, 35450, 35900, 36050]
BOOK13_PAGES = 120
PAGE_RECORDS = BASES[13] + BOOK13_PAGES
TOC_LAYOUT = Layout("offset", "length", "level", "first", "last")
LINE_PX, LINE_WIDTH = 19, 470

# Pages left empty: in book 0 the two middle pages of the entry 12..15 and
# the last two of the entry 20..24.
EMPTY_PAGES = {(0, 13), (0, 14), (0, 23), (0, 24)}


def book_pages(b):
    """The number of pages of book b."""
    return (BASES[b + 1] if b < 13 else PAGE_RECORDS) - BASES[b]


def page_is_empty(b, p):
    return (b, p) in EMPTY_PAGES


def book_name(b):
    """The book's name as the reader's heading composes it (reading order)."""
    if b >= 12:
        return f"{catalog.TITLES[85]} {b - 11}"
    return " - ".join(catalog.TITLES[t] for t in catalog.VOLUME_PARTS[b])


SENTENCES = [
    "قال المصنف رحمه الله: وهذا الباب من أهم أبواب العلم",
    "لأن الحاجة إليه عامة، والعمل به متكرر في كل يوم",
    "والأصل فيه الكتاب والسنة وإجماع أهل العلم",
    "واختلف الفقهاء في هذه المسألة على أقوال",
    "فذهب الجمهور إلى القول الأول واستدلوا بالحديث",
    "وذهب آخرون إلى خلافه، وحملوا الحديث على الندب",
    "والصحيح ما عليه الأكثر، لقوة دليله وسلامته",
    "ويشترط لذلك النية والقدرة ودخول الوقت",
    "فإن فقد شرط منها لم يصح العمل، ولزمته الإعادة",
    "ومن ترك ذلك ناسيا فلا إثم عليه، ويأتي به إذا ذكر",
    "وهذا قول أكثر العلماء من الصحابة والتابعين",
    "ونقل ابن المنذر الإجماع على ذلك في كتابه",
    "وفي المسألة تفصيل نذكره في الفصل الآتي",
    "والعبرة بالمقاصد والمعاني لا بالألفاظ والمباني",
    "ولا يجوز تأخيره عن وقته إلا لعذر معتبر",
    "ويستحب المبادرة إليه في أول الوقت",
    "وقد روى البخاري ومسلم في ذلك أحاديث صحيحة",
    "ومن أهل العلم من فرق بين الحالين",
    "والقاعدة أن المشقة تجلب التيسير",
    "ولا ضرر ولا ضرار، كما جاء في الحديث",
    "والأحوط للمسلم أن يخرج من الخلاف",
    "وإذا تعارض الأصل والظاهر قدم الأصل في الغالب",
    "ويرجع في ذلك إلى العرف والعادة",
    "وما لا يتم الواجب إلا به فهو واجب",
    "وهذا آخر ما أردنا بيانه في هذا الباب",
    "ثم ننتقل بعده إلى مسائل الباب التالي",
    "فليتأمل طالب العلم هذه المسائل وليراجعها",
    "والله أعلم بالصواب، وإليه المرجع والمآب",
]


def _pool(ctx):
    """The page lines, encoded once; every line fits the reader's window."""
    def make():
        metrics = ctx.metrics(bold=True)
        lines = []
        for s in SENTENCES:
            enc = encode.encode_line(s)
            if metrics.width(enc, LINE_PX) > LINE_WIDTH:
                raise ValueError(f"page line too wide: {s}")
            lines.append(enc)
        return lines
    return ctx.once("book-lines", make)


def _page_files(ctx):
    def make():
        pool = _pool(ctx)
        rng = random.Random(4445)
        store = TextStore()
        names = [encode.encode_line(book_name(b)) for b in range(14)]
        page_word = encode.encode_line("الصفحة")
        records = []
        for b in range(14):
            for p in range(1, book_pages(b) + 1):
                if page_is_empty(b, p):
                    records.append((0, 0))
                    continue
                # "name - page N" in visual order: the number left of the word.
                heading = str(p).encode("ascii") + b" " + page_word + b" - " + names[b]
                n = 5 + rng.randrange(8) if p % 37 else 18
                body = [pool[rng.randrange(len(pool))] for _ in range(n)]
                records.append(store.add(CRLF.join([heading] + body)))
        if len(records) != PAGE_RECORDS:
            raise ValueError("page records and book bases disagree")
        return {"index": TOPIC_INDEX.write(records), "text": store.bytes()}
    return ctx.once("book-pages", make)


@datafile("data\\1veram44", layout=TOPIC_INDEX)
def page_index(ctx):
    return _page_files(ctx)["index"]


@datafile("data\\veram45")
def page_file(ctx):
    return _page_files(ctx)["text"]


# ---------------------------------------------------------------- tables of contents

CHAPTERS = ["الطهارة", "الصلاة", "الزكاة", "الصيام", "الحج", "البيوع", "الإجارة", "الرهن",
            "الوقف", "الوصايا", "الفرائض", "النكاح", "الطلاق", "الجنايات", "الحدود", "الأيمان",
            "النذور", "القضاء", "الشهادات", "الأطعمة", "الصيد", "الذبائح", "الجهاد", "العتق"]
SECTIONS = ["أحكامه", "شروطه", "أركانه", "سننه", "مكروهاته", "مبطلاته", "آدابه", "مسائل متفرقة فيه"]
CHAPTERS_OF = {0: 18, 1: 10, 2: 6, 3: 14, 4: 20, 5: 10, 6: 6, 7: 5, 8: 12, 9: 22, 10: 16, 11: 5}


def toc_tree(k):
    """Book k's table of contents: chapters, their sections and, in a few
    sections, chains of subsections deep enough to shift the strip. Pages run
    from 1 inside the book; a chapter heading has no pages of its own every
    third chapter."""
    rng = random.Random(4100 + k)
    extent = book_pages(k)
    chapters = CHAPTERS_OF[k]
    span = max(6, min(200, extent // chapters))
    page = 1
    nodes = []
    for c in range(chapters):
        name = CHAPTERS[(c + k) % len(CHAPTERS)]
        chapter = Node(f"كتاب {name}")
        first = page
        n_sections = 2 + rng.randrange(6) if c % 4 else 7
        per = max(1, span // (n_sections + 1))
        chapter_pages = (first, min(extent, first + per - 1))
        page = chapter_pages[1] + 1
        for s in range(n_sections):
            sec = Node(f"باب {SECTIONS[s % len(SECTIONS)]}")
            last = min(extent, page + per - 1)
            sec.fields = {"first": page, "last": last}
            page = last + 1
            if c == 1 and s == 0:
                # A chain of subsections eight levels below the chapter.
                parent = sec
                for depth in range(8):
                    child = Node(f"فصل {depth + 1} من {SECTIONS[s]}", {"first": sec.fields["first"],
                                                                   "last": sec.fields["first"] + depth})
                    parent.children.append(child)
                    parent = child
            elif rng.random() < 0.35:
                for f in range(2 + rng.randrange(3)):
                    p0 = sec.fields["first"] + f
                    sec.children.append(Node(f"فصل في {SENTENCES[(s + f) % 8].split()[-1]}",
                                             {"first": p0, "last": p0}))
            chapter.children.append(sec)
        chapter.fields = {} if c % 3 == 2 else {"first": chapter_pages[0], "last": chapter_pages[1]}
        nodes.append(chapter)
    if k == 0:
        # The entries whose empty pages the reader passes over.
        nodes[0].children.append(Node("باب الصفحات الخالية", {"first": 12, "last": 15}))
        nodes[0].children.append(Node("باب الخاتمة", {"first": 20, "last": 24}))
        nodes[0].children.append(Node("باب طويل جامع لمسائل كثيرة من أحكام الطهارة", {"first": 30, "last": 2029}))
    return nodes


def toc_files(ctx, k):
    def make():
        nodes = toc_tree(k)
        records, titles = tree_records(
            nodes, encode.encode_line,
            lambda level, n, off, ln: (off, ln, level, n.fields.get("first", 0), n.fields.get("last", 0)))
        check_capacity(nodes, records, 100, 50)
        if len(records) > 750:
            raise ValueError(f"book {k}: {len(records)} records, the reader holds 750")
        for r in records:
            if r[3] and (r[4] < r[3] or r[4] > book_pages(k) or r[4] - r[3] >= 2000):
                raise ValueError(f"book {k}: page range {r[3]}..{r[4]} outside the book")
        return {"index": TOC_LAYOUT.write(records), "titles": titles}
    return ctx.once(("toc", k), make)


def _declare_toc(k):
    datafile(f"data\\1veram{454 + 2 * k}", layout=TOC_LAYOUT, group="books")(lambda ctx: toc_files(ctx, k)["index"])
    datafile(f"data\\veram{453 + 2 * k}", kind="text", group="books")(lambda ctx: toc_files(ctx, k)["titles"])


for _k in range(12):
    _declare_toc(_k)
