"""The page-spread viewer's files: the sura frame table "data\\1veram67"
(114 records of left, top, right, bottom on the stored index picture), the
sura start list "data\\1veram68" (the spread on which each sura starts) and
the 302 spread pictures "data1\\page001.bmp" .. "data1\\page603.bmp" (odd
numbers only: spread n shows the pages n and n + 1 of a 604-page copy).

Every start is odd, so the viewer's steps of two meet 1 and 603 exactly.
The pictures are 8-bit run-length encoded bitmaps: two pages of text lines
drawn once, with each spread's page numbers and the headers of the suras
that start on it; rows that two spreads share are encoded once."""

import struct

import numpy as np
from PIL import Image, ImageDraw

from .. import catalog
from ..art import draw as D
from .framework import NUMBER_LIST, Layout, datafile

FRAMES = Layout("left", "top", "right", "bottom", fixed_count=114, first=1)
STARTS = Layout("spread", fixed_count=114, first=1)

# The page on which each sura starts in a 604-page copy.
START_PAGES = [
    1, 2, 50, 77, 106, 128, 151, 177, 187, 208, 221, 235, 249, 255, 262, 267, 282, 293, 305, 312,
    322, 332, 342, 350, 359, 367, 377, 385, 396, 404, 411, 415, 418, 428, 434, 440, 446, 453, 458, 467,
    477, 483, 489, 496, 499, 502, 507, 511, 515, 518, 520, 523, 526, 528, 531, 534, 537, 542, 545, 549,
    551, 553, 554, 556, 558, 560, 562, 564, 566, 568, 570, 572, 574, 575, 577, 578, 580, 582, 583, 585,
    586, 587, 587, 589, 590, 591, 591, 592, 593, 594, 595, 595, 596, 596, 597, 597, 598, 598, 599, 599,
    600, 600, 601, 601, 601, 602, 602, 602, 603, 603, 603, 604, 604, 604,
]
SPREADS = range(1, 604, 2)
W, H = 640, 480
# The palette: paper, ink, frame gold, header band, page number plate.
PALETTE = [D.CREAM, D.INK, D.GOLD_DARK, D.GOLD, (28, 96, 84), D.PARCHMENT2, D.WHITE, (90, 70, 50)]
PAPER, INK, GOLD_DARK, GOLD, GREEN, BAND, WHITE, SHADE = range(8)


def spread_of(page):
    return page if page % 2 else page - 1


def start_spreads():
    return [spread_of(p) for p in START_PAGES]


@datafile("data\\1veram67", layout=FRAMES)
def sura_frames(ctx):
    return FRAMES.write([catalog.sura_frame(k) for k in range(1, 115)])


@datafile("data\\1veram68", layout=NUMBER_LIST)
def sura_starts(ctx):
    return STARTS.write([(s,) for s in start_spreads()])


# ---------------------------------------------------------------- pictures

# The two pages of a spread: the right page is the first (n), the left n + 1.
PAGES = {0: (330, 20, 290, 430), 1: (20, 20, 290, 430)}


def _base():
    img = Image.new("P", (W, H), PAPER)
    img.putpalette([v for c in PALETTE for v in c])
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W - 1, H - 1), fill=SHADE)
    for x, y, w, h in PAGES.values():
        d.rectangle((x, y, x + w, y + h), fill=PAPER, outline=GOLD_DARK, width=3)
        d.rectangle((x + 8, y + 8, x + w - 8, y + h - 8), outline=GOLD, width=1)
    return img


def _text_lines(img, page, skip=()):
    """Lines of writing: runs of word strokes, each line its own pattern."""
    x, y, w, h = PAGES[page]
    d = ImageDraw.Draw(img)
    for i in range(15):
        ly = y + 22 + i * 26
        if any(a <= ly <= b for a, b in skip):
            continue
        cx = x + w - 18
        seed = (i * 7 + page * 3) % 11
        while cx > x + 24:
            word = 14 + (seed * 13) % 30
            seed = (seed * 5 + 3) % 11
            d.rectangle((max(x + 20, cx - word), ly + 8, cx, ly + 11), fill=INK)
            d.point([(cx - word // 2, ly + 4), (cx - word // 3, ly + 15)], fill=INK)
            cx -= word + 6


def _plain_spread():
    img = _base()
    _text_lines(img, 0)
    _text_lines(img, 1)
    return img


def _number_plate(img, fonts, page, number):
    x, y, w, h = PAGES[page]
    box = (x + w // 2 - 22, y + h - 4, 44, 22)
    ImageDraw.Draw(img).ellipse((box[0], box[1], box[0] + box[2], box[1] + box[3]), fill=WHITE, outline=GOLD_DARK)
    _text(img, fonts, str(number), box, 14, INK)


def _text(img, fonts, text, box, px, colour):
    """Display-font text painted in one palette colour (no blending)."""
    bx, by, bw, bh = box
    layer = Image.new("RGB", (bw, bh), (0, 0, 0))
    D.draw_text(layer, fonts, text, (0, 0, bw, bh), px, (255, 255, 255))
    mask = Image.fromarray((np.asarray(layer)[:, :, 0] > 110).astype(np.uint8) * 255)
    img.paste(colour, (bx, by, bx + bw, by + bh), mask)


def _header(img, fonts, page, slot, name):
    x, y, w, h = PAGES[page]
    top = y + 20 + slot * 52
    d = ImageDraw.Draw(img)
    d.rectangle((x + 16, top, x + w - 16, top + 40), fill=BAND, outline=GREEN, width=2)
    _text(img, fonts, f"سورة {name}", (x + 20, top + 4, w - 40, 32), 20, GREEN)
    return top - 4, top + 44


def spread_picture(fonts, n, plain):
    starts = [k for k, p in enumerate(START_PAGES, 1) if p in (n, n + 1)]
    if not starts:
        img = plain.copy()
    else:
        img = _base()
        for page, number in ((0, n), (1, n + 1)):
            here = [k for k in starts if START_PAGES[k - 1] == number]
            bands = [_header(img, fonts, page, i, catalog.SURAS[k - 1]) for i, k in enumerate(here[:7])]
            _text_lines(img, page, skip=[(a - 14, b + 6) for a, b in bands])
    for page, number in ((0, n), (1, n + 1)):
        _number_plate(img, fonts, page, number)
    return img


def _rle8_row(row):
    """One row in RLE8 runs (count, index), closed by the end-of-line mark."""
    out = bytearray()
    change = np.flatnonzero(np.diff(row)) + 1
    starts = np.concatenate(([0], change))
    ends = np.concatenate((change, [len(row)]))
    for s, e in zip(starts.tolist(), ends.tolist()):
        value = int(row[s])
        n = e - s
        while n:
            take = min(n, 255)
            out += bytes((take, value))
            n -= take
    out += b"\0\0"
    return bytes(out)


def rle8_bmp(img, cache):
    """An 8-bit run-length encoded Windows bitmap of a palette picture."""
    pixels = np.asarray(img, dtype=np.uint8)
    body = bytearray()
    for row in pixels[::-1]:
        key = row.tobytes()
        enc = cache.get(key)
        if enc is None:
            enc = cache[key] = _rle8_row(row)
        body += enc
    body[-2:] = b"\0\1"
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE) + b"\0" * 4 * (256 - len(PALETTE))
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 1, len(body), 2835, 2835, 256, 0)
    return header + info + palette + bytes(body)


def _pictures(ctx):
    def make():
        plain = _plain_spread()
        cache = {}
        return {n: rle8_bmp(spread_picture(ctx.fonts(), n, plain), cache) for n in SPREADS}
    return ctx.once("spreads", make)


def _declare_spread(n):
    datafile(f"data1\\page{n:03d}.bmp", kind="picture", group="spreads")(lambda ctx: _pictures(ctx)[n])


for _n in SPREADS:
    _declare_spread(_n)
