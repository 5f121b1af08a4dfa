"""The data files of the lists with a text window, the term dictionary, the
category browser and the chapter list.

- `Tfrm34`: situations of the Prophet's life in seven categories of
  different sizes (one of more than a page, one of exactly nine, one empty),
  "data\\1veram319" (W 48) over its titles and texts.
- `Tfrm05`: two sets, pioneers of the sciences and terms of civilisation,
  each a title index (W 24) with a topic index of its texts.
- `Tfrm47`: exactly 893 terms with their definitions, some in brackets (the
  screen appends a closing sign to those), some with the letter patterns
  that typing once shaped wrongly (a medial khah before a right-joining
  letter, a medial yeh-hamza before a joining one).
- `Tfrm04`: nine groups, their subgroups (one group with more than a
  column, one with none) and topics that point at the records of the viewer
  `Tfrm03` (the civilisation topics), each with an icon kind.
- `Tfrm33`: 240 entries in six chapters; a name is "prefix: title", of which
  the list shows the title; some names are too wide for one line.

Searchable titles (`Tfrm34`, `Tfrm05`, `Tfrm47`) are encoded as typing them
builds them and offered to the search manifest (search.py)."""

import random

from .. import catalog, encode
from . import readers, search
from .framework import NUMBER_LIST, RANGE_TABLE, TOPIC_INDEX, Layout, TextStore, datafile, line_file

TEXT_PX, TEXT_WIDTH = 19, 470

# ---------------------------------------------------------------- Tfrm34

SITUATIONS = ["في المسجد", "مع أصحابه", "مع أهله", "في السفر", "مع الأطفال", "مع الفقراء", "في الغزو",
              "مع الوفود", "في السوق", "مع جيرانه", "في الحج", "في رمضان", "مع الأسرى", "عند المرض",
              "في الشدة", "مع أعدائه", "في الصلح", "عند الفتح", "مع اليتامى", "مع العلماء", "في البيت",
              "عند المطر", "في العيد", "مع الشباب", "مع النساء", "في الطريق", "عند الطعام", "في الليل",
              "مع الخدم", "في الهجرة"]
KINDS_34 = ["موقف", "حديث", "قصة", "خبر", "درس"]
# Titles of each category: 1 pages, 2 is exactly nine rows, 5 is empty.
SIZES_34 = {1: 30, 2: 9, 3: 20, 4: 8, 5: 0, 6: 14, 7: 60}
LESSONS = ["وفي هذا الموقف بيان لرحمته وحسن خلقه مع الناس جميعا.",
           "وقد رواه أهل السير بأسانيد متعددة، وذكره المحدثون في كتبهم.",
           "ويستفاد منه الصبر على الأذى، والعفو عند المقدرة، وحسن الظن بالله.",
           "وكان أصحابه يتعلمون منه ذلك، فينقلونه إلى من بعدهم.",
           "وهو من الشواهد على أن الدين معاملة قبل أن يكون كلاما."]


def rows_34():
    """(category, title, paragraphs) in file order."""
    rng = random.Random(34)
    out = []
    for cat, n in SIZES_34.items():
        for i in range(n):
            kind = KINDS_34[i % len(KINDS_34)]
            title = f"{kind} {SITUATIONS[i % len(SITUATIONS)]}"
            if i >= len(SITUATIONS):
                title += f" {catalog.CATEGORIES_34[cat - 1]}"
            paras = [f"{title} من مواقف النبي في باب {catalog.CATEGORIES_34[cat - 1]}."]
            paras += rng.sample(LESSONS, 2 if i % 3 else 5)
            out.append((cat, title, paras))
    # Interleave the categories, as the index is scanned whole on every click.
    rng.shuffle(out)
    return out


def wrap_text(ctx, paragraphs, width=TEXT_WIDTH):
    m = ctx.metrics(bold=True)
    lines = []
    for p in paragraphs:
        lines.extend(m.wrap(p, TEXT_PX, width))
    return encode.encode_lines(lines)


def files_34(ctx):
    def make():
        titles, texts, records, typed = TextStore(), TextStore(), [], []
        for n, (cat, title, paras) in enumerate(rows_34()):
            t = titles.add(encode.encode_title(title))
            x = texts.add(wrap_text(ctx, paras))
            records.append((n + 1, t[0], t[1], x[0], x[1], cat))
            typed.append(("data\\veram320", t[0], t[1], title))
        return {"index": LIST_34.write(records), "titles": titles.bytes(), "texts": texts.bytes(), "typed": typed}
    return ctx.once(("list", "34"), make)


LIST_34 = Layout("entry", "title_offset", "title_length", "text_offset", "text_length", "category")
datafile("data\\1veram319", layout=LIST_34)(lambda ctx: files_34(ctx)["index"])
datafile("data\\veram320", kind="text")(lambda ctx: files_34(ctx)["titles"])
datafile("data\\veram321", kind="text")(lambda ctx: files_34(ctx)["texts"])
search.searchable(lambda ctx: files_34(ctx)["typed"])

# ---------------------------------------------------------------- Tfrm05

CONCEPTS_05 = ["المستشفى", "المكتبة", "المرصد", "الوقف", "الحسبة", "الديوان", "البريد", "الخان",
               "الرباط", "المدرسة", "الجامعة", "الورق", "الساعة المائية", "الأسطرلاب", "الخط",
               "الزخرفة", "القنطرة", "الحمام", "السوق", "النقود"]
CONCEPT_FORMS_05 = ["{}", "نشأة {}", "تاريخ {}"]


def rows_05(set_no):
    """(title, paragraphs) of a set."""
    rng = random.Random(500 + set_no)
    if set_no == 1:
        titles = list(readers.PIONEERS) + [f"{p} {f}" for p in readers.PIONEERS[:8]
                                          for f in ("ومؤلفاته", "وعصره")]
        about = "من رواد العلوم في الحضارة الإسلامية"
    else:
        titles = [f.format(c) for f in CONCEPT_FORMS_05 for c in CONCEPTS_05][:45]
        about = "من مصطلحات الحضارة الإسلامية"
    out = []
    for i, t in enumerate(titles):
        paras = [f"{t} {about}، وله أثر باق في تاريخ العلم والعمران."]
        paras += [f"وفي العصر {rng.choice(readers.DYNASTIES)} اتسع أثره، وكتب عنه {rng.choice(readers.PIONEERS)}."
                  for _ in range(1 if i % 4 else 9)]
        out.append((t, paras))
    return out


SETS_05 = {1: ("data\\1veram012", "data\\veram013", "data\\1veram014", "data\\veram015"),
           2: ("data\\1veram018", "data\\veram019", "data\\1veram020", "data\\veram021")}
LIST_05 = Layout("title_offset", "title_length", "text_record")


def files_05(ctx, set_no):
    def make():
        titles, texts, records, topics, typed = TextStore(), TextStore(), [], [], []
        rows = rows_05(set_no)
        # The texts are filed in reverse, so that a row's text record is not its row.
        order = list(reversed(range(len(rows))))
        text_record = {}
        for k, i in enumerate(order):
            topics.append(texts.add(wrap_text(ctx, rows[i][1])))
            text_record[i] = k + 1
        for i, (title, _paras) in enumerate(rows):
            t = titles.add(encode.encode_title(title))
            records.append((t[0], t[1], text_record[i]))
            typed.append((SETS_05[set_no][1], t[0], t[1], title))
        return {"index": LIST_05.write(records), "titles": titles.bytes(), "topics": TOPIC_INDEX.write(topics),
                "texts": texts.bytes(), "typed": typed}
    return ctx.once(("list", "05", set_no), make)


def _declare_05(set_no):
    index, titles, topics, texts = SETS_05[set_no]
    datafile(index, layout=LIST_05)(lambda ctx: files_05(ctx, set_no)["index"])
    datafile(titles, kind="text")(lambda ctx: files_05(ctx, set_no)["titles"])
    datafile(topics, layout=TOPIC_INDEX)(lambda ctx: files_05(ctx, set_no)["topics"])
    datafile(texts, kind="text")(lambda ctx: files_05(ctx, set_no)["texts"])
    search.searchable(lambda ctx: files_05(ctx, set_no)["typed"])


_declare_05(1)
_declare_05(2)

# ---------------------------------------------------------------- Tfrm47

TERMS = 893
TERM_ROOTS = ["الطهارة", "الصلاة", "الزكاة", "الصيام", "الحج", "البيع", "الإجارة", "الوقف", "النكاح",
              "الطلاق", "الميراث", "الوصية", "الجهاد", "القضاء", "الشهادة", "اليمين", "النذر", "الصيد",
              "الذبائح", "الأطعمة", "الأشربة", "اللباس", "الرهن", "الكفالة", "الحوالة", "الشركة",
              "المضاربة", "الهبة", "العارية", "الوديعة", "اللقطة", "الغصب", "الشفعة", "القسمة",
              "الصلح", "الإقرار", "الدعوى", "الحدود", "القصاص", "الدية"]
# Words with a medial khah before a right-joining letter or a medial
# yeh-hamza before a joining one.
MENDED_WORDS = ["مخرج", "بخار", "تخريج", "مخزن", "بئر", "سئل", "يئس", "بئس", "مسئول"]
TERM_FORMS = ["{}", "أحكام {}", "شروط {}", "أركان {}", "سنن {}", "مكروهات {}", "مبطلات {}", "آداب {}",
              "أنواع {}", "حكمة {}", "أدلة {}", "مسائل {}", "فضل {}", "تعريف {}", "صفة {}", "وقت {}",
              "مقدار {}", "نواقض {}", "موانع {}", "أسباب {}", "فوائد {}", "باب {}", "كتاب {}"]


def terms():
    """(term, definition lines) of the dictionary, exactly 893."""
    out = [(w, [f"{w} كلمة من كلمات الفقه واللغة.", "ويذكرها الفقهاء في أبوابها."]) for w in MENDED_WORDS]
    for form in TERM_FORMS:
        for root in TERM_ROOTS:
            out.append((form.format(root), [f"{form.format(root)} من مصطلحات كتاب {root}.",
                                            "ذكره الفقهاء في كتبهم، وبينوا أحكامه ومسائله."]))
    out = out[:TERMS - 10]
    # Terms in brackets: the listed form gets a closing sign after them.
    out += [(f"({root})", [f"{root} بين قوسين في كتب المصطلحات.", "ويكتب هكذا في الفهارس."])
            for root in TERM_ROOTS[:10]]
    assert len(out) == TERMS, len(out)
    # A few long definitions, several rows of the definition list.
    for i in range(0, TERMS, 97):
        out[i][1].extend(["وفيه تفصيل عند أهل العلم.", "فمنهم من شدد فيه، ومنهم من خفف.",
                          "والراجح ما دل عليه الدليل.", "والله أعلم."])
    return out


LIST_47 = Layout("entry", "title_offset", "title_length", "text_offset", "text_length", fixed_count=TERMS)


def files_47(ctx):
    def make():
        titles, texts, records, typed = TextStore(), TextStore(), [], []
        for n, (term, lines) in enumerate(terms()):
            t = titles.add(encode.encode_title(term))
            x = texts.add(encode.encode_lines(lines))
            records.append((n + 1, t[0], t[1], x[0], x[1]))
            typed.append(("data\\veram42", t[0], t[1], term))
        return {"index": LIST_47.write(records), "titles": titles.bytes(), "texts": texts.bytes(), "typed": typed}
    return ctx.once(("list", "47"), make)


datafile("data\\1veram41", layout=LIST_47)(lambda ctx: files_47(ctx)["index"])
datafile("data\\veram42", kind="text")(lambda ctx: files_47(ctx)["titles"])
datafile("data\\veram43", kind="text")(lambda ctx: files_47(ctx)["texts"])
search.searchable(lambda ctx: files_47(ctx)["typed"])

# ---------------------------------------------------------------- Tfrm04

GROUPS_04 = ["العمارة", "العلوم", "الفنون", "المدن", "الطب", "الخط العربي", "الفلك", "المخطوطات",
             "الصناعات"]
# Subgroups of each group: group 0 has more than a column, group 2 none.
SUBGROUP_COUNTS = [12, 3, 0, 7, 8, 5, 4, 6, 2]
SUBGROUP_FORMS = ["أعلام {}", "آثار {}", "تاريخ {}", "مدارس {}", "كتب {}", "مصطلحات {}",
                  "مراكز {} في المشرق والمغرب"]


def browser_04():
    """(groups, subgroup names, group -> subgroup numbers, subgroup -> topic
    numbers, topics (title, kind, record))."""
    civ = readers.civilisation()
    subgroup_names, group_subs, sub_topics, topics = [], [], [], []
    for g, name in enumerate(GROUPS_04):
        subs = []
        for k in range(SUBGROUP_COUNTS[g]):
            subgroup_names.append(SUBGROUP_FORMS[k % len(SUBGROUP_FORMS)].format(name))
            subs.append(len(subgroup_names))
        group_subs.append(subs)
    for s in range(len(subgroup_names)):
        n = [9, 3, 0, 5, 12, 1, 7][s % 7]  # one subgroup in seven is empty
        nums = []
        for i in range(n):
            record = (s * 13 + i * 7) % len(civ) + 1
            kind = [1, 2, 3, 4, 5, 6, 7, 8, 9, 0][(s + i) % 10]  # kind 0: no icon
            topics.append((civ[record - 1][1], kind, record))
            nums.append(len(topics))
        sub_topics.append(nums)
    return GROUPS_04, subgroup_names, group_subs, sub_topics, topics


def files_04(ctx):
    def make():
        groups, sub_names, group_subs, sub_topics, topics = browser_04()
        sub_list, group_ranges = [], []
        for subs in group_subs:
            group_ranges.append((len(sub_list), len(sub_list) + len(subs) - 1) if subs else (1, 0))
            sub_list.extend(subs)
        topic_list, sub_ranges = [0], []  # entry 0 unused: no range starts at 0
        for nums in sub_topics:
            sub_ranges.append((len(topic_list), len(topic_list) + len(nums) - 1) if nums else (1, 0))
            topic_list.extend(nums)
        store, records = TextStore(), []
        for title, kind, record in topics:
            off, length = store.add(encode.encode_line(title))
            records.append((off, length, kind, record))
        return {
            "groups": line_file([encode.encode_line(g) for g in groups]),
            "subgroups": line_file([encode.encode_line(s) for s in sub_names]),
            "group_ranges": RANGE_TABLE.write(group_ranges),
            "subgroup_list": NUMBER_LIST.write([(v,) for v in sub_list]),
            "subgroup_ranges": RANGE_TABLE.write(sub_ranges),
            "topic_list": NUMBER_LIST.write([(v,) for v in topic_list]),
            "topics": TOPICS_04.write(records),
            "titles": store.bytes(),
        }
    return ctx.once(("browser", "04"), make)


TOPICS_04 = Layout("title_offset", "title_length", "kind", "record", first=1)
datafile("data\\veram07", kind="line")(lambda ctx: files_04(ctx)["groups"])
datafile("data\\veram08", kind="line")(lambda ctx: files_04(ctx)["subgroups"])
datafile("data\\1veram06", layout=RANGE_TABLE)(lambda ctx: files_04(ctx)["group_ranges"])
datafile("data\\1veram05", layout=NUMBER_LIST)(lambda ctx: files_04(ctx)["subgroup_list"])
datafile("data\\1veram04", layout=Layout("first", "last", first=1))(lambda ctx: files_04(ctx)["subgroup_ranges"])
datafile("data\\1veram03", layout=NUMBER_LIST)(lambda ctx: files_04(ctx)["topic_list"])
datafile("data\\1veram016", layout=TOPICS_04)(lambda ctx: files_04(ctx)["topics"])
datafile("data\\veram017", kind="text")(lambda ctx: files_04(ctx)["titles"])

# ---------------------------------------------------------------- Tfrm33

CHAPTER_SIZES = [53, 47, 46, 25, 45, 24]
CHAPTER_SUBJECTS = {
    1: ["دعوة قريش", "دار الأرقم", "الهجرة إلى الحبشة", "عام الحزن", "رحلة الطائف", "بيعة العقبة"],
    2: ["بناء المسجد", "المؤاخاة", "غزوة بدر", "غزوة أحد", "صلح الحديبية", "فتح مكة"],
    3: ["أبو بكر الصديق", "عمر بن الخطاب", "عثمان بن عفان", "علي بن أبي طالب", "بلال بن رباح"],
    4: ["خديجة بنت خويلد", "عائشة بنت أبي بكر", "حفصة بنت عمر", "أم سلمة", "زينب بنت جحش"],
    5: ["وفد ثقيف", "وفد نجران", "وفد بني تميم", "وفد عبد القيس", "وفد همدان"],
    6: ["نزول سورة العلق", "نزول آيات القبلة", "نزول سورة الكهف", "نزول آية الحجاب"],
}
LONG_TAIL = "وما جرى فيه من الأحداث العظيمة التي غيرت مجرى التاريخ في الجزيرة العربية كلها"


def chapters_33():
    """(chapter, name, paragraphs) of the 240 entries in record order."""
    rng = random.Random(33)
    out = []
    for ch, n in enumerate(CHAPTER_SIZES, 1):
        subjects = CHAPTER_SUBJECTS[ch]
        for i in range(n):
            title = f"{subjects[i % len(subjects)]} {['', 'وأثره', 'ودروسه', 'وأخباره'][i // len(subjects) % 4]}".strip()
            if i % 11 == 5:
                title = f"{title} {LONG_TAIL}"
            paras = [f"{title}: من أخبار {catalog.TITLES[[61, 62, 63, 64, 97, 71][ch - 1]]}."]
            paras += [f"وقد ذكره {rng.choice(readers.SCHOLARS)} في كتابه، وبين ما فيه من العبر."
                      for _ in range(1 if i % 5 else 12)]
            out.append((ch, f"فصل {i + 1}: {title}", paras))
    return out


LIST_33 = Layout("name_offset", "name_length", "text_offset", "text_length")


def files_33(ctx):
    def make():
        names, texts, records = TextStore(), TextStore(), []
        for _ch, name, paras in chapters_33():
            nm = names.add(encode.encode_line(name))
            x = texts.add(wrap_text(ctx, paras))
            records.append(nm + x)
        return {"index": LIST_33.write(records), "names": names.bytes(), "texts": texts.bytes()}
    return ctx.once(("list", "33"), make)


datafile("data\\1veram316", layout=LIST_33)(lambda ctx: files_33(ctx)["index"])
datafile("data\\veram317", kind="text")(lambda ctx: files_33(ctx)["names"])
datafile("data\\veram318", kind="text")(lambda ctx: files_33(ctx)["texts"])
