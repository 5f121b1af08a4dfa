"""Small pictograms (emblems of sections and screens), drawn as vector shapes
into a supersampled layer inside a square (x, y, s)."""

import math

from . import draw as D


def _star(L, cx, cy, r, fill, points=8, inner=0.5, rot=0.0, outline=None, width=1):
    pts = []
    for k in range(points * 2):
        a = math.radians(rot + 180.0 * k / points - 90)
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    L.poly(pts, fill=fill, outline=outline, width=width)


def star(L, x, y, s, fg, acc):
    _star(L, x + s / 2, y + s / 2, s * 0.48, fg, 8, 0.62)
    _star(L, x + s / 2, y + s / 2, s * 0.25, acc, 8, 0.62, rot=22.5)


def crescent(L, x, y, s, fg, acc):
    L.ellipse((x + s * 0.08, y + s * 0.08, x + s * 0.88, y + s * 0.88), fill=fg)
    # Drawing a clear disc over the full one cuts the crescent out of it.
    L.ellipse((x + s * 0.30, y + s * 0.02, x + s * 1.02, y + s * 0.74), fill=(0, 0, 0, 0))
    _star(L, x + s * 0.70, y + s * 0.36, s * 0.16, acc, 5, 0.45)


def _dome(L, cx, base, w, h, fill):
    L.chord((cx - w / 2, base - h * 2, cx + w / 2, base), 180, 360, fill)
    L.poly([(cx - w * 0.08, base - h - h * 0.0), (cx, base - h - h * 0.35), (cx + w * 0.08, base - h)], fill=fill)


def dome(L, x, y, s, fg, acc):
    cx = x + s / 2
    L.rrect((x + s * 0.14, y + s * 0.62, x + s * 0.86, y + s * 0.94), 1, fill=fg)
    L.chord((x + s * 0.16, y + s * 0.22, x + s * 0.84, y + s * 0.98), 180, 360, fg)
    L.line([(cx, y + s * 0.26), (cx, y + s * 0.04)], fg, s * 0.05)
    L.ellipse((cx - s * 0.05, y + s * 0.02, cx + s * 0.05, y + s * 0.12), fill=acc)
    L.rrect((cx - s * 0.09, y + s * 0.72, cx + s * 0.09, y + s * 0.94), s * 0.08, fill=acc)


def minaret(L, x, y, s, fg, acc):
    cx = x + s / 2
    L.poly([(cx - s * 0.12, y + s * 0.96), (cx - s * 0.09, y + s * 0.34), (cx + s * 0.09, y + s * 0.34),
            (cx + s * 0.12, y + s * 0.96)], fill=fg)
    L.rrect((cx - s * 0.18, y + s * 0.30, cx + s * 0.18, y + s * 0.38), 1, fill=acc)
    L.rrect((cx - s * 0.07, y + s * 0.16, cx + s * 0.07, y + s * 0.31), 1, fill=fg)
    L.poly([(cx - s * 0.09, y + s * 0.17), (cx, y + s * 0.02), (cx + s * 0.09, y + s * 0.17)], fill=fg)
    L.rrect((cx - s * 0.15, y + s * 0.60, cx + s * 0.15, y + s * 0.66), 1, fill=acc)
    L.rrect((cx - s * 0.03, y + s * 0.44, cx + s * 0.03, y + s * 0.54), 1, fill=acc)


def arch(L, x, y, s, fg, acc):
    L.rrect((x + s * 0.10, y + s * 0.14, x + s * 0.90, y + s * 0.96), 1, fill=fg)
    # A pointed arch cut into the block.
    cx = x + s / 2
    pts = [(cx - s * 0.24, y + s * 0.96), (cx - s * 0.24, y + s * 0.52)]
    for k in range(0, 11):
        a = math.radians(180 + 6 * k)
        pts.append((cx + s * 0.10 + s * 0.34 * math.cos(a), y + s * 0.52 + s * 0.34 * math.sin(a)))
    pts.append((cx, y + s * 0.26))
    for k in range(10, -1, -1):
        a = math.radians(360 - 6 * k)
        pts.append((cx - s * 0.10 + s * 0.34 * math.cos(a), y + s * 0.52 + s * 0.34 * math.sin(a)))
    pts += [(cx + s * 0.24, y + s * 0.52), (cx + s * 0.24, y + s * 0.96)]
    L.poly(pts, fill=acc)
    _star(L, cx, y + s * 0.20, s * 0.05, acc, 8, 0.5)


def book(L, x, y, s, fg, acc):
    L.rrect((x + s * 0.18, y + s * 0.08, x + s * 0.84, y + s * 0.92), s * 0.05, fill=fg)
    L.rrect((x + s * 0.18, y + s * 0.08, x + s * 0.30, y + s * 0.92), s * 0.03, fill=acc)
    _star(L, x + s * 0.57, y + s * 0.46, s * 0.16, acc, 8, 0.55)


def books(L, x, y, s, fg, acc):
    widths = [0.16, 0.12, 0.18, 0.13, 0.15]
    heights = [0.78, 0.66, 0.84, 0.72, 0.60]
    bx = x + s * 0.10
    for i, (w, h) in enumerate(zip(widths, heights)):
        c = fg if i % 2 == 0 else acc
        L.rrect((bx, y + s * (0.92 - h), bx + s * w - 1, y + s * 0.92), 1, fill=c)
        bx += s * w + s * 0.01
    L.rrect((x + s * 0.04, y + s * 0.92, x + s * 0.96, y + s * 0.98), 1, fill=fg)


def mushaf(L, x, y, s, fg, acc):
    # An open book resting on a folding stand.
    L.poly([(x + s * 0.50, y + s * 0.30), (x + s * 0.06, y + s * 0.14), (x + s * 0.06, y + s * 0.58),
            (x + s * 0.50, y + s * 0.72)], fill=fg)
    L.poly([(x + s * 0.50, y + s * 0.30), (x + s * 0.94, y + s * 0.14), (x + s * 0.94, y + s * 0.58),
            (x + s * 0.50, y + s * 0.72)], fill=D.lighten(fg, 0.15) if len(fg) == 3 else fg)
    for k in range(3):
        yy = y + s * (0.30 + 0.09 * k)
        L.line([(x + s * 0.14, yy - s * 0.06), (x + s * 0.42, yy + s * 0.04)], acc, s * 0.025)
        L.line([(x + s * 0.58, yy + s * 0.04), (x + s * 0.86, yy - s * 0.06)], acc, s * 0.025)
    L.line([(x + s * 0.16, y + s * 0.96), (x + s * 0.78, y + s * 0.62)], acc, s * 0.06)
    L.line([(x + s * 0.84, y + s * 0.96), (x + s * 0.22, y + s * 0.62)], acc, s * 0.06)


def scroll(L, x, y, s, fg, acc):
    L.rrect((x + s * 0.20, y + s * 0.12, x + s * 0.80, y + s * 0.88), 1, fill=fg)
    L.rrect((x + s * 0.12, y + s * 0.06, x + s * 0.88, y + s * 0.18), s * 0.06, fill=acc)
    L.rrect((x + s * 0.12, y + s * 0.82, x + s * 0.88, y + s * 0.94), s * 0.06, fill=acc)
    for k in range(4):
        yy = y + s * (0.30 + 0.13 * k)
        L.line([(x + s * 0.30, yy), (x + s * 0.70, yy)], acc, s * 0.035)


def quill(L, x, y, s, fg, acc):
    L.poly([(x + s * 0.18, y + s * 0.92), (x + s * 0.30, y + s * 0.58), (x + s * 0.86, y + s * 0.06),
            (x + s * 0.62, y + s * 0.52), (x + s * 0.24, y + s * 0.86)], fill=fg)
    L.line([(x + s * 0.16, y + s * 0.94), (x + s * 0.74, y + s * 0.30)], acc, s * 0.03)
    L.ellipse((x + s * 0.50, y + s * 0.80, x + s * 0.90, y + s * 0.96), fill=acc)


def pen(L, x, y, s, fg, acc):
    L.poly([(x + s * 0.50, y + s * 0.96), (x + s * 0.30, y + s * 0.56), (x + s * 0.38, y + s * 0.10),
            (x + s * 0.62, y + s * 0.10), (x + s * 0.70, y + s * 0.56)], fill=fg)
    L.line([(x + s * 0.50, y + s * 0.94), (x + s * 0.50, y + s * 0.56)], acc, s * 0.04)
    L.ellipse((x + s * 0.44, y + s * 0.50, x + s * 0.56, y + s * 0.62), fill=acc)


def palm(L, x, y, s, fg, acc):
    cx = x + s * 0.52
    L.poly([(cx - s * 0.05, y + s * 0.96), (cx - s * 0.02, y + s * 0.40), (cx + s * 0.03, y + s * 0.40),
            (cx + s * 0.06, y + s * 0.96)], fill=acc)
    for ang in (200, 235, 270, 305, 340, 160, 20):
        a = math.radians(ang)
        tip = (cx + s * 0.44 * math.cos(a), y + s * 0.38 + s * 0.36 * math.sin(a))
        mid = (cx + s * 0.24 * math.cos(a - 0.25), y + s * 0.38 + s * 0.24 * math.sin(a - 0.25))
        L.poly([(cx, y + s * 0.38), mid, tip, (cx + s * 0.20 * math.cos(a + 0.25),
                                                 y + s * 0.38 + s * 0.20 * math.sin(a + 0.25))], fill=fg)
    L.ellipse((cx - s * 0.07, y + s * 0.34, cx + s * 0.07, y + s * 0.46), fill=acc)


def lamp(L, x, y, s, fg, acc):
    cx = x + s / 2
    L.line([(cx, y + s * 0.02), (cx, y + s * 0.18)], fg, s * 0.04)
    L.poly([(cx - s * 0.18, y + s * 0.18), (cx + s * 0.18, y + s * 0.18), (cx + s * 0.34, y + s * 0.52),
            (cx + s * 0.22, y + s * 0.74), (cx - s * 0.22, y + s * 0.74), (cx - s * 0.34, y + s * 0.52)], fill=fg)
    L.ellipse((cx - s * 0.12, y + s * 0.36, cx + s * 0.12, y + s * 0.60), fill=acc)
    L.rrect((cx - s * 0.14, y + s * 0.76, cx + s * 0.14, y + s * 0.96), 1, fill=fg)


def scales(L, x, y, s, fg, acc):
    cx = x + s / 2
    L.line([(cx, y + s * 0.10), (cx, y + s * 0.86)], fg, s * 0.06)
    L.line([(x + s * 0.12, y + s * 0.22), (x + s * 0.88, y + s * 0.22)], fg, s * 0.05)
    L.rrect((cx - s * 0.22, y + s * 0.86, cx + s * 0.22, y + s * 0.94), 1, fill=fg)
    for px in (x + s * 0.20, x + s * 0.80):
        L.line([(px, y + s * 0.22), (px - s * 0.13, y + s * 0.56)], fg, s * 0.025)
        L.line([(px, y + s * 0.22), (px + s * 0.13, y + s * 0.56)], fg, s * 0.025)
        L.chord((px - s * 0.16, y + s * 0.44, px + s * 0.16, y + s * 0.68), 0, 180, acc)
    L.ellipse((cx - s * 0.06, y + s * 0.05, cx + s * 0.06, y + s * 0.17), fill=acc)


def tree(L, x, y, s, fg, acc):
    # A topic tree: a root with branches to three levels of leaves.
    L.rrect((x + s * 0.40, y + s * 0.06, x + s * 0.60, y + s * 0.24), s * 0.04, fill=acc)
    L.line([(x + s * 0.5, y + s * 0.24), (x + s * 0.5, y + s * 0.40)], fg, s * 0.04)
    L.line([(x + s * 0.2, y + s * 0.40), (x + s * 0.8, y + s * 0.40)], fg, s * 0.04)
    for px in (0.2, 0.5, 0.8):
        L.line([(x + s * px, y + s * 0.40), (x + s * px, y + s * 0.54)], fg, s * 0.04)
        L.rrect((x + s * (px - 0.10), y + s * 0.54, x + s * (px + 0.10), y + s * 0.70), s * 0.04, fill=fg)
    L.line([(x + s * 0.8, y + s * 0.70), (x + s * 0.8, y + s * 0.80)], fg, s * 0.04)
    L.rrect((x + s * 0.70, y + s * 0.80, x + s * 0.90, y + s * 0.96), s * 0.04, fill=acc)


def question(L, x, y, s, fg, acc):
    # A ring; the question mark itself is the display font's glyph, drawn
    # over it by the widget.
    L.ellipse((x + s * 0.06, y + s * 0.06, x + s * 0.94, y + s * 0.94), outline=fg, width=s * 0.07)


def list_(L, x, y, s, fg, acc):
    for k in range(4):
        yy = y + s * (0.18 + 0.21 * k)
        L.ellipse((x + s * 0.76, yy - s * 0.06, x + s * 0.88, yy + s * 0.06), fill=acc)
        L.line([(x + s * 0.12, yy), (x + s * 0.68, yy)], fg, s * 0.07)


def dictionary(L, x, y, s, fg, acc):
    book(L, x, y, s, fg, acc)


def grid(L, x, y, s, fg, acc):
    for i in range(3):
        for j in range(3):
            c = acc if (i + j) % 2 else fg
            L.rrect((x + s * (0.08 + 0.30 * i), y + s * (0.08 + 0.30 * j),
                     x + s * (0.32 + 0.30 * i), y + s * (0.32 + 0.30 * j)), s * 0.04, fill=c)


def people(L, x, y, s, fg, acc):
    for cx, cy, r, c in ((0.30, 0.34, 0.13, acc), (0.70, 0.34, 0.13, acc), (0.50, 0.28, 0.15, fg)):
        L.ellipse((x + s * (cx - r), y + s * (cy - r), x + s * (cx + r), y + s * (cy + r)), fill=c)
    L.chord((x + s * 0.06, y + s * 0.52, x + s * 0.54, y + s * 1.10), 180, 360, acc)
    L.chord((x + s * 0.46, y + s * 0.52, x + s * 0.94, y + s * 1.10), 180, 360, acc)
    L.chord((x + s * 0.22, y + s * 0.46, x + s * 0.78, y + s * 1.12), 180, 360, fg)


def person(L, x, y, s, fg, acc):
    L.ellipse((x + s * 0.32, y + s * 0.08, x + s * 0.68, y + s * 0.44), fill=fg)
    L.chord((x + s * 0.12, y + s * 0.50, x + s * 0.88, y + s * 1.26), 180, 360, fg)


def city(L, x, y, s, fg, acc):
    L.rrect((x + s * 0.04, y + s * 0.56, x + s * 0.96, y + s * 0.96), 1, fill=fg)
    L.chord((x + s * 0.30, y + s * 0.30, x + s * 0.70, y + s * 0.80), 180, 360, fg)
    for px in (0.14, 0.86):
        L.rrect((x + s * (px - 0.05), y + s * 0.18, x + s * (px + 0.05), y + s * 0.60), 1, fill=fg)
        L.poly([(x + s * (px - 0.05), y + s * 0.19), (x + s * px, y + s * 0.06), (x + s * (px + 0.05), y + s * 0.19)],
               fill=fg)
    for px in (0.24, 0.42, 0.58, 0.76):
        L.rrect((x + s * (px - 0.04), y + s * 0.70, x + s * (px + 0.04), y + s * 0.86), s * 0.04, fill=acc)


def telescope(L, x, y, s, fg, acc):
    L.poly([(x + s * 0.10, y + s * 0.56), (x + s * 0.78, y + s * 0.14), (x + s * 0.88, y + s * 0.30),
            (x + s * 0.20, y + s * 0.72)], fill=fg)
    L.line([(x + s * 0.48, y + s * 0.48), (x + s * 0.30, y + s * 0.94)], acc, s * 0.05)
    L.line([(x + s * 0.48, y + s * 0.48), (x + s * 0.70, y + s * 0.94)], acc, s * 0.05)
    _star(L, x + s * 0.22, y + s * 0.18, s * 0.10, acc, 4, 0.35)


def astrolabe(L, x, y, s, fg, acc):
    L.ellipse((x + s * 0.10, y + s * 0.14, x + s * 0.90, y + s * 0.94), outline=fg, width=s * 0.08)
    L.ellipse((x + s * 0.24, y + s * 0.28, x + s * 0.76, y + s * 0.80), outline=acc, width=s * 0.04)
    L.line([(x + s * 0.50, y + s * 0.18), (x + s * 0.50, y + s * 0.90)], fg, s * 0.04)
    L.line([(x + s * 0.16, y + s * 0.54), (x + s * 0.84, y + s * 0.54)], fg, s * 0.04)
    L.ellipse((x + s * 0.42, y + s * 0.02, x + s * 0.58, y + s * 0.18), outline=fg, width=s * 0.05)


def manuscript(L, x, y, s, fg, acc):
    L.rrect((x + s * 0.14, y + s * 0.06, x + s * 0.86, y + s * 0.94), s * 0.03, fill=fg)
    L.rrect((x + s * 0.22, y + s * 0.14, x + s * 0.78, y + s * 0.86), s * 0.02, outline=acc, width=s * 0.03)
    _star(L, x + s * 0.5, y + s * 0.34, s * 0.12, acc, 8, 0.55)
    for k in range(3):
        yy = y + s * (0.56 + 0.09 * k)
        L.line([(x + s * 0.30, yy), (x + s * 0.70, yy)], acc, s * 0.03)


def brush(L, x, y, s, fg, acc):
    # A tile of interlaced geometry: the arts.
    L.rrect((x + s * 0.08, y + s * 0.08, x + s * 0.92, y + s * 0.92), s * 0.08, fill=fg)
    _star(L, x + s / 2, y + s / 2, s * 0.36, acc, 8, 0.6)
    _star(L, x + s / 2, y + s / 2, s * 0.16, fg, 8, 0.6, rot=22.5)


def bowl(L, x, y, s, fg, acc):
    L.chord((x + s * 0.08, y + s * 0.10, x + s * 0.92, y + s * 0.86), 0, 180, fg)
    L.rrect((x + s * 0.34, y + s * 0.84, x + s * 0.66, y + s * 0.94), 1, fill=fg)
    L.line([(x + s * 0.56, y + s * 0.50), (x + s * 0.84, y + s * 0.06)], acc, s * 0.07)
    for k in range(3):
        L.ellipse((x + s * (0.22 + 0.2 * k), y + s * 0.58, x + s * (0.32 + 0.2 * k), y + s * 0.68), fill=acc)


def kaaba(L, x, y, s, fg, acc):
    L.poly([(x + s * 0.14, y + s * 0.30), (x + s * 0.56, y + s * 0.20), (x + s * 0.88, y + s * 0.30),
            (x + s * 0.88, y + s * 0.86), (x + s * 0.56, y + s * 0.96), (x + s * 0.14, y + s * 0.86)], fill=fg)
    L.line([(x + s * 0.56, y + s * 0.22), (x + s * 0.56, y + s * 0.96)], D.lighten(fg, 0.2), s * 0.02)
    L.poly([(x + s * 0.14, y + s * 0.40), (x + s * 0.56, y + s * 0.32), (x + s * 0.88, y + s * 0.40),
            (x + s * 0.88, y + s * 0.47), (x + s * 0.56, y + s * 0.39), (x + s * 0.14, y + s * 0.47)], fill=acc)


def speaker(L, x, y, s, fg, acc):
    L.poly([(x + s * 0.10, y + s * 0.36), (x + s * 0.28, y + s * 0.36), (x + s * 0.52, y + s * 0.14),
            (x + s * 0.52, y + s * 0.86), (x + s * 0.28, y + s * 0.64), (x + s * 0.10, y + s * 0.64)], fill=fg)
    for r in (0.16, 0.28):
        L.arc((x + s * (0.56 - r), y + s * (0.5 - r), x + s * (0.56 + r), y + s * (0.5 + r)), -50, 50, acc, s * 0.06)


def page(L, x, y, s, fg, acc):
    L.poly([(x + s * 0.18, y + s * 0.06), (x + s * 0.64, y + s * 0.06), (x + s * 0.84, y + s * 0.26),
            (x + s * 0.84, y + s * 0.94), (x + s * 0.18, y + s * 0.94)], fill=fg)
    for k in range(4):
        yy = y + s * (0.38 + 0.13 * k)
        L.line([(x + s * 0.30, yy), (x + s * 0.72, yy)], acc, s * 0.06)


def picture(L, x, y, s, fg, acc):
    L.rrect((x + s * 0.06, y + s * 0.14, x + s * 0.94, y + s * 0.86), 1, fill=fg)
    L.poly([(x + s * 0.12, y + s * 0.80), (x + s * 0.40, y + s * 0.40), (x + s * 0.60, y + s * 0.64),
            (x + s * 0.72, y + s * 0.52), (x + s * 0.88, y + s * 0.80)], fill=acc)
    L.ellipse((x + s * 0.64, y + s * 0.22, x + s * 0.80, y + s * 0.38), fill=acc)


def map_(L, x, y, s, fg, acc):
    L.poly([(x + s * 0.06, y + s * 0.18), (x + s * 0.36, y + s * 0.08), (x + s * 0.64, y + s * 0.18),
            (x + s * 0.94, y + s * 0.08), (x + s * 0.94, y + s * 0.84), (x + s * 0.64, y + s * 0.94),
            (x + s * 0.36, y + s * 0.84), (x + s * 0.06, y + s * 0.94)], fill=fg)
    L.line([(x + s * 0.36, y + s * 0.10), (x + s * 0.36, y + s * 0.84)], acc, s * 0.03)
    L.line([(x + s * 0.64, y + s * 0.18), (x + s * 0.64, y + s * 0.92)], acc, s * 0.03)
    L.ellipse((x + s * 0.44, y + s * 0.38, x + s * 0.56, y + s * 0.50), fill=acc)


def magnifier(L, x, y, s, fg, acc):
    L.ellipse((x + s * 0.10, y + s * 0.08, x + s * 0.66, y + s * 0.64), outline=fg, width=s * 0.10)
    L.line([(x + s * 0.58, y + s * 0.58), (x + s * 0.90, y + s * 0.90)], fg, s * 0.14)
    L.arc((x + s * 0.20, y + s * 0.18, x + s * 0.56, y + s * 0.54), 190, 260, acc, s * 0.05)


def back(L, x, y, s, fg, acc):
    # Back points to the right in a right-to-left world: a returning arrow.
    L.line([(x + s * 0.22, y + s * 0.88), (x + s * 0.22, y + s * 0.52)], fg, s * 0.13)
    L.arc((x + s * 0.22 - s * 0.0, y + s * 0.30, x + s * 0.62, y + s * 0.74), 180, 270, fg, s * 0.13)
    L.line([(x + s * 0.40, y + s * 0.36), (x + s * 0.66, y + s * 0.36)], fg, s * 0.13)
    L.poly([(x + s * 0.62, y + s * 0.12), (x + s * 0.96, y + s * 0.36), (x + s * 0.62, y + s * 0.60)], fill=acc)


def exit_(L, x, y, s, fg, acc):
    # A doorway with an arch and the leaving arrow.
    L.rrect((x + s * 0.30, y + s * 0.10, x + s * 0.84, y + s * 0.92), s * 0.06, outline=fg, width=s * 0.08)
    L.poly([(x + s * 0.34, y + s * 0.14), (x + s * 0.64, y + s * 0.24), (x + s * 0.64, y + s * 0.96),
            (x + s * 0.34, y + s * 0.88)], fill=acc)
    L.line([(x + s * 0.06, y + s * 0.52), (x + s * 0.26, y + s * 0.52)], fg, s * 0.09)
    L.poly([(x + s * 0.02, y + s * 0.52), (x + s * 0.16, y + s * 0.38), (x + s * 0.16, y + s * 0.66)], fill=fg)


def info(L, x, y, s, fg, acc):
    L.ellipse((x + s * 0.06, y + s * 0.06, x + s * 0.94, y + s * 0.94), outline=fg, width=s * 0.07)
    L.ellipse((x + s * 0.43, y + s * 0.20, x + s * 0.57, y + s * 0.34), fill=acc)
    L.rrect((x + s * 0.43, y + s * 0.40, x + s * 0.57, y + s * 0.78), s * 0.05, fill=acc)


def music(L, x, y, s, fg, acc):
    L.line([(x + s * 0.40, y + s * 0.74), (x + s * 0.40, y + s * 0.14)], fg, s * 0.08)
    L.line([(x + s * 0.80, y + s * 0.64), (x + s * 0.80, y + s * 0.06)], fg, s * 0.08)
    L.poly([(x + s * 0.37, y + s * 0.10), (x + s * 0.84, y + s * 0.02), (x + s * 0.84, y + s * 0.18),
            (x + s * 0.37, y + s * 0.26)], fill=fg)
    L.ellipse((x + s * 0.14, y + s * 0.64, x + s * 0.44, y + s * 0.88), fill=acc)
    L.ellipse((x + s * 0.54, y + s * 0.54, x + s * 0.84, y + s * 0.78), fill=acc)


def next_page(L, x, y, s, fg, acc):
    # Next is to the left in a right-to-left book.
    L.poly([(x + s * 0.74, y + s * 0.14), (x + s * 0.22, y + s * 0.50), (x + s * 0.74, y + s * 0.86)], fill=fg)
    L.poly([(x + s * 0.90, y + s * 0.30), (x + s * 0.64, y + s * 0.50), (x + s * 0.90, y + s * 0.70)], fill=acc)


def prev_page(L, x, y, s, fg, acc):
    L.poly([(x + s * 0.26, y + s * 0.14), (x + s * 0.78, y + s * 0.50), (x + s * 0.26, y + s * 0.86)], fill=fg)
    L.poly([(x + s * 0.10, y + s * 0.30), (x + s * 0.36, y + s * 0.50), (x + s * 0.10, y + s * 0.70)], fill=acc)


def summary(L, x, y, s, fg, acc):
    for k in range(4):
        yy = y + s * (0.14 + 0.22 * k)
        L.rrect((x + s * (0.10 + 0.06 * (k % 2)), yy, x + s * (0.90 - 0.06 * (k % 2)), yy + s * 0.14), s * 0.03,
                fill=fg if k else acc)


PICTOS = {
    "star": star, "crescent": crescent, "dome": dome, "minaret": minaret, "arch": arch,
    "book": book, "books": books, "mushaf": mushaf, "scroll": scroll, "quill": quill, "pen": pen,
    "palm": palm, "lamp": lamp, "scales": scales, "tree": tree, "question": question, "list": list_,
    "dictionary": dictionary, "grid": grid, "people": people, "person": person, "city": city,
    "telescope": telescope, "astrolabe": astrolabe, "manuscript": manuscript, "brush": brush,
    "bowl": bowl, "kaaba": kaaba, "speaker": speaker, "page": page, "picture": picture, "map": map_,
    "magnifier": magnifier, "back": back, "exit": exit_, "info": info, "music": music,
    "next": next_page, "prev": prev_page, "summary": summary,
}


def picto(L, name, x, y, s, fg, acc):
    PICTOS[name](L, x, y, s, fg, acc)
