"""The data files of the paged title lists and the sectioned text viewers.

- `Tfrm12`: three sets (names of people, of books, of places), each a title
  index "data\\1veram12", "data\\1veram14", "data\\1veram16" (W 24: key, title
  offset, title length) over its titles file; sets 1 and 2 are grouped by
  first letter with exactly the counts the screen's letter table implies.
- `Tfrm82`: thirty great mosques; `Tfrm45`: two hundred topics of fiqh;
  `Tfrm02`: the titles of eight categories of Islamic civilisation (category
  7 in files of its own).
- The viewers `Tfrm13`, `Tfrm83`, `Tfrm46`, `Tfrm03`, `Tfrm65`: a topic index
  (W 16), a section index (W 16 x S) and a text file each. A key of a list is
  the topic record counted from 1.

A topic text is a lead line (the title) followed by its sections, each a
heading line (the chooser's name of the section) and its paragraph lines,
every line encoded on its own and laid out to fit the viewers' window; a
section pair is that section's bytes within the topic text, and a topic that
lacks a section has the pair (0, 0). Titles are encoded as typing them in the
search dialog builds them.

`topics_13()` and `topics_65()` give the records of the two viewers that the
article-list browsers of sections 6 and 7 open (their catalogues point at
these records, counted from 1).
"""

import random

from .. import catalog, encode
from . import search
from .framework import CRLF, TOPIC_INDEX, Layout, TextStore, datafile

LETTERS = "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"
ALEFS = "اأإآ"

# First row (counted from 1) of each letter in sets 1 and 2, as `Tfrm12` has
# them built in; 0 = no title of that letter.
LETTER_ROWS = {
    1: [1, 103, 121, 125, 126, 162, 224, 239, 248, 249, 265, 290, 334, 344, 358, 361, 0, 363,
        545, 547, 562, 575, 589, 595, 741, 754, 779, 790],
    2: [1, 151, 179, 218, 224, 250, 279, 303, 307, 310, 318, 324, 356, 381, 391, 395, 0, 409,
        449, 456, 469, 496, 532, 535, 589, 614, 636, 639],
}
# Set 1 fills the screen's key table; set 3 suits its thumb (two rows a pixel).
SET_SIZES = {1: 1001, 2: 680, 3: 400}

# The Titles lines of each viewer's section entries.
SECTIONS_13 = [33, 34, 35, 36]
SECTIONS_83 = list(range(73, 83))
SECTIONS_46 = [38, 39, 40, 41, 42, 84, 43]
SECTIONS_03 = [18, 19, 83, 20, 21, 22, 23]
SECTIONS_65 = [89, 90, 91, 92, 93]

# Viewer lines: 19-pixel bold text in a 506-pixel label, every line after
# the first with two blanks in front.
TEXT_PX, TEXT_WIDTH = 19, 470

LIST_KOL = Layout("key", "offset", "length")
LIST_OLK = Layout("offset", "length", "key")
LIST_OLCK = Layout("offset", "length", "category", "key")


def section_layout(s):
    return Layout(*[f"{part}{k}" for k in range(1, s + 1) for part in ("start", "length")])


def section_name(line):
    return catalog.TITLES[line]


def letter_of(title):
    c = title[0]
    return "ا" if c in ALEFS else c


def letter_counts(rows, size):
    """Titles of each letter, from the first rows of the letter table."""
    firsts = [(i, r) for i, r in enumerate(rows) if r]
    counts = []
    for i, r in enumerate(rows):
        if not r:
            counts.append(0)
            continue
        later = [q for j, q in firsts if j > i]
        counts.append((later[0] if later else size + 1) - r)
    return counts


def _pick(rng, items, n):
    return rng.sample(items, n) if n <= len(items) else [rng.choice(items) for _ in range(n)]


def sectioned(rng, lines, paragraphs, drop=0.15):
    """(heading, paragraphs) per section, or None for a section the topic
    lacks; the first is always there, some later ones are left out."""
    out = []
    for i, (line, paras) in enumerate(zip(lines, paragraphs)):
        if not paras or (i > 0 and rng.random() < drop):
            out.append(None)
        else:
            out.append((section_name(line), paras))
    return out


class Writer:
    """Encodes titles and lays out and encodes topic texts."""

    def __init__(self, ctx):
        self.metrics = ctx.metrics(bold=True)

    @staticmethod
    def title(text):
        return encode.encode_title(text)

    def topic(self, title, sections):
        text = bytearray(encode.encode_line(title))
        pairs = []
        for sec in sections:
            if sec is None:
                pairs.append((0, 0))
                continue
            heading, paragraphs = sec
            lines = [heading + ":"]
            for p in paragraphs:
                lines.extend(self.metrics.wrap(p, TEXT_PX, TEXT_WIDTH))
            body = CRLF.join(encode.encode_line(line) for line in lines)
            text += CRLF
            pairs.append((len(text), len(body)))
            text += body
        return bytes(text), pairs


def viewer_files(ctx, key, topics, s):
    """{topic index, section index, text} bytes of a viewer's topics."""
    def make():
        w = Writer(ctx)
        store = TextStore()
        topic_records, section_records = [], []
        for title, sections in topics():
            if len(sections) != s:
                raise ValueError(f"{title}: {len(sections)} sections, the viewer has {s}")
            text, pairs = w.topic(title, sections)
            topic_records.append(store.add(text))
            section_records.append(tuple(v for pair in pairs for v in pair))
        return {"topics": TOPIC_INDEX.write(topic_records),
                "sections": section_layout(s).write(section_records),
                "text": store.bytes()}
    return ctx.once(("viewer", key), make)


def list_files(ctx, key, rows, layout, titles_name):
    """{index, titles} bytes of a title list; rows: (title, fields by name)."""
    def make():
        store = TextStore()
        records, typed = [], []
        for title, fields in rows():
            offset, length = store.add(Writer.title(title))
            records.append(dict(fields, offset=offset, length=length))
            typed.append((titles_name, offset, length, title))
        return {"index": layout.write(records), "titles": store.bytes(), "typed": typed}
    return ctx.once(("list", key), make)


def declare_viewer(key, names, topics, s):
    topic_name, section_name_, text_name = names
    datafile(topic_name, layout=TOPIC_INDEX, group="readers")(
        lambda ctx: viewer_files(ctx, key, topics, s)["topics"])
    datafile(section_name_, layout=section_layout(s), group="readers")(
        lambda ctx: viewer_files(ctx, key, topics, s)["sections"])
    datafile(text_name, kind="text", group="readers")(
        lambda ctx: viewer_files(ctx, key, topics, s)["text"])


def declare_list(key, names, rows, layout):
    index_name, titles_name = names
    def files(ctx):
        return list_files(ctx, key, rows, layout, titles_name)
    datafile(index_name, layout=layout, group="readers")(lambda ctx: files(ctx)["index"])
    datafile(titles_name, kind="text", group="readers")(lambda ctx: files(ctx)["titles"])
    search.searchable(lambda ctx: files(ctx)["typed"])


# ---------------------------------------------------------------- words

FIRST_NAMES = {
    "ا": ["أحمد", "إبراهيم", "إسماعيل", "أنس", "أسامة", "أيوب", "إسحاق", "الحسن", "الحسين",
          "الزبير", "الربيع", "الليث", "الأسود", "الأحنف", "الأعمش", "المغيرة", "النعمان", "أبان"],
    "ب": ["بلال", "بشر", "بكر", "بريدة", "بشير"],
    "ت": ["تميم", "توبة"],
    "ث": ["ثابت"],
    "ج": ["جابر", "جعفر", "جرير", "جبير", "جندب"],
    "ح": ["حسان", "حمزة", "حذيفة", "حبيب", "حماد", "حفص", "حكيم", "حارثة"],
    "خ": ["خالد", "خباب", "خزيمة"],
    "د": ["داود", "دحية"],
    "ذ": ["ذكوان"],
    "ر": ["ربيعة", "رافع", "رجاء"],
    "ز": ["زيد", "زياد", "زهير"],
    "س": ["سعيد", "سعد", "سلمان", "سفيان", "سهل", "سالم", "سليمان", "سماك"],
    "ش": ["شريح", "شعبة", "شقيق"],
    "ص": ["صالح", "صفوان", "صهيب"],
    "ض": ["ضمرة", "ضرار"],
    "ط": ["طلحة", "طاوس"],
    "ع": ["عبد الله", "عبد الرحمن", "عبد الملك", "عبد العزيز", "عبد الرحيم", "عبد الوهاب", "علي",
          "عمر", "عثمان", "عمرو", "عمار", "عاصم", "عطاء", "عكرمة", "عروة", "عامر", "عبادة", "عتبة",
          "عقبة", "عوف", "عياض"],
    "غ": ["غالب", "غيلان"],
    "ف": ["فضيل", "فروة", "فراس"],
    "ق": ["قتادة", "قيس", "قاسم"],
    "ك": ["كعب", "كثير", "كريب"],
    "ل": ["لبيد", "لقمان"],
    "م": ["محمد", "مالك", "معاذ", "مسلم", "مصعب", "موسى", "معاوية", "مجاهد", "مكحول", "مسروق",
          "منصور", "مقاتل", "ميمون", "مطرف"],
    "ن": ["نافع", "نعيم", "نوفل"],
    "ه": ["هشام", "هارون", "هلال", "همام"],
    "و": ["وهب", "وكيع", "واثلة"],
    "ي": ["يحيى", "يزيد", "يوسف", "يعقوب", "يونس", "يعلى", "ياسر", "يسار", "يمان"],
}
FATHERS = ["عبد الله", "عمر", "علي", "محمد", "أحمد", "إبراهيم", "الحسن", "سعيد", "زيد", "عثمان",
           "خالد", "يوسف", "سليمان", "موسى", "عيسى", "يحيى", "إسماعيل", "جعفر", "هشام", "مالك",
           "عباس", "طلحة", "سعد", "عمرو", "حمزة", "نافع", "قيس", "ثابت"]
NISBAS = ["المدني", "المكي", "الكوفي", "البصري", "الشامي", "المصري", "البغدادي", "اليمني",
          "الأنصاري", "القرشي", "التميمي", "الأزدي", "الخثعمي", "الثقفي", "الهاشمي", "الزهري"]
CITIES = ["المدينة", "مكة", "الكوفة", "البصرة", "دمشق", "بغداد", "مصر", "اليمن", "الشام", "واسط",
          "نيسابور", "مرو", "فرغانة", "سمرقند", "القيروان", "قرطبة"]
SCHOLARS = ["الإمام أحمد", "الإمام مالك", "الإمام الشافعي", "يحيى بن معين", "علي بن المديني",
            "أبو حاتم", "أبو زرعة", "الذهبي", "ابن حجر", "ابن سعد", "الخطيب البغدادي", "ابن كثير"]
PRAISES = ["ثقة ثبت", "صدوق حسن الحديث", "إماما في العلم", "كثير العبادة", "فقيها ورعا",
           "حافظا متقنا", "من خيار الناس", "عالما بالسنة"]
FIELDS = ["الحديث", "الفقه", "التفسير", "القراءات", "اللغة", "المغازي", "الزهد", "الفتوى"]
SOURCE_BOOKS = ["الطبقات الكبرى لابن سعد", "سير أعلام النبلاء للذهبي", "تهذيب التهذيب لابن حجر",
                "تاريخ بغداد للخطيب", "الجرح والتعديل لابن أبي حاتم", "حلية الأولياء لأبي نعيم",
                "وفيات الأعيان لابن خلكان", "البداية والنهاية لابن كثير", "الإصابة لابن حجر",
                "الاستيعاب لابن عبد البر"]

BOOK_HEADS = {
    "ا": ["الجامع", "الكافي", "المغني", "المختصر", "الوجيز", "الإيضاح", "البيان", "التبيان",
          "الإتقان", "الرسالة", "الأربعون", "الإرشاد", "التمهيد", "المحرر", "الشامل", "المستصفى"],
    "ب": ["بداية", "بلوغ", "بغية", "بهجة", "بستان", "برهان", "بيان"],
    "ت": ["تفسير", "تاريخ", "تهذيب", "تقريب", "تحفة", "تلخيص", "تنبيه", "تذكرة"],
    "ث": ["ثمرات", "ثلاثيات"],
    "ج": ["جامع", "جواهر", "جمهرة", "جلاء"],
    "ح": ["حلية", "حاشية", "حياة", "حقائق"],
    "خ": ["خلاصة", "خزانة", "خطط"],
    "د": ["دلائل", "ديوان"],
    "ذ": ["ذيل", "ذخيرة"],
    "ر": ["رسالة", "روضة", "رياض"],
    "ز": ["زاد", "زهرة"],
    "س": ["سنن", "سير", "سراج", "سلوة"],
    "ش": ["شرح", "شذرات", "شفاء", "شعب"],
    "ص": ["صحيح", "صفة", "صفوة"],
    "ض": ["ضوء", "ضياء"],
    "ط": ["طبقات", "طريق"],
    "ع": ["عمدة", "عيون", "عقد", "علل", "عون"],
    "غ": ["غريب", "غاية"],
    "ف": ["فتح", "فقه", "فوائد"],
    "ق": ["قواعد", "قصص", "قوت"],
    "ك": ["كتاب", "كشف", "كفاية", "كنز"],
    "ل": ["لسان", "لباب"],
    "م": ["مسند", "معجم", "مختصر", "منهاج", "مقدمة", "مفتاح"],
    "ن": ["نيل", "نزهة", "نصب", "نهاية"],
    "ه": ["هداية", "همع", "هدي"],
    "و": ["وفيات", "وسيلة"],
    "ي": ["ينابيع", "يتيمة", "يقظة", "يواقيت", "يسر"],
}
BOOK_SUBJECTS = ["الأحكام", "الأخبار", "الأصول", "الفوائد", "المسائل", "الآداب", "السنن",
                 "الفتاوى", "الأنساب", "القراءات", "المناسك", "الفرائض"]
BOOK_AUTHORS = ["أبي عبد الله المروزي", "أبي بكر الخلال", "أبي الحسن الدارقطني", "ابن عبد البر",
                "أبي محمد البغوي", "ابن قدامة المقدسي", "أبي زكريا النووي", "ابن رجب الحنبلي",
                "أبي الفرج ابن الجوزي", "جلال الدين السيوطي"]

PLACE_KINDS = ["مسجد", "جبل", "وادي", "سوق", "باب", "حصن", "عين", "قصر", "طريق", "مقبرة"]
PLACE_NAMES = ["بدر", "أحد", "قباء", "حراء", "ثور", "العقيق", "تبوك", "خيبر", "الطائف", "نجد",
               "تهامة", "اليمامة", "البقيع", "سلع", "عرفات", "منى", "مزدلفة", "دمشق", "بغداد",
               "الكوفة", "البصرة", "القاهرة", "القيروان", "قرطبة", "غرناطة", "فاس", "صنعاء", "حمص",
               "حلب", "الموصل", "واسط", "سمرقند", "فرغانة", "نيسابور", "مرو", "هراة", "تلمسان",
               "طليطلة", "الرملة", "عسقلان"]



# ---------------------------------------------------------------- Tfrm12 sets and Tfrm13

def person_names(rng, letter, count):
    firsts = FIRST_NAMES.get(letter, [])
    pool = [f"{f} بن {a}" for f in firsts for a in FATHERS if f != a]
    pool += [f"{f} بن {a} {n}" for f in firsts for a in FATHERS for n in NISBAS if f != a]
    short = pool
    # About a quarter of the names carry the grandfather and a nisba, and
    # most of those run past the row.
    longer = [f"{f} بن {a} بن {g} {n}" for f in firsts for a in FATHERS[::3] for g in FATHERS[1::4]
              for n in NISBAS[::2] if len({f, a, g}) == 3]
    n_long = min(len(longer), count // 4)
    chosen = set(_pick(rng, short, min(count - n_long, len(short))))
    while len(chosen) < count:
        chosen.add(rng.choice(longer))
    return sorted(chosen)


def book_titles(rng, letter, count):
    heads = BOOK_HEADS.get(letter, [])
    joint = " في " if letter == "ا" else " "
    pool = [f"{h}{joint}{s}" for h in heads for s in BOOK_SUBJECTS]
    return sorted(rng.sample(pool, count))


def place_titles(rng, count):
    pool = [f"{k} {n}" for k in PLACE_KINDS for n in PLACE_NAMES]
    return sorted(rng.sample(pool, count))


def set_titles(topic_set):
    rng = random.Random(1200 + topic_set)
    if topic_set == 3:
        return place_titles(rng, SET_SIZES[3])
    counts = letter_counts(LETTER_ROWS[topic_set], SET_SIZES[topic_set])
    make = person_names if topic_set == 1 else book_titles
    titles = []
    for letter, n in zip(LETTERS, counts):
        if n:
            group = make(rng, letter, n)
            assert all(letter_of(t) == letter for t in group), letter
            titles.extend(group)
    assert len(titles) == SET_SIZES[topic_set]
    return titles


def person_topic(rng, name, long_text):
    city, city2, city3 = rng.sample(CITIES, 3)
    born = rng.randint(20, 180)
    died = born + rng.randint(45, 90)
    field = rng.choice(FIELDS)
    intro = [f"هو {name}، من أهل {city}، ولد سنة {born} للهجرة، وكان من أعلام {field} في زمانه."]
    life = [f"نشأ في {city} وطلب العلم صغيرا، فحفظ القرآن وسمع من شيوخ بلده.",
            f"ثم رحل إلى {city2} و{city3} فلقي علماءها وأخذ عنهم {field}."]
    if long_text:
        for _ in range(rng.randint(8, 12)):
            life.append(f"وفي رحلته إلى {rng.choice(CITIES)} جالس أهل العلم فيها، وكتب عنهم كثيرا "
                        f"من {rng.choice(FIELDS)}، ثم عاد إلى {city} فحدث بما سمع.")
    life.append(f"وتوفي في {city} سنة {died} للهجرة، رحمه الله.")
    legacy = [f"جلس للتعليم في مسجد {city}، فأقبل عليه الطلاب من كل ناحية."]
    legacy += [f"قال {s}: كان {rng.choice(PRAISES)}." for s in rng.sample(SCHOLARS, rng.randint(1, 3))]
    sources = [f"{b}." for b in rng.sample(SOURCE_BOOKS, rng.randint(1, 3))]
    return [intro, life, legacy, sources]


def book_topic(rng, title, long_text):
    author = rng.choice(BOOK_AUTHORS)
    intro = [f"{title} كتاب من تصنيف {author}، وهو من الكتب المعتمدة في بابه."]
    origin = [f"ألفه مؤلفه في {rng.choice(CITIES)}، ورتبه على {rng.randint(8, 40)} بابا، "
              "وجمع فيه ما تفرق في غيره من الكتب.",
              "وبدأ كل باب بذكر الآيات ثم الأحاديث ثم أقوال أهل العلم."]
    if long_text:
        for i in range(rng.randint(6, 10)):
            origin.append(f"وفي الباب {i + 1} تكلم على {rng.choice(BOOK_SUBJECTS)} "
                          f"وذكر فيه أقوال {rng.choice(SCHOLARS)} ومن وافقه.")
    legacy = [f"شرحه جماعة من العلماء، واختصره {rng.choice(BOOK_AUTHORS)}."]
    legacy += [f"قال {s}: هو كتاب نافع في بابه." for s in rng.sample(SCHOLARS, rng.randint(1, 2))]
    sources = [f"{b}." for b in rng.sample(SOURCE_BOOKS, rng.randint(1, 2))]
    return [intro, origin, legacy, sources]


def place_topic(rng, title, long_text):
    city = rng.choice(CITIES)
    intro = [f"{title} من المواضع المعروفة في تاريخ {city}."]
    origin = [f"عرف منذ {rng.choice(['العصر الجاهلي', 'صدر الإسلام', 'العصر الأموي', 'العصر العباسي'])}، "
              "وذكره أهل السير والبلدان ووصفوه."]
    if long_text:
        for _ in range(rng.randint(6, 10)):
            origin.append(f"وذكر {rng.choice(SCHOLARS)} أنه مر به في رحلته إلى {rng.choice(CITIES)}.")
    legacy = [f"وكان الناس يقصدونه في أيام {rng.choice(['الحج', 'الربيع', 'الأسواق', 'الأعياد'])}، "
              "وبقيت منه آثار إلى اليوم."]
    sources = ["معجم البلدان لياقوت الحموي.", f"{rng.choice(SOURCE_BOOKS)}."]
    return [intro, origin, legacy, sources]


def topics_13():
    """(title, sections) of "data\\1veram17" in record order: the titles of
    sets 1, 2 and 3 one after another (set s title i is record
    sum(SET_SIZES before s) + i - 1)."""
    rng = random.Random(1217)
    out = []
    for topic_set, make in ((1, person_topic), (2, book_topic), (3, place_topic)):
        for n, title in enumerate(set_titles(topic_set)):
            paragraphs = make(rng, title, long_text=(n % 97 == 5))
            out.append((title, sectioned(rng, SECTIONS_13, paragraphs)))
    return out


def set_rows(topic_set):
    first = 1 + sum(SET_SIZES[s] for s in SET_SIZES if s < topic_set)
    return [(t, {"key": first + i}) for i, t in enumerate(set_titles(topic_set))]


declare_list("12.1", ("data\\1veram12", "data\\veram11"), lambda: set_rows(1), LIST_KOL)
declare_list("12.2", ("data\\1veram14", "data\\veram13"), lambda: set_rows(2), LIST_KOL)
declare_list("12.3", ("data\\1veram16", "data\\veram15"), lambda: set_rows(3), LIST_KOL)
declare_viewer("13", ("data\\1veram17", "data\\1veram18", "data\\veram19"), topics_13, 4)


# ---------------------------------------------------------------- Tfrm82 and Tfrm83

# (name, city, year of the hijra it was founded in; 0 = before the hijra)
MOSQUES = [
    ("المسجد الحرام", "مكة", 0), ("المسجد النبوي", "المدينة", 1), ("المسجد الأقصى", "القدس", 0),
    ("مسجد قباء", "المدينة", 1), ("الجامع الأموي", "دمشق", 86), ("جامع عقبة بن نافع", "القيروان", 50),
    ("جامع قرطبة", "قرطبة", 170), ("الجامع الأزهر", "القاهرة", 359), ("جامع عمرو بن العاص", "الفسطاط", 21),
    ("جامع ابن طولون", "القاهرة", 263), ("جامع الزيتونة", "تونس", 116), ("جامع القرويين", "فاس", 245),
    ("جامع السلطان حسن", "القاهرة", 757), ("الجامع الكبير بصنعاء", "صنعاء", 6),
    ("جامع سامراء الكبير", "سامراء", 234), ("جامع أبي دلف", "سامراء", 245), ("جامع الكتبية", "مراكش", 548),
    ("جامع حسان", "الرباط", 593), ("جامع الفاتح", "إسطنبول", 867), ("جامع السليمانية", "إسطنبول", 957),
    ("جامع السلطان أحمد", "إسطنبول", 1018), ("جامع المنصورة", "تلمسان", 702),
    ("جامع الحاكم بأمر الله", "القاهرة", 380), ("جامع محمد علي", "القاهرة", 1246),
    ("المسجد الجامع بأصفهان", "أصفهان", 156), ("مسجد الإمام بأصفهان", "أصفهان", 1020),
    ("المسجد الجامع بدلهي", "دلهي", 1060), ("الجامع الكبير بحلب", "حلب", 96),
    ("جامع النوري", "الموصل", 566), ("مسجد الكوفة", "الكوفة", 17),
]
RULERS = ["الخليفة الوليد بن عبد الملك", "الخليفة هشام بن عبد الملك", "الخليفة المتوكل",
          "السلطان صلاح الدين", "الأمير عبد الرحمن الداخل", "السلطان الناصر قلاوون",
          "أهل البلد", "السلطان محمد الفاتح"]


def mosque_topic(rng, name, city, year):
    founded = "قبل الهجرة" if year == 0 else f"سنة {year} للهجرة"
    minarets = rng.randint(1, 6)
    secs = [
        [f"يقع {name} في مدينة {city}، في قلب المدينة القديمة قريبا من أسواقها."],
        [f"عرف بهذا الاسم منذ بنائه، وسماه أهل {city} بأسماء أخرى في بعض العصور."],
        [f"أسس {founded}، وكان أول من عني ببنائه {rng.choice(RULERS)}."],
        ["يتألف من صحن واسع تحيط به الأروقة، وبيت صلاة تحمله الأعمدة والعقود.",
         "وزينت جدرانه بالفسيفساء والزخارف الجصية والكتابات."],
        [f"وسع في عهد {rng.choice(RULERS)}، ثم زيد فيه مرة بعد مرة حتى بلغ سعته اليوم."],
        [f"له {minarets} {'مئذنة' if minarets < 3 else 'مآذن'}، أقدمها مربعة القاعدة."],
        [f"تعلو بيت الصلاة قباب، أكبرها فوق المحراب."],
        ["محرابه مجوف مزخرف، ويقوم إلى جانبه منبر من الخشب المنقوش."],
        [f"رمم في القرن {rng.randint(8, 14)} للهجرة، وعنيت به الدولة في العصر الحديث."],
        [f"يقصده الزوار من كل مكان، وتقام فيه الصلوات ودروس العلم."],
    ]
    return sectioned(rng, SECTIONS_83, secs, drop=0.2)


declare_list("82", ("data\\1veram84", "data\\veram88"),
             lambda: [(name, {"key": i + 1}) for i, (name, _, _) in enumerate(MOSQUES)], LIST_OLK)
declare_viewer("83", ("data\\1veram86", "data\\1veram85", "data\\veram87"),
               lambda: [(n, mosque_topic(random.Random(8300 + i), n, c, y))
                        for i, (n, c, y) in enumerate(MOSQUES)], 10)

# ---------------------------------------------------------------- Tfrm45 / Tfrm46

FIQH = ["الوضوء", "الغسل", "التيمم", "الحيض", "الأذان", "الإقامة", "صلاة الجماعة", "صلاة الجمعة",
        "صلاة العيدين", "صلاة الكسوف", "صلاة الاستسقاء", "صلاة الجنازة", "صلاة المسافر",
        "صلاة الضحى", "سجود السهو", "سجود التلاوة", "الزكاة", "زكاة الفطر", "زكاة الزروع",
        "زكاة الأنعام", "الصيام", "الاعتكاف", "الحج", "العمرة", "الهدي", "الأضحية", "العقيقة",
        "النذر", "الأيمان", "البيع", "الربا", "السلم", "الرهن", "الحوالة", "الضمان", "الشركة",
        "المضاربة", "الوكالة", "الإجارة", "الوقف", "الهبة", "الوصية", "النكاح", "الطلاق", "الخلع",
        "العدة", "الرضاع", "النفقة", "الحضانة", "القصاص", "الديات", "الحدود", "القضاء",
        "الشهادات", "الصيد", "الذبائح", "الأطعمة", "اللباس", "الجهاد", "المواريث"]
SCHOOLS = ["الحنفية", "المالكية", "الشافعية", "الحنابلة"]
FIQH_BOOKS = ["المغني لابن قدامة", "المجموع للنووي", "بدائع الصنائع للكاساني",
              "بداية المجتهد لابن رشد", "الأم للشافعي"]
RULINGS = ["واجب", "مستحب", "سنة مؤكدة", "فرض كفاية", "جائز بشروطه"]


def fiqh_titles():
    titles = []
    for x in FIQH:
        titles += [x, f"أحكام {x}", f"مسائل {x}"]
    titles += [f"فقه {x}" for x in FIQH[:20]]
    return titles[:200]


def fiqh_topic(rng, title):
    school = rng.sample(SCHOOLS, 2)
    book = rng.choice(FIQH_BOOKS)
    secs = [
        [f"{title} في اللغة والشرع معروف، وقد عرفه الفقهاء بتعريفات متقاربة."],
        [f"حكمه أنه {rng.choice(RULINGS)} عند جمهور أهل العلم، وخالف في بعض صوره {school[0]}."],
        ["دل عليه الكتاب والسنة والإجماع.",
         "ومن السنة أحاديث كثيرة في الصحيحين وغيرهما."],
        [f"له شروط ذكرها الفقهاء، منها النية والعلم بالحكم، واشترط {school[1]} شروطا أخرى."],
        ["أركانه ما لا يصح إلا به، وهي مفصلة في كتب الفقه."],
        [f"مسألة {i + 1}: اختلف {school[0]} و{school[1]} في صورة منها، والراجح قول الجمهور."
         for i in range(rng.randint(1, 4))],
        [f"{book}.", f"{rng.choice(SOURCE_BOOKS)}."],
    ]
    return sectioned(rng, SECTIONS_46, secs, drop=0.25)



declare_list("45", ("data\\1veram49", "data\\veram490"),
             lambda: [(t, {"key": i + 1}) for i, t in enumerate(fiqh_titles())], LIST_OLK)
declare_viewer("46", ("data\\1veram410", "data\\1veram411", "data\\veram48"),
               lambda: [(t, fiqh_topic(random.Random(4600 + i), t)) for i, t in enumerate(fiqh_titles())], 7)


# ---------------------------------------------------------------- Tfrm02 and Tfrm03

# Categories 1..8 of `Tfrm01` (headings: Titles 11..16, 95, 96).
CONCEPTS = {
    1: ["المسجد الجامع", "المئذنة", "القبة", "المحراب", "المنبر", "الصحن", "الإيوان", "المقرنصات",
        "العقد", "الرواق", "القصر", "القلعة", "السور", "الباب", "القيسارية", "الحمام", "السبيل",
        "المدرسة", "البيمارستان", "الرباط", "التكية", "الزاوية", "الضريح", "الجسر", "القنطرة",
        "الساقية", "النافورة", "الحديقة", "البركة", "المشربية", "الزخرفة الجصية", "الفسيفساء",
        "البلاط", "الخشب المعشق", "القرميد", "الأعمدة", "التيجان", "المداخل", "السقوف", "الشرفات",
        "الأبراج", "الأقواس"],
    2: ["الجبر", "الحساب", "الهندسة", "المثلثات", "البصريات", "الكيمياء", "الفيزياء", "الميكانيكا",
        "الجغرافيا", "علم الحيل", "الأرقام العربية", "الصفر", "الكسور العشرية", "علم البلدان",
        "المعادن", "النبات", "الحيوان", "الساعات المائية", "الموازين", "المساحة"],
    3: ["الزخرفة", "الأرابيسك", "القاشاني", "الزجاج", "المعادن المطعمة", "السجاد", "النسيج", "التذهيب",
        "المنمنمات", "الحفر على الخشب", "العاج", "الجص", "الخيامية", "الحلي", "الأسلحة المزخرفة",
        "التجليد", "الأواني", "الرخام"],
    4: ["بغداد", "دمشق", "القاهرة", "قرطبة", "غرناطة", "إشبيلية", "فاس", "مراكش", "القيروان",
        "تونس", "سمرقند", "فرغانة", "أصفهان", "إسطنبول", "حلب", "الموصل", "البصرة", "الكوفة",
        "واسط", "سامراء", "الفسطاط", "الرباط", "تلمسان", "طليطلة", "صنعاء", "زبيد", "مكة",
        "المدينة", "القدس", "نيسابور"],
    5: ["البيمارستان", "الجراحة", "طب العيون", "الصيدلة", "الأدوية المفردة", "التشريح",
        "الدورة الدموية", "الحجامة", "البنج", "الطب الوقائي", "طب الأطفال", "التغذية",
        "الحمامات", "الأعشاب", "الأمراض المعدية", "الكحالة", "طب الأسنان", "الطب النفسي",
        "الحسبة الطبية", "الإجازة الطبية"],
    6: ["الخط الكوفي", "خط النسخ", "خط الثلث", "الخط الديواني", "خط الرقعة", "الخط الفارسي",
        "الخط المغربي", "خط الإجازة", "الطغراء", "أدوات الخط", "القلم", "المداد"],
    7: ["الأسطرلاب", "المرصد", "الأزياج", "الكواكب", "منازل القمر", "الخسوف", "الكسوف", "المزولة",
        "الربع المجيب", "الكرة السماوية", "القبلة", "المواقيت", "التقويم", "الأهلة",
        "النجوم الثابتة", "حركة الشمس"],
    8: ["الورق", "الرق", "التجليد", "الوراقة", "خزائن الكتب", "المكتبات", "الفهارس", "النساخة",
        "الإجازات", "الحواشي", "الزخرفة في المخطوطات", "دور الكتب"],
}
# Category 1 fills the screen's key table.
CATEGORY_SIZES = {1: 201, 2: 100, 3: 90, 4: 150, 5: 100, 6: 60, 7: 80, 8: 60}
CONCEPT_FORMS = ["{}", "تاريخ {}", "نشأة {}", "أعلام {}", "آثار {}"]
PIONEERS = ["الخوارزمي", "ابن الهيثم", "البيروني", "ابن سينا", "الرازي", "الزهراوي", "ابن النفيس",
            "الإدريسي", "ابن مقلة", "ياقوت المستعصمي", "سنان المعمار", "البتاني", "ابن الشاطر",
            "الجزري", "ابن البيطار", "الكندي"]
DYNASTIES = ["الأموي", "العباسي", "الفاطمي", "الأيوبي", "المملوكي", "العثماني", "الأندلسي", "السلجوقي"]


def category_titles(category):
    out = [f.format(c) for f in CONCEPT_FORMS for c in CONCEPTS[category]]
    assert len(out) >= CATEGORY_SIZES[category]
    return out[:CATEGORY_SIZES[category]]


def civilisation_topic(rng, title, heading, long_text):
    era = rng.choice(DYNASTIES)
    secs = [
        [f"{title} من موضوعات {heading} في الحضارة الإسلامية، وله مكانة في تاريخها."],
        [f"ظهر في العصر {era}، ثم انتشر في المشرق والمغرب."],
        [f"من أعلامه {p}." for p in rng.sample(PIONEERS, rng.randint(1, 3))],
        ["أسهم المسلمون فيه بإسهامات كبيرة نقلت إلى أوربا وأفادت منها."],
        [f"بقيت منه آثار في {rng.choice(CONCEPTS[4])} و{rng.choice(CONCEPTS[4])} إلى اليوم."],
        [f"{b}." for b in rng.sample(SOURCE_BOOKS, 2)],
        ["يدل على عناية المسلمين بالعلم والعمل، وعلى اتصال الحضارات."],
    ]
    if long_text:
        secs[3] += [f"وفي العصر {rng.choice(DYNASTIES)} بلغ غايته، فكتب فيه {rng.choice(PIONEERS)} "
                    "وأضاف إليه ما لم يسبق إليه." for _ in range(rng.randint(6, 10))]
    return sectioned(rng, SECTIONS_03, secs, drop=0.2)


def civilisation():
    """(category, title) in the topic records' order; key = index + 1."""
    return [(c, t) for c in range(1, 9) for t in category_titles(c)]


def topics_03():
    rng = random.Random(203)
    out = []
    for n, (c, t) in enumerate(civilisation()):
        heading = catalog.TITLES[[11, 12, 13, 14, 15, 16, 95, 96][c - 1]]
        out.append((t, civilisation_topic(rng, t, heading, long_text=(n % 50 == 3))))
    return out


def category_rows(seventh):
    return [(t, {"category": c, "key": i + 1}) for i, (c, t) in enumerate(civilisation())
            if (c == 7) == seventh]


declare_list("02", ("data\\1veram01", "data\\veram02"), lambda: category_rows(False), LIST_OLCK)
declare_list("02.7", ("data\\1veram022", "data\\veram023"), lambda: category_rows(True), LIST_OLCK)
declare_viewer("03", ("data\\1veram010", "data\\1veram011", "data\\veram09"), topics_03, 7)

# ---------------------------------------------------------------- Tfrm65

SURAS = ("الفاتحة البقرة آل_عمران النساء المائدة الأنعام الأعراف الأنفال التوبة يونس هود يوسف "
         "الرعد إبراهيم الحجر النحل الإسراء الكهف مريم طه الأنبياء الحج المؤمنون النور الفرقان "
         "الشعراء النمل القصص العنكبوت الروم لقمان السجدة الأحزاب سبأ فاطر يس الصافات ص الزمر "
         "غافر فصلت الشورى الزخرف الدخان الجاثية الأحقاف محمد الفتح الحجرات ق الذاريات الطور "
         "النجم القمر الرحمن الواقعة الحديد المجادلة الحشر الممتحنة الصف الجمعة المنافقون "
         "التغابن الطلاق التحريم الملك القلم الحاقة المعارج نوح الجن المزمل المدثر القيامة "
         "الإنسان المرسلات النبأ النازعات عبس التكوير الانفطار المطففين الانشقاق البروج الطارق "
         "الأعلى الغاشية الفجر البلد الشمس الليل الضحى الشرح التين العلق القدر البينة الزلزلة "
         "العاديات القارعة التكاثر العصر الهمزة الفيل قريش الماعون الكوثر الكافرون النصر المسد "
         "الإخلاص الفلق الناس").split(" ")
SURAS = [s.replace("_", " ") for s in SURAS]
AYAT = [7, 286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98, 135,
        112, 78, 118, 64, 77, 227, 93, 88, 69, 60, 34, 30, 73, 54, 45, 83, 182, 88, 75, 85, 54, 53,
        89, 59, 37, 35, 38, 29, 18, 45, 60, 49, 62, 55, 78, 96, 29, 22, 24, 13, 14, 11, 11, 18, 12,
        12, 30, 52, 52, 44, 28, 28, 20, 56, 40, 31, 50, 40, 46, 42, 29, 19, 36, 25, 22, 17, 19, 26,
        30, 20, 15, 21, 11, 8, 8, 19, 5, 8, 8, 11, 11, 8, 3, 9, 5, 4, 7, 3, 6, 3, 5, 4, 5, 6]
MADANI = {2, 3, 4, 5, 8, 9, 13, 22, 24, 33, 47, 48, 49, 55, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
          76, 98, 99, 110}


def sura_topic(rng, i):
    name = SURAS[i - 1]
    kind = "مدنية" if i in MADANI else "مكية"
    secs = [
        [f"سورة {name} سورة {kind}، وعدد آياتها {AYAT[i - 1]} آية، وترتيبها في المصحف {i}."],
        [f"سميت سورة {name} لذكر ذلك فيها، وعرفت بأسماء أخرى عند بعض المفسرين."],
        [f"نزلت {'بعد الهجرة في المدينة' if i in MADANI else 'قبل الهجرة في مكة'}، "
         "وذكر المفسرون في أسباب نزول بعض آياتها روايات."],
        ["من مقاصدها تقرير التوحيد والدعوة إلى العمل الصالح.",
         f"وتناولت موضوعات، منها {rng.choice(['قصص الأنبياء', 'أحكام الأسرة', 'وصف الجنة والنار', 'أحوال يوم القيامة'])}."],
        [f"ورد في فضلها أحاديث، منها ما رواه {rng.choice(SCHOLARS)} في كتابه."] if rng.random() < 0.6 else [],
    ]
    if AYAT[i - 1] > 150:
        secs[3] += [f"ومن موضوعاتها في الآيات {a} وما بعدها بيان {rng.choice(BOOK_SUBJECTS)}."
                    for a in range(10, AYAT[i - 1], 25)]
    return sectioned(rng, SECTIONS_65, secs, drop=0.1)


def topics_65():
    """(title, sections) of "data\\1veram618": one topic per sura, sura i at
    record i - 1."""
    assert len(SURAS) == 114 and sum(AYAT) == 6236
    rng = random.Random(6518)
    return [(f"سورة {SURAS[i - 1]}", sura_topic(rng, i)) for i in range(1, 115)]


declare_viewer("65", ("data\\1veram618", "data\\1veram619", "data\\veram620"), topics_65, 5)



