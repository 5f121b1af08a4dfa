"""Data files of the paged title lists and the sectioned text viewers.

Writes, under <demo>/data:
- the title lists of `Tfrm12` (three sets), `Tfrm82`, `Tfrm45` and `Tfrm02`
  (categories 1 to 6 and 8, and category 7) with their titles files;
- the topic index, section index and text file of the five viewers `Tfrm13`,
  `Tfrm83`, `Tfrm46`, `Tfrm03` and `Tfrm65`.

Every title is encoded as typing it in the search dialog builds it; texts by
the standard shaper, line by line in reading order, joined by CR LF. A topic
text is a lead line (its title) followed by its sections, each a heading line
and its paragraph lines; section pairs give each section's bytes within the
topic text, and a topic lacking a section has the pair (0, 0).

Interface: write(demo_dir, encode, metrics=None), where encode is the
package's encoder module (encode_title, encode_line) and metrics, when given,
an encode.Metrics of the bold display font that lays lines out in pixels.
TITLES holds the `Titles` lines these screens read; TOPICS_13 and TOPICS_65
list the topics of the two viewers that the article-list browsers open.
"""

import os
import random

CRLF = b"\r\n"

LETTERS = "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"
ALEFS = "اأإآ"

# First row (counted from 1) of each letter in sets 1 and 2 of `Tfrm12`, as
# the screen has them built in; 0 = no title of that letter.
LETTER_ROWS = {
    1: [1, 103, 121, 125, 126, 162, 224, 239, 248, 249, 265, 290, 334, 344, 358, 361, 0, 363,
        545, 547, 562, 575, 589, 595, 741, 754, 779, 790],
    2: [1, 151, 179, 218, 224, 250, 279, 303, 307, 310, 318, 324, 356, 381, 391, 395, 0, 409,
        449, 456, 469, 496, 532, 535, 589, 614, 636, 639],
}
SET_SIZES = {1: 1001, 2: 680, 3: 400}

# `Titles` lines read by these screens (Tfrm02 headings, viewer choosers).
TITLES = {
    11: "العقيدة", 12: "العبادات", 13: "المعاملات", 14: "الأسرة", 15: "الأخلاق", 16: "الآداب",
    95: "الدعوة", 96: "الحضارة",
    17: "كل الفقرات",
    18: "التعريف", 19: "الأدلة", 83: "أقوال العلماء", 20: "الشرح", 21: "الفوائد", 22: "الأحكام",
    23: "المراجع",
    32: "النص كاملا", 33: "التعريف", 34: "التفصيل", 35: "أقوال العلماء", 36: "المصادر",
    37: "الموضوع كاملا",
    38: "التعريف", 39: "الحكم", 40: "الأدلة", 41: "الشروط", 42: "الأركان", 84: "المبطلات",
    43: "مسائل",
    73: "السبب", 74: "التاريخ", 75: "المكان", 76: "الجيشان", 77: "القادة", 78: "الأحداث",
    79: "النتائج", 80: "الشهداء", 81: "الأسرى", 82: "العبر",
    89: "التعريف", 90: "النزول", 91: "الفضائل", 92: "المقاصد", 93: "الموضوعات",
}
SECTIONS_13 = [33, 34, 35, 36]
SECTIONS_83 = list(range(73, 83))
SECTIONS_46 = [38, 39, 40, 41, 42, 84, 43]
SECTIONS_03 = [18, 19, 83, 20, 21, 22, 23]
SECTIONS_65 = [89, 90, 91, 92, 93]

# Lines of viewer text: at most this wide at 19 pixels (lines after the first
# get two blanks in front in a 506-pixel label).
TEXT_PX, TEXT_WIDTH, TEXT_CHARS = 19, 470, 40


def letter_of(title):
    c = title[0]
    return "ا" if c in ALEFS else c


def letter_counts(rows, size):
    counts = []
    firsts = [(i, r) for i, r in enumerate(rows) if r]
    for i, r in enumerate(rows):
        if not r:
            counts.append(0)
            continue
        later = [q for j, q in firsts if j > i]
        counts.append((later[0] if later else size + 1) - r)
    return counts


# ---------------------------------------------------------------- file kit

class TextFile:
    """A text file being built: texts appended, each located by (offset, length)."""

    def __init__(self):
        self.data = bytearray()

    def add(self, text):
        if b"\0" in text:
            raise ValueError("a zero byte inside a text")
        offset = len(self.data)
        self.data += text
        return offset, len(text)


def index_bytes(records, width):
    out = []
    for rec in records:
        if len(rec) * 8 != width:
            raise ValueError(f"record of {len(rec)} fields for width {width}")
        for v in rec:
            field = "%8d" % v
            if len(field) != 8:
                raise ValueError(f"{v} does not fit a field")
            out.append(field)
    return ("".join(out) + "\r\n").encode("ascii")


def put(demo_dir, name, data):
    path = os.path.join(demo_dir, *name.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(bytes(data))


class Writer:
    def __init__(self, encode, metrics):
        self.encode = encode
        self.metrics = metrics

    def title(self, text):
        return self.encode.encode_title(text)

    def wrap(self, paragraph):
        if self.metrics is not None:
            return self.metrics.wrap(paragraph, TEXT_PX, TEXT_WIDTH)
        lines, current = [], ""
        for word in paragraph.split():
            candidate = f"{current} {word}" if current else word
            if current and len(candidate) > TEXT_CHARS:
                lines.append(current)
                current = word
            else:
                current = candidate
        if current:
            lines.append(current)
        return lines

    def lines(self, lines):
        return CRLF.join(self.encode.encode_line(line) for line in lines)

    def topic(self, title, sections):
        """The topic text and its (start, length) pairs; sections is a list
        of (heading, paragraphs) or None for a section the topic lacks."""
        text = bytearray(self.lines([title]))
        pairs = []
        for sec in sections:
            if sec is None:
                pairs.append((0, 0))
                continue
            heading, paragraphs = sec
            lines = [heading + ":"]
            for p in paragraphs:
                lines.extend(self.wrap(p))
            body = self.lines(lines)
            text += CRLF
            pairs.append((len(text), len(body)))
            text += body
        return bytes(text), pairs


def write_viewer(demo_dir, writer, files, topics, section_count):
    """topics: (title, sections) in record order."""
    topic_file, section_file, text_file = files
    texts = TextFile()
    topic_records, section_records = [], []
    for title, sections in topics:
        if len(sections) != section_count:
            raise ValueError(f"{title}: {len(sections)} sections")
        text, pairs = writer.topic(title, sections)
        topic_records.append(texts.add(text))
        section_records.append([v for pair in pairs for v in pair])
    put(demo_dir, topic_file, index_bytes(topic_records, 16))
    put(demo_dir, section_file, index_bytes(section_records, 16 * section_count))
    put(demo_dir, text_file, texts.data)


def write_list(demo_dir, writer, index_name, titles_name, rows, layout):
    """rows: (title, fields by name); layout: the field names in record order."""
    titles = TextFile()
    records = []
    for title, fields in rows:
        offset, length = titles.add(writer.title(title))
        fields = dict(fields, offset=offset, length=length)
        records.append([fields[k] for k in layout])
    put(demo_dir, index_name, index_bytes(records, 8 * len(layout)))
    put(demo_dir, titles_name, titles.data)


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
          "الأنصاري", "القرشي", "التميمي", "الأزدي", "الخزاعي", "الثقفي", "الهاشمي", "الزهري"]
CITIES = ["المدينة", "مكة", "الكوفة", "البصرة", "دمشق", "بغداد", "مصر", "اليمن", "الشام", "واسط",
          "نيسابور", "مرو", "بخارى", "سمرقند", "القيروان", "قرطبة"]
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
               "حلب", "الموصل", "واسط", "سمرقند", "بخارى", "نيسابور", "مرو", "هراة", "تلمسان",
               "طليطلة", "الرملة", "عسقلان"]


def _pick(rng, items, n):
    return rng.sample(items, n) if n <= len(items) else [rng.choice(items) for _ in range(n)]


# ---------------------------------------------------------------- Tfrm12 sets and Tfrm13

def person_names(rng, letter, count):
    firsts = FIRST_NAMES.get(letter, [])
    pool = [f"{f} بن {a}" for f in firsts for a in FATHERS if f != a]
    pool += [f"{f} بن {a} {n}" for f in firsts for a in FATHERS for n in NISBAS if f != a]
    short = [p for p in pool if p.count(" ") <= 3]
    longer = [p for p in pool if p.count(" ") > 3]
    # About a quarter of the names carry a nisba and run past the row.
    n_long = min(len(longer), count // 4)
    chosen = set(_pick(rng, short, min(count - n_long, len(short))))
    while len(chosen) < count:
        chosen.add(rng.choice(longer))
    return sorted(chosen)


def book_titles(rng, letter, count):
    heads = BOOK_HEADS.get(letter, [])
    if letter == "ا":
        pool = [f"{h} في {s}" for h in heads for s in BOOK_SUBJECTS]
    else:
        pool = [f"{h} {s}" for h in heads for s in BOOK_SUBJECTS]
    return sorted(rng.sample(pool, count))


def place_titles(rng, count):
    pool = [f"{k} {n}" for k in PLACE_KINDS for n in PLACE_NAMES]
    return sorted(rng.sample(pool, count))


def set_titles(rng, topic_set):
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
    return titles


def person_topic(rng, name, long_text):
    city, city2, city3 = rng.sample(CITIES, 3)
    born = rng.randint(20, 180)
    died = born + rng.randint(45, 90)
    field = rng.choice(FIELDS)
    intro = [f"هو {name}، من أهل {city}، ولد سنة {born} للهجرة، "
             f"وكان من أعلام {field} في زمانه."]
    life = [f"نشأ في {city} وطلب العلم صغيرا، فحفظ القرآن وسمع من شيوخ بلده.",
            f"ثم رحل إلى {city2} و{city3} فلقي علماءها وأخذ عنهم {field}.",
            f"جلس للتعليم في مسجد {city}، فأقبل عليه الطلاب من كل ناحية."]
    if long_text:
        for _ in range(rng.randint(8, 12)):
            other = rng.choice(CITIES)
            life.append(f"وفي رحلته إلى {other} جالس أهل العلم فيها، وكتب عنهم كثيرا "
                        f"من {rng.choice(FIELDS)}، ثم عاد إلى {city} فحدث بما سمع.")
    life.append(f"وتوفي في {city} سنة {died} للهجرة، رحمه الله.")
    sayings = [f"قال {s}: كان {rng.choice(PRAISES)}."
               for s in rng.sample(SCHOLARS, rng.randint(1, 4))]
    sources = [f"{b}." for b in rng.sample(SOURCE_BOOKS, rng.randint(1, 3))]
    return [intro, life, sayings, sources]


def book_topic(rng, title, long_text):
    author = rng.choice(BOOK_AUTHORS)
    intro = [f"{title} كتاب من تصنيف {author}، ألفه في {rng.choice(CITIES)}."]
    detail = [f"رتبه مؤلفه على {rng.randint(8, 40)} بابا، وجمع فيه ما تفرق في غيره من الكتب.",
              f"وبدأ كل باب بذكر الآيات ثم الأحاديث ثم أقوال أهل العلم."]
    if long_text:
        for i in range(rng.randint(6, 10)):
            detail.append(f"وفي الباب {i + 1} تكلم على {rng.choice(BOOK_SUBJECTS)} "
                          f"وذكر فيه أقوال {rng.choice(SCHOLARS)} ومن وافقه.")
    sayings = [f"قال {s}: هو كتاب نافع في بابه." for s in rng.sample(SCHOLARS, rng.randint(1, 3))]
    sources = [f"{b}." for b in rng.sample(SOURCE_BOOKS, rng.randint(1, 2))]
    return [intro, detail, sayings, sources]


def place_topic(rng, title, long_text):
    city = rng.choice(CITIES)
    intro = [f"{title} من المواضع المعروفة في تاريخ {city}."]
    detail = [f"ذكره أهل السير والبلدان، ووصفوه وصفا دقيقا.",
              f"وكان الناس يقصدونه في أيام {rng.choice(['الحج', 'الربيع', 'الأسواق', 'الأعياد'])}."]
    if long_text:
        for _ in range(rng.randint(6, 10)):
            detail.append(f"وذكر {rng.choice(SCHOLARS)} أنه مر به في رحلته إلى {rng.choice(CITIES)}.")
    sayings = [f"قال {s}: هو موضع مشهور." for s in rng.sample(SCHOLARS, rng.randint(1, 2))]
    sources = ["معجم البلدان لياقوت الحموي.", f"{rng.choice(SOURCE_BOOKS)}."]
    return [intro, detail, sayings, sources]


def sectioned(rng, names, paragraphs, keep_first=True, drop=0.15):
    """Pairs section names with their paragraphs; some sections are left
    out (never the first when keep_first)."""
    out = []
    for i, (name, paras) in enumerate(zip(names, paragraphs)):
        if not paras or (i > 0 or not keep_first) and rng.random() < drop:
            out.append(None)
        else:
            out.append((name, paras))
    return out


# ---------------------------------------------------------------- Tfrm82 / Tfrm83

BATTLES = [
    ("غزوة الأبواء", 2, "الأبواء"), ("غزوة بواط", 2, "بواط"), ("غزوة العشيرة", 2, "العشيرة"),
    ("غزوة بدر الأولى", 2, "سفوان"), ("غزوة بدر الكبرى", 2, "بدر"), ("غزوة بني قينقاع", 2, "المدينة"),
    ("غزوة السويق", 2, "قرقرة الكدر"), ("غزوة ذي أمر", 3, "نجد"), ("غزوة بحران", 3, "بحران"),
    ("غزوة أحد", 3, "جبل أحد"), ("غزوة حمراء الأسد", 3, "حمراء الأسد"), ("غزوة بني النضير", 4, "المدينة"),
    ("غزوة ذات الرقاع", 4, "نجد"), ("غزوة بدر الآخرة", 4, "بدر"), ("غزوة دومة الجندل", 5, "دومة الجندل"),
    ("غزوة بني المصطلق", 5, "المريسيع"), ("غزوة الخندق", 5, "المدينة"), ("غزوة بني قريظة", 5, "المدينة"),
    ("غزوة بني لحيان", 6, "غران"), ("غزوة ذي قرد", 6, "ذي قرد"), ("صلح الحديبية", 6, "الحديبية"),
    ("غزوة خيبر", 7, "خيبر"), ("غزوة وادي القرى", 7, "وادي القرى"), ("عمرة القضاء", 7, "مكة"),
    ("سرية مؤتة", 8, "مؤتة"), ("فتح مكة", 8, "مكة"), ("غزوة حنين", 8, "وادي حنين"),
    ("غزوة الطائف", 8, "الطائف"), ("غزوة تبوك", 9, "تبوك"), ("سرية أسامة بن زيد", 11, "البلقاء"),
]
COMPANIONS = ["أبو بكر الصديق", "عمر بن الخطاب", "عثمان بن عفان", "علي بن أبي طالب",
              "حمزة بن عبد المطلب", "الزبير بن العوام", "سعد بن أبي وقاص", "أبو عبيدة بن الجراح",
              "خالد بن الوليد", "زيد بن حارثة", "جعفر بن أبي طالب", "عبد الله بن رواحة"]


def battle_topic(rng, name, year, place):
    muslims = rng.choice([150, 200, 300, 313, 700, 1000, 1400, 1600, 3000, 10000, 12000, 30000])
    enemy = muslims * rng.randint(2, 4)
    leaders = rng.sample(COMPANIONS, 3)
    secs = [
        [f"كان سبب {name} ما بلغ المسلمين من تجمع أعدائهم وعزمهم على قتالهم."],
        [f"وقعت {name} في السنة {year} من الهجرة."],
        [f"كانت عند {place}، على مسيرة أيام من المدينة."],
        [f"خرج المسلمون في نحو {muslims} رجل، وكان عدوهم نحو {enemy} رجل."],
        [f"حمل اللواء {leaders[0]}، وكان على الميمنة {leaders[1]}، وعلى الميسرة {leaders[2]}."],
        [f"سار المسلمون حتى نزلوا {place}، ثم التقى الجمعان.",
         "واشتد القتال حتى نصر الله المؤمنين وثبت أقدامهم.",
         "وكان النبي صلى الله عليه وسلم يدعو ربه ويحرض أصحابه على الصبر."],
        [f"انتهت {name} بظهور المسلمين وعلو أمرهم في الجزيرة."],
        [f"استشهد فيها من المسلمين {rng.randint(2, 20)} رجلا، رضي الله عنهم."],
        [f"وقع في الأسر من العدو {rng.randint(0, 70)} رجلا، فأحسن المسلمون إليهم."],
        ["من عبرها أن النصر من عند الله، وأن الطاعة سبب الثبات.",
         "ومنها أهمية الشورى والأخذ بالأسباب."],
    ]
    return sectioned(rng, [TITLES[k] for k in SECTIONS_83], secs, drop=0.2)


# ---------------------------------------------------------------- Tfrm45 / Tfrm46

FIQH = ["الوضوء", "الغسل", "التيمم", "الحيض", "الأذان", "الإقامة", "صلاة الجماعة", "صلاة الجمعة",
        "صلاة العيدين", "صلاة الكسوف", "صلاة الاستسقاء", "صلاة الجنازة", "صلاة المسافر",
        "صلاة الخوف", "سجود السهو", "سجود التلاوة", "الزكاة", "زكاة الفطر", "زكاة الزروع",
        "زكاة الأنعام", "الصيام", "الاعتكاف", "الحج", "العمرة", "الهدي", "الأضحية", "العقيقة",
        "النذر", "الأيمان", "البيع", "الربا", "السلم", "الرهن", "الحوالة", "الضمان", "الشركة",
        "المضاربة", "الوكالة", "الإجارة", "الوقف", "الهبة", "الوصية", "النكاح", "الطلاق", "الخلع",
        "العدة", "الرضاع", "النفقة", "الحضانة", "القصاص", "الديات", "الحدود", "القضاء",
        "الشهادات", "الصيد", "الذبائح", "الأطعمة", "اللباس", "الجهاد", "المواريث"]
SCHOOLS = ["الحنفية", "المالكية", "الشافعية", "الحنابلة"]
RULINGS = ["واجب", "مستحب", "سنة مؤكدة", "فرض كفاية", "جائز بشروطه"]


def fiqh_titles():
    titles = []
    for x in FIQH:
        titles += [x, f"أحكام {x}", f"مسائل {x}"]
    titles += [f"فقه {x}" for x in FIQH[:20]]
    return titles[:200]


def fiqh_topic(rng, title):
    school = rng.sample(SCHOOLS, 2)
    secs = [
        [f"{title} في اللغة والشرع معروف، وقد عرفه الفقهاء بتعريفات متقاربة."],
        [f"حكمه أنه {rng.choice(RULINGS)} عند جمهور أهل العلم، وخالف في بعض صوره {school[0]}."],
        ["دل عليه الكتاب والسنة والإجماع.",
         "ومن السنة أحاديث كثيرة في الصحيحين وغيرهما."],
        [f"له شروط ذكرها الفقهاء، منها النية والعلم بالحكم، واشترط {school[1]} شروطا أخرى."],
        ["أركانه ما لا يصح إلا به، وهي مفصلة في كتب الفقه."],
        ["يبطل بأمور، منها ترك ركن من أركانه أو شرط من شروطه."],
        [f"مسألة {i + 1}: اختلف {school[0]} و{school[1]} في صورة منها، والراجح قول الجمهور."
         for i in range(rng.randint(1, 4))],
    ]
    return sectioned(rng, [TITLES[k] for k in SECTIONS_46], secs, drop=0.25)


# ---------------------------------------------------------------- Tfrm02 / Tfrm03

CONCEPTS = {
    1: ["التوحيد", "الإيمان بالله", "الإيمان بالملائكة", "الإيمان بالكتب", "الإيمان بالرسل",
        "الإيمان باليوم الآخر", "الإيمان بالقدر", "الشرك", "النفاق", "الكفر", "الولاء والبراء",
        "الشفاعة", "الصراط", "الميزان", "الحوض", "الجنة", "النار", "البعث", "الحساب",
        "عذاب القبر", "أشراط الساعة", "المعجزات", "الكرامات", "الغيب", "الأسماء الحسنى",
        "الصفات", "العبادة", "التوكل", "الخوف", "الرجاء", "المحبة", "الإخلاص", "اليقين",
        "التقوى", "الإحسان", "الإسلام", "الإيمان", "النبوة", "الوحي", "الملائكة", "الجن", "العرش"],
    2: ["الطهارة", "الصلاة", "الزكاة", "الصيام", "الحج", "العمرة", "الذكر", "الدعاء",
        "تلاوة القرآن", "قيام الليل", "الصدقة", "الاعتكاف", "الجمعة", "العيدان", "الأضحية",
        "النوافل", "الاستغفار", "التوبة", "الصلاة على النبي", "الوقف", "الجهاد", "الرباط",
        "النذر", "الكفارات", "الطواف", "السعي", "الوقوف بعرفة", "رمي الجمار", "السحور", "الأذان"],
    3: ["البيع", "الربا", "القرض", "الرهن", "الإجارة", "الشركة", "المضاربة", "الوكالة",
        "الكفالة", "الحوالة", "الصلح", "الهبة", "الوقف", "الوصية", "اللقطة", "الغصب", "الشفعة",
        "العارية"],
    4: ["الزواج", "الخطبة", "المهر", "النفقة", "الطلاق", "العدة", "الحضانة", "الرضاع",
        "بر الوالدين", "حقوق الأبناء", "حقوق الزوجة", "حقوق الزوج"],
    5: ["الصدق", "الأمانة", "الحياء", "الحلم", "الصبر", "الشكر", "التواضع", "الكرم", "العدل",
        "الرحمة", "العفو", "الوفاء", "الإيثار", "القناعة", "الزهد", "الورع", "الشجاعة",
        "الحكمة", "الرفق", "الأناة", "البر", "حسن الخلق", "الإصلاح", "الإحسان إلى الجار"],
    6: ["آداب الطعام", "آداب السلام", "آداب الاستئذان", "آداب المجلس", "آداب الطريق",
        "آداب النوم", "آداب السفر", "آداب الزيارة", "آداب المسجد"],
    7: ["الدعوة إلى الله", "الأمر بالمعروف", "النهي عن المنكر", "الحكمة في الدعوة",
        "الموعظة الحسنة", "الجدال بالحسنى", "القدوة", "النصيحة", "الحسبة", "الهجرة", "البلاغ",
        "الصبر على الأذى", "الرفق في الدعوة", "التدرج", "الشورى", "الوحدة"],
    8: ["العلم", "المساجد", "المكتبات", "الطب", "الفلك", "العمارة"],
}
CATEGORY_SIZES = {1: 201, 2: 150, 3: 90, 4: 60, 5: 120, 6: 45, 7: 80, 8: 30}
CONCEPT_FORMS = ["{}", "{} في القرآن", "{} في السنة", "معنى {}", "مسائل في {}"]


def category_titles(category):
    out = [f.format(c) for f in CONCEPT_FORMS for c in CONCEPTS[category]]
    return out[:CATEGORY_SIZES[category]]


def concept_topic(rng, title, long_text):
    secs = [
        [f"{title} من المعاني التي عني بها الإسلام عناية كبيرة."],
        ["جاءت فيه آيات من كتاب الله وأحاديث من سنة النبي صلى الله عليه وسلم."],
        [f"قال {s}: هذا باب عظيم من أبواب الدين." for s in rng.sample(SCHOLARS, rng.randint(1, 3))],
        ["المقصود به أن يكون المسلم على بصيرة من أمره في قوله وعمله.",
         "ويتحقق ذلك بالعلم النافع والعمل الصالح."],
        [f"من فوائده صلاح {rng.choice(['القلب', 'المجتمع', 'الأسرة', 'النفس'])} وطمأنينة النفس."],
        ["تتعلق به أحكام فصلها الفقهاء في كتبهم."],
        [f"{b}." for b in rng.sample(SOURCE_BOOKS, 2)],
    ]
    if long_text:
        secs[3] += [f"وذكر {rng.choice(SCHOLARS)} في شرحه وجوها كثيرة، منها ما يتعلق ب{rng.choice(FIELDS)}."
                    for _ in range(rng.randint(6, 10))]
    return sectioned(rng, [TITLES[k] for k in SECTIONS_03], secs, drop=0.2)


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
        [f"نزلت {'بعد الهجرة في المدينة' if i in MADANI else 'قبل الهجرة في مكة'}، "
         "وذكر المفسرون في أسباب نزول بعض آياتها روايات."],
        [f"ورد في فضلها أحاديث، منها ما رواه {rng.choice(SCHOLARS)} في كتابه."] if rng.random() < 0.6 else [],
        ["من مقاصدها تقرير التوحيد والدعوة إلى العمل الصالح."],
        [f"تناولت السورة موضوعات، منها {rng.choice(['قصص الأنبياء', 'أحكام الأسرة', 'وصف الجنة والنار', 'أحوال يوم القيامة'])}."],
    ]
    if AYAT[i - 1] > 150:
        secs[4] += [f"ومن موضوعاتها في الآيات {a} وما بعدها بيان {rng.choice(BOOK_SUBJECTS)}."
                    for a in range(10, AYAT[i - 1], 25)]
    return sectioned(rng, [TITLES[k] for k in SECTIONS_65], secs, drop=0.1)


# ---------------------------------------------------------------- topics for the browsers

def topics_13():
    """(title, sections) of "data\\1veram17" in record order: sets 1, 2, 3 of
    `Tfrm12` one after another (record = key - 1)."""
    rng = random.Random(1217)
    out = []
    for topic_set, make in ((1, person_topic), (2, book_topic), (3, place_topic)):
        titles = set_titles(random.Random(1200 + topic_set), topic_set)
        for n, title in enumerate(titles):
            paragraphs = make(rng, title, long_text=(n % 97 == 5))
            out.append((title, sectioned(rng, [TITLES[k] for k in SECTIONS_13], paragraphs)))
    return out


def topics_65():
    """(title, sections) of "data\\1veram618": one topic per sura, sura i at record i - 1."""
    rng = random.Random(6518)
    return [(f"سورة {SURAS[i - 1]}", sura_topic(rng, i)) for i in range(1, 115)]


# ---------------------------------------------------------------- write

def write(demo_dir, encode, metrics=None):
    assert len(SURAS) == 114 and sum(AYAT) == 6236
    w = Writer(encode, metrics)

    # Tfrm12 sets 1-3 and their viewer Tfrm13; keys count from 1 into 1veram17.
    key = 1
    files = {1: ("data\\1veram12", "data\\veram11"), 2: ("data\\1veram14", "data\\veram13"),
             3: ("data\\1veram16", "data\\veram15")}
    for topic_set in (1, 2, 3):
        titles = set_titles(random.Random(1200 + topic_set), topic_set)
        rows = []
        for t in titles:
            rows.append((t, {"key": key}))
            key += 1
        write_list(demo_dir, w, *files[topic_set], rows, ["key", "offset", "length"])
    topics = topics_13()
    assert len(topics) == key - 1
    write_viewer(demo_dir, w, ("data\\1veram17", "data\\1veram18", "data\\veram19"), topics, 4)

    # Tfrm82 and Tfrm83.
    rng = random.Random(8283)
    rows = [(name, {"key": i + 1}) for i, (name, _, _) in enumerate(BATTLES)]
    write_list(demo_dir, w, "data\\1veram84", "data\\veram88", rows, ["offset", "length", "key"])
    topics = [(name, battle_topic(rng, name, year, place)) for name, year, place in BATTLES]
    write_viewer(demo_dir, w, ("data\\1veram86", "data\\1veram85", "data\\veram87"), topics, 10)

    # Tfrm45 and Tfrm46.
    rng = random.Random(4546)
    titles = fiqh_titles()
    write_list(demo_dir, w, "data\\1veram49", "data\\veram490",
               [(t, {"key": i + 1}) for i, t in enumerate(titles)], ["offset", "length", "key"])
    write_viewer(demo_dir, w, ("data\\1veram410", "data\\1veram411", "data\\veram48"),
                 [(t, fiqh_topic(rng, t)) for t in titles], 7)

    # Tfrm02 categories and Tfrm03; keys count from 1 into 1veram010.
    rng = random.Random(203)
    key = 1
    common, seventh, topics = [], [], []
    for category in range(1, 9):
        for n, t in enumerate(category_titles(category)):
            (seventh if category == 7 else common).append((t, {"category": category, "key": key}))
            topics.append((t, concept_topic(rng, t, long_text=(n == 3))))
            key += 1
    layout = ["offset", "length", "category", "key"]
    write_list(demo_dir, w, "data\\1veram01", "data\\veram02", common, layout)
    write_list(demo_dir, w, "data\\1veram022", "data\\veram023", seventh, layout)
    write_viewer(demo_dir, w, ("data\\1veram010", "data\\1veram011", "data\\veram09"), topics, 7)

    # Tfrm65 (opened by the article-list browser of section 7).
    write_viewer(demo_dir, w, ("data\\1veram618", "data\\1veram619", "data\\veram620"), topics_65(), 5)


if __name__ == "__main__":
    import sys
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from tulmagen import encode as _encode  # noqa: E402
    write(sys.argv[1] if len(sys.argv) > 1 else "demo", _encode)
