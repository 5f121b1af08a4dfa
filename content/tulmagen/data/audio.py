"""The topic browser with audio clips: its tree "data\\1veram69" (layout 64:
reserved, title offset, title length, text offset, text length, level, LAST
clip, FIRST clip) over the titles "data\\veram610" and the texts
"data\\veram611", the clip table "data\\1veram612" (W 16: start, end in
milliseconds) and the clip sound "data1\\veram01.wav", every clip of the
tree back to back, each a phrase of its own so that one clip is told from
another by ear.

Only topics of levels 1 to 5 list clips (the screen fills its clip box for
columns 1 to 5), at most 13 each; a deeper branch carries clip ranges that
the screen never lists."""

import math
import random

import numpy as np

from .. import catalog, encode
from .framework import CRLF, Layout, TextStore, datafile
from .media import pluck, wav_bytes
from .tree_records import Node, check_capacity, tree_records

TREE = Layout("reserved", "offset", "length", "text", "text_length", "level", "last", "first")
CLIPS = Layout("start", "end")
RATE = 11025
LINE_PX, LINE_WIDTH = 19, 480

GROUPS = [
    ("تلاوات مجودة", ["الفاتحة", "يس", "الرحمن", "الملك", "الواقعة"]),
    ("تلاوات مرتلة", ["البقرة", "آل عمران", "الكهف", "مريم"]),
    ("قصار السور", ["العصر", "الكوثر", "الإخلاص", "الفلق", "الناس", "النصر"]),
    ("أدعية مأثورة", ["أدعية الصباح", "أدعية المساء", "أدعية السفر"]),
    ("أحكام التجويد", ["أحكام النون الساكنة", "أحكام الميم الساكنة", "المدود", "مخارج الحروف"]),
    ("مقامات التلاوة", ["الحجاز", "البياتي", "الصبا"]),
]
SENTENCES = [
    "تعرض هذه الصفحة تلاوات مختارة بأصوات نخبة من القراء",
    "اختر رقم التلاوة من القائمة لتستمع إليها",
    "وتتوقف التلاوة عند اختيار موضوع آخر",
    "وقد روعيت أحكام التجويد في جميع التسجيلات",
    "ومن آداب الاستماع الإنصات والتدبر",
    "قال تعالى: وإذا قرئ القرآن فاستمعوا له وأنصتوا",
    "والترتيل هو القراءة بتمهل مع مراعاة الأحكام",
    "والتجويد إعطاء كل حرف حقه ومستحقه",
    "ويحسن بالمستمع أن يتابع في المصحف",
    "وتختلف التلاوات في سرعتها ومقاماتها",
]


def audio_tree():
    """Topic nodes; `clips` is the number of clips a topic lists."""
    rng = random.Random(6900)
    nodes = []
    for g, (name, children) in enumerate(GROUPS):
        group = Node(name, {"clips": 1 if g % 2 == 0 else 0})
        for c, child in enumerate(children):
            topic = Node(child, {"clips": 13 if (g, c) == (0, 1) else 1 + rng.randrange(4)})
            if (g, c) == (0, 0):
                # A branch eight levels deep: clips listed down to level 5 only.
                parent = topic
                for depth in range(3, 9):
                    deeper = Node(f"مقطع {depth - 2} من {child}", {"clips": 2})
                    parent.children.append(deeper)
                    parent = deeper
            group.children.append(topic)
        nodes.append(group)
    return nodes


def clip_tone(index, dur):
    """Clip i: a phrase of four plucked notes whose pitches follow i."""
    n = int(dur * RATE)
    out = np.zeros(n)
    scale = [0, 1, 4, 5, 7, 8, 10, 12, 13, 16]
    base = 196.0 * 2 ** ((index % 7) / 12)
    step = n // 4
    for j in range(4):
        semi = scale[(index * (j + 2) + j * 3) % len(scale)]
        tone = pluck(base * 2 ** (semi / 12), (n - j * step) / RATE, rate=RATE)[:n - j * step]
        out[j * step:j * step + len(tone)] += tone * 0.5
    fade = np.minimum(1, np.minimum(np.arange(n), n - np.arange(n)) / (0.02 * RATE))
    return out * fade


def _files(ctx):
    def make():
        metrics = ctx.metrics(bold=True)
        rng = random.Random(6910)
        nodes = audio_tree()
        texts = TextStore()
        clips = []
        sound = []
        pos = 0
        gap = int(0.25 * RATE)

        def add_clip():
            nonlocal pos
            dur = 1.4 + 0.1 * (len(clips) % 6)
            tone = clip_tone(len(clips) + 1, dur)
            start = pos
            sound.append(tone)
            sound.append(np.zeros(gap))
            pos += len(tone) + gap
            clips.append((start * 1000 // RATE, (start + len(tone)) * 1000 // RATE))
            return len(clips)

        def record(level, n, off, ln):
            lines = [n.title]
            for _ in range(3 + rng.randrange(4) if level > 1 else 12):
                lines += metrics.wrap(rng.choice(SENTENCES), LINE_PX, LINE_WIDTH)
            text = CRLF.join(encode.encode_line(line) for line in lines)
            t_off, t_len = texts.add(text)
            count = n.fields.get("clips", 0)
            first = last = 0
            for i in range(count):
                c = add_clip()
                first = first or c
                last = c
            return (0, off, ln, t_off, t_len, level, last, first)

        records, titles = tree_records(nodes, encode.encode_line, record)
        check_capacity(nodes, records, 60, 60)
        while pos < 62 * RATE:
            add_clip()
        wave = np.concatenate(sound)
        wave /= max(1.0, np.abs(wave).max() / 0.9)
        return {"tree": TREE.write(records), "titles": titles, "texts": texts.bytes(),
                "clips": CLIPS.write(clips), "sound": wav_bytes(wave, rate=RATE)}
    return ctx.once("audio", make)


@datafile("data\\1veram69", layout=TREE)
def audio_index(ctx):
    return _files(ctx)["tree"]


@datafile("data\\veram610")
def audio_titles(ctx):
    return _files(ctx)["titles"]


@datafile("data\\veram611")
def audio_texts(ctx):
    return _files(ctx)["texts"]


@datafile("data\\1veram612", layout=CLIPS)
def clip_table(ctx):
    return _files(ctx)["clips"]


@datafile("data1\\veram01.wav", kind="sound")
def clip_sound(ctx):
    return _files(ctx)["sound"]
