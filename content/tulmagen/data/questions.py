"""The question browser's ten question sets and the question pages' files.

Set k (1..10) has a topic tree "data\\1veram{413+4(k-1)}" (layout 32: title
offset, title length, level, range row) over its titles, a number list and a
range table: a topic's range row r names the positions first..last of the
number list, whose entries are question numbers n; the question is record
n + base of the question index "data\\1veram47" (W 64: question, answers A,
B, C as offset and length) over "data\\veram46". The bases are built into
the program; every set's numbers stay inside the block that its base leaves
it, so no two sets share a record, except sets 7 and 8, which share the base
110 and use disjoint numbers.

A question is one line; an answer is its lines followed by its references
(byte 250, page, "/", book, byte 251), one to ten of them, into pages that
hold text. An answer meant absent is a lone "'"; the records that no number
list reaches are zeros."""

import random

from .. import catalog, encode
from . import books
from .framework import CRLF, NUMBER_LIST, RANGE_TABLE, Layout, TextStore, datafile
from .tree_records import Node, check_capacity, preorder, tree_records

BASES = {1: 4782, 2: 0, 3: 5205, 4: 3788, 5: 4922, 6: 4472, 7: 110, 8: 110, 9: 3025, 10: 3906}
# The highest question number each base leaves a set (the next base above).
LIMITS = {1: 140, 2: 110, 3: 400, 4: 118, 5: 283, 6: 310, 7: 1400, 8: 2915, 9: 763, 10: 566}
FIRST_NUMBER = {7: 1, 8: 1401}
TREE = Layout("offset", "length", "level", "range")
QUESTION_INDEX = Layout("question", "question_length", "a", "a_length", "b", "b_length", "c", "c_length")
LINE_PX, LINE_WIDTH = 19, 500

TOPICS = {
    1: ["المياه", "النجاسات", "الوضوء", "الغسل", "التيمم", "المسح على الخفين", "الحيض"],
    2: ["المواقيت", "الأذان", "شروط الصلاة", "أركان الصلاة", "سجود السهو", "صلاة الجماعة", "صلاة الجمعة",
        "صلاة المسافر"],
    3: ["زكاة النقدين", "زكاة الزروع", "زكاة الأنعام", "زكاة التجارة", "زكاة الفطر", "مصارف الزكاة"],
    4: ["رؤية الهلال", "المفطرات", "صيام التطوع", "الاعتكاف"],
    5: ["المواقيت المكانية", "الإحرام", "الطواف", "السعي", "الوقوف بعرفة", "الرمي", "الهدي"],
    6: ["شروط البيع", "الربا", "الخيار", "السلم", "الشركة", "القرض"],
    7: ["الخطبة", "عقد النكاح", "المهر", "النفقة", "الطلاق", "العدة", "الحضانة"],
    8: ["الأطعمة المباحة", "الذبائح", "الصيد", "الأشربة", "الأضاحي"],
    9: ["أنواع الأيمان", "كفارة اليمين", "النذر", "الحنث"],
    10: ["آداب الطعام", "آداب السلام", "آداب المجلس", "آداب الطريق", "بر الوالدين", "صلة الرحم"],
}
ASPECTS = ["أحكام", "شروط", "مسائل", "أنواع", "آداب"]
FORMS = [
    "ما حكم {t} عند الفقهاء؟",
    "ما الدليل على مشروعية {t}؟",
    "هل يجوز ترك {t} لعذر؟",
    "ما شروط صحة {t}؟",
    "متى يجب {t} على المكلف؟",
    "ما الفرق بين {t} وما يشبهه؟",
    "ما حكم من أخل بشيء من {t}؟",
    "هل تشترط النية في {t}؟",
]
SAYINGS = [
    "ذهبوا إلى الوجوب إذا تحققت الشروط",
    "قالوا بالاستحباب دون الوجوب",
    "فرقوا بين حال القدرة وحال العجز",
    "استدلوا بظاهر الحديث الصحيح",
    "اعتمدوا على القياس على نظائره",
    "رأوا أن الأمر فيه واسع",
    "اشترطوا النية عند الابتداء",
    "جعلوا العرف حكما في تقديره",
    "نقلوا عن الصحابة العمل به",
    "قالوا إن تركه لا يبطل العمل",
]
SCHOOLS = [catalog.TITLES[50], catalog.TITLES[51], catalog.TITLES[52]]


def set_tree(k):
    """Topic nodes of set k; a leaf topic carries its questions' count."""
    rng = random.Random(4130 + k)
    nodes = []
    for i, name in enumerate(TOPICS[k]):
        topic = Node(name, {"questions": 2 + rng.randrange(3)})
        for a, aspect in enumerate(ASPECTS[:2 + rng.randrange(4)]):
            child = Node(f"{aspect} {name}", {"questions": 1 + rng.randrange(4)})
            if a == 0 and i == 0:
                # A branch five levels deep, its last topic without questions.
                parent = child
                for depth in range(4):
                    deeper = Node(f"مسألة {depth + 1} في {aspect} {name}",
                                  {"questions": 0 if depth == 3 else 2})
                    parent.children.append(deeper)
                    parent = deeper
            topic.children.append(child)
        nodes.append(topic)
    if k == 2:
        # A column of eight topics.
        nodes[0].children += [Node(f"مسألة {j} في المواقيت", {"questions": 1}) for j in range(1, 4)]
    if k == 3:
        # A topic with the most questions a list holds.
        nodes[1].fields["questions"] = 101
    return nodes


def _answer(rng, school, topic, ctx):
    metrics = ctx.metrics(bold=True)
    said = rng.sample(SAYINGS, 1 + rng.randrange(2))
    text = f"{school}: " + "، و".join(said) + f" في {topic}."
    lines = metrics.wrap(text, LINE_PX, LINE_WIDTH)
    body = encode.encode_lines(lines)
    if 39 in body:
        raise ValueError("an answer to be shown holds the byte 39")
    return body


def _reference(rng, heavy=False):
    b = rng.choice([12, 13]) if heavy else rng.randrange(14)
    while True:
        p = 1 + rng.randrange(min(books.book_pages(b), 400))
        if not books.page_is_empty(b, p):
            break
    blank = " " if rng.random() < 0.3 else ""
    return bytes([250]) + f"{blank}{p}{blank}/{blank}{b}{blank}".encode("ascii") + bytes([251])


def _question_files(ctx):
    """Everything of the ten sets, built together so that the question index
    holds every set's questions."""
    def make():
        store = TextStore()
        index = {}
        sets = {}
        for k in range(1, 11):
            rng = random.Random(4700 + k)
            nodes = set_tree(k)
            numbers, ranges = [], []
            n = FIRST_NUMBER.get(k, 1)
            for _, node in preorder(nodes):
                count = node.fields.get("questions", 0)
                if not count:
                    node.fields["range"] = 0
                    continue
                first = len(numbers)
                for j in range(count):
                    if n > LIMITS[k]:
                        raise ValueError(f"set {k}: question {n} passes its block")
                    numbers.append(n)
                    form = FORMS[(j + n) % len(FORMS)]
                    question = encode.encode_line(form.format(t=node.title))
                    answers = []
                    for a in range(3):
                        if rng.random() < 0.12:
                            answers.append(b"'")
                            continue
                        refs = 1 + rng.randrange(3)
                        if n % 23 == 0 and a == 0:
                            refs = 10
                        text = _answer(rng, SCHOOLS[a], node.title, ctx)
                        text += b"".join(_reference(rng, heavy=(n % 7 == 0 and r == 0)) for r in range(refs))
                        answers.append(text)
                    fields = [store.add(question)] + [store.add(t) for t in answers]
                    index[n + BASES[k]] = tuple(v for pair in fields for v in pair)
                    n += 1
                ranges.append((first, len(numbers) - 1))
                node.fields["range"] = len(ranges)
            # One range row that is empty (last below first), named by no topic.
            ranges.append((5, 4))
            records, titles = tree_records(
                nodes, encode.encode_line, lambda level, nd, off, ln: (off, ln, level, nd.fields["range"]))
            check_capacity(nodes, records, 50, 50)
            sets[k] = {"tree": TREE.write(records), "titles": titles,
                       "numbers": NUMBER_LIST.write([(v,) for v in numbers]),
                       "ranges": RANGE_TABLE.write(ranges)}
        last = max(index)
        rows = [index.get(q, (0,) * 8) for q in range(1, last + 1)]
        return {"sets": sets, "index": QUESTION_INDEX.write(rows), "text": store.bytes()}
    return ctx.once("questions", make)


@datafile("data\\1veram47", layout=QUESTION_INDEX)
def question_index(ctx):
    return _question_files(ctx)["index"]


@datafile("data\\veram46")
def question_file(ctx):
    return _question_files(ctx)["text"]


def _declare_set(k):
    base = 413 + 4 * (k - 1)
    files = {"tree": (f"data\\1veram{base}", TREE), "titles": (f"data\\veram{base + 1}", None),
             "numbers": (f"data\\1veram{base + 2}", NUMBER_LIST), "ranges": (f"data\\1veram{base + 3}", RANGE_TABLE)}
    for part, (name, layout) in files.items():
        datafile(name, layout=layout, kind=None if layout else "text", group="questions")(
            lambda ctx, part=part: _question_files(ctx)["sets"][k][part])


for _k in range(1, 11):
    _declare_set(_k)
