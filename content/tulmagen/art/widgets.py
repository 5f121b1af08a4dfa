"""The painted parts of every screen, each in its normal, lit and pressed
look: round buttons, caption plates, scroll bars, text panels, frames, icon
tiles and the screen's field itself. One visual language: night blue and
lapis fields with a faint star lattice, gold lines, parchment panels."""

import math

from PIL import Image, ImageDraw, ImageFilter

from . import draw as D
from .pictos import picto

NORMAL, LIT, PRESSED = "normal", "lit", "pressed"

# A caption's deepest strokes reach this far (in character heights) below the
# centre of its letters' usual body. A caption under a pictogram keeps them
# CAPTION_ROOM pixels above its plate's bottom edge: room for its shadow, a
# clear gap and the frame's line.
CAPTION_DEPTH = 0.47
CAPTION_ROOM = 7


def _clip_box(box):
    x, y, w, h = box
    return int(x), int(y), int(w), int(h)


def rounded_face(img, x, y, w, h, face, radius):
    """Pastes the picture face into img at (x, y) inside a rounded rectangle."""
    mask = D.Layer(w, h)
    mask.rrect((0, 0, w - 1, h - 1), radius, fill=(255, 255, 255))
    img.paste(face, (x, y), mask.result().split()[3])


def screen_field(w, h, theme=D.LAPIS, seed=3, pattern=True):
    """The full-screen field: a deep gradient with a faint star lattice and a
    gold double border with corner rosettes."""
    img = D.vertical_gradient(w, h, D.darken(theme, 0.55), D.darken(theme, 0.15))
    glow_img = D.radial_gradient(w, h, D.lighten(theme, 0.05), D.darken(theme, 0.6), radius=max(w, h) * 0.75)
    img = Image.blend(img, glow_img, 0.5)
    if pattern:
        D.tile_over(img, D.star_tile(64, D.GOLD, width=1.0), 0.16)
    img = D.noise(img, 3, seed)
    border(img, (0, 0, w, h))
    return img


def border(img, box, inset=5):
    x, y, w, h = box
    L = D.Layer(w, h)
    L.rrect((inset, inset, w - inset - 1, h - inset - 1), 6, outline=D.GOLD, width=1.6)
    L.rrect((inset + 4, inset + 4, w - inset - 5, h - inset - 5), 4, outline=D.GOLD_DARK, width=1.0)
    for cx, cy in ((inset + 2, inset + 2), (w - inset - 3, inset + 2), (inset + 2, h - inset - 3),
                   (w - inset - 3, h - inset - 3)):
        _rosette(L, cx, cy, 7, D.GOLD_LIGHT, D.GOLD_DARK)
    L.onto(img, x, y)


def _rosette(L, cx, cy, r, fill, inner):
    pts = []
    for k in range(16):
        a = math.radians(22.5 * k)
        rr = r if k % 2 == 0 else r * 0.55
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    L.poly(pts, fill=fill)
    L.ellipse((cx - r * 0.3, cy - r * 0.3, cx + r * 0.3, cy + r * 0.3), fill=inner)


def medallion(img, box, icon, state=NORMAL, theme=D.LAPIS, caption=None, fonts=None):
    """A round button inscribed in box, a pictogram in its middle."""
    x, y, w, h = _clip_box(box)
    d = min(w, h) - 2
    cx, cy = x + w / 2, y + h / 2
    r = d / 2
    if state == LIT:
        # Only the round button lights: a halo that follows its rim.
        D.glow(img, (int(cx - r), int(cy - r), int(cx + r), int(cy + r)), D.GOLD_LIGHT, radius=max(2, int(r / 10)),
               strength=0.6, round=True)
    face = D.radial_gradient(int(d), int(d),
                             D.lighten(theme, 0.45 if state == LIT else 0.2) if state != PRESSED else D.darken(theme, 0.1),
                             D.darken(theme, 0.35 if state != LIT else 0.05),
                             cx=d * 0.42, cy=d * 0.36, radius=d * 0.75)
    mask = D.Layer(int(d), int(d))
    mask.ellipse((0.5, 0.5, d - 0.5, d - 0.5), fill=(255, 255, 255))
    m = mask.result().split()[3]
    img.paste(face, (int(cx - r), int(cy - r)), m)
    L = D.Layer(w, h)
    ring = D.GOLD_LIGHT if state == LIT else D.GOLD
    lw = max(1.5, d / 22)
    L.ellipse((w / 2 - r + lw / 2, h / 2 - r + lw / 2, w / 2 + r - lw / 2, h / 2 + r - lw / 2), outline=ring, width=lw)
    L.ellipse((w / 2 - r + lw * 2.2, h / 2 - r + lw * 2.2, w / 2 + r - lw * 2.2, h / 2 + r - lw * 2.2),
              outline=D.darken(ring, 0.35), width=max(1.0, lw / 2))
    s = d * (0.42 if caption else 0.56)
    off = 1 if state == PRESSED else 0
    fg = D.CREAM if state != LIT else D.WHITE
    acc = D.GOLD_LIGHT if state == LIT else D.GOLD
    top = h / 2 - s / 2 - (d * 0.13 if caption else 0)
    picto(L, icon, w / 2 - s / 2 + off, top + off, s, fg, acc)
    L.onto(img, x, y)
    if icon == "question" and fonts is not None:
        question_mark(img, fonts, (x + w / 2 - s / 2 + off, y + top + off, s, s), acc)
    if caption and fonts is not None:
        # Inside the inner ring, descenders included.
        D.draw_text(img, fonts, caption, (x + w / 2 - r * 0.6, y + h / 2 + d * 0.11, r * 1.2, d * 0.17),
                    max(10, int(d * 0.19)), fg, shadow=(0, 0, 0))


def question_mark(img, fonts, box, colour):
    """The Arabic question mark of the display font, in a pictogram's box."""
    from ..codes import ARABIC_QUESTION
    x, y, s, _ = box
    D.draw_text(img, fonts, bytes([ARABIC_QUESTION]), (x, y + s * 0.02, s, s), int(s * 0.95), colour,
                valign="middle")


def plate(img, box, caption=None, state=NORMAL, theme=D.LAPIS, fonts=None, icon=None, px=None,
          light=False):
    """A rectangular button with a caption (and an optional pictogram)."""
    x, y, w, h = _clip_box(box)
    if w <= 2 or h <= 2:
        return
    if state == LIT:
        D.glow(img, (x + 1, y + 1, x + w - 1, y + h - 1), D.GOLD_LIGHT, radius=3, strength=0.6)
    if light:
        top, bottom = (D.CREAM, D.PARCHMENT2) if state != PRESSED else (D.PARCHMENT2, D.darken(D.PARCHMENT2, 0.1))
        if state == LIT:
            top, bottom = D.WHITE, D.lighten(D.GOLD_LIGHT, 0.3)
        ink = D.MAROON
    else:
        top = D.lighten(theme, 0.35 if state == LIT else 0.12)
        bottom = D.darken(theme, 0.45 if state != LIT else 0.15)
        if state == PRESSED:
            top, bottom = D.darken(theme, 0.4), D.darken(theme, 0.1)
        ink = D.WHITE if state == LIT else D.CREAM
    rad = min(6, (min(w, h) - 2) / 4)
    rounded_face(img, x + 1, y + 1, w - 2, h - 2, D.vertical_gradient(w - 2, h - 2, top, bottom), rad)
    L = D.Layer(w, h)
    L.rrect((0.8, 0.8, w - 1.8, h - 1.8), rad + 1, outline=D.GOLD_LIGHT if state == LIT else D.GOLD, width=1.4)
    if state != PRESSED:
        L.line([(rad + 2, 2.6), (w - rad - 3, 2.6)], D.lighten(top, 0.3), 0.8)
    off = 1 if state == PRESSED else 0
    if icon:
        s = min(w, h) * (0.55 if not caption else 0.40)
        if caption:
            picto(L, icon, w / 2 - s / 2 + off, h * 0.10 + off, s, ink, D.GOLD_LIGHT if state == LIT else D.GOLD)
        else:
            picto(L, icon, w / 2 - s / 2 + off, h / 2 - s / 2 + off, s, ink, D.GOLD_LIGHT if state == LIT else D.GOLD)
    L.onto(img, x, y)
    if caption and fonts is not None:
        if icon:
            # Under the pictogram, with the caption's deepest strokes and its
            # shadow clear of the frame's bottom line.
            size = px or max(10, min(int(h * 0.36), 18))
            centre = y + h - CAPTION_ROOM - CAPTION_DEPTH * size
            tb = (x + 3 + off, centre - h * 0.2 + off, w - 6, h * 0.4)
        else:
            tb = (x + 4 + off, y + 2 + off, w - 8, h - 4)
            size = px or max(10, min(int(h * 0.42), 22))
        D.draw_text(img, fonts, caption, tb, size, ink, shadow=None if light else D.darken(theme, 0.6))


def arrow(img, box, direction, state=NORMAL, theme=D.LAPIS):
    """A step arrow of a scroll bar ('up', 'down', 'left', 'right')."""
    x, y, w, h = _clip_box(box)
    if w <= 2 or h <= 2:
        return
    top = D.lighten(theme, 0.25) if state != PRESSED else D.darken(theme, 0.45)
    bottom = D.darken(theme, 0.35) if state != PRESSED else D.darken(theme, 0.15)
    if state == LIT:
        top, bottom = D.lighten(theme, 0.5), D.lighten(theme, 0.1)
    rad = min(4, (min(w, h) - 2) / 3)
    rounded_face(img, x + 1, y + 1, w - 2, h - 2, D.vertical_gradient(w - 2, h - 2, top, bottom), rad)
    L = D.Layer(w, h)
    L.rrect((0.7, 0.7, w - 1.7, h - 1.7), rad + 0.5, outline=D.GOLD, width=1.2)
    off = 1 if state == PRESSED else 0
    cx, cy = w / 2 + off, h / 2 + off
    a = min(w, h) * 0.30
    if direction == "up":
        pts = [(cx - a, cy + a * 0.55), (cx, cy - a * 0.65), (cx + a, cy + a * 0.55)]
    elif direction == "down":
        pts = [(cx - a, cy - a * 0.55), (cx, cy + a * 0.65), (cx + a, cy - a * 0.55)]
    elif direction == "left":
        pts = [(cx + a * 0.55, cy - a), (cx - a * 0.65, cy), (cx + a * 0.55, cy + a)]
    else:
        pts = [(cx - a * 0.55, cy - a), (cx + a * 0.65, cy), (cx - a * 0.55, cy + a)]
    L.poly(pts, fill=D.GOLD_LIGHT if state != PRESSED else D.GOLD)
    L.onto(img, x, y)


def groove(img, box, marks=None, theme=D.LAPIS):
    """The channel of a scroll bar; marks 'up' or 'down' draw the faint double
    chevron of a page-step zone."""
    x, y, w, h = _clip_box(box)
    if w <= 2 or h <= 2:
        return
    ch = D.darken(theme, 0.65)
    ImageDraw.Draw(img).rectangle((x + 2, y, x + w - 3, y + h - 1), fill=ch)
    L = D.Layer(w, h)
    L.line([(2.5, 0), (2.5, h)], D.darken(D.GOLD, 0.35), 1)
    L.line([(w - 3.5, 0), (w - 3.5, h)], D.darken(D.GOLD, 0.35), 1)
    if marks in ("up", "down"):
        cx, cy = w / 2, h / 2
        a = min(w * 0.26, 5)
        for k in (-1, 1):
            yy = cy + k * a * 0.9
            if marks == "up":
                L.line([(cx - a, yy + a * 0.5), (cx, yy - a * 0.5), (cx + a, yy + a * 0.5)], D.GOLD_DARK, 1.2)
            else:
                L.line([(cx - a, yy - a * 0.5), (cx, yy + a * 0.5), (cx + a, yy - a * 0.5)], D.GOLD_DARK, 1.2)
    L.onto(img, x, y)


def thumb(img, box):
    x, y, w, h = _clip_box(box)
    L = D.Layer(w, h)
    L.rrect((0.5, 0.5, w - 1.5, h - 1.5), 2, fill=D.GOLD, outline=D.GOLD_LIGHT, width=0.8)
    L.onto(img, x, y)


def panel(img, box, tone="light", theme=D.LAPIS, pad=4):
    """A framed area behind text: parchment (light) or deep blue (dark)."""
    x, y, w, h = _clip_box(box)
    x, y, w, h = x - pad, y - pad, w + 2 * pad, h + 2 * pad
    if w <= 4 or h <= 4:
        return
    if tone == "light":
        face = D.noise(D.vertical_gradient(w, h, D.CREAM, D.PARCHMENT), 4, seed=x * 7 + y)
        line, inner = D.GOLD_DARK, D.GOLD
    else:
        face = D.vertical_gradient(w, h, D.darken(theme, 0.72), D.darken(theme, 0.55))
        line, inner = D.GOLD, D.GOLD_DARK
    rounded_face(img, x, y, w, h, face, 5)
    L = D.Layer(w, h)
    L.rrect((0.8, 0.8, w - 1.8, h - 1.8), 5, outline=line, width=1.5)
    if w > 20 and h > 20:
        L.rrect((3.5, 3.5, w - 4.5, h - 4.5), 3, outline=inner, width=0.7)
    L.onto(img, x, y)


# How far the frame of a control that paints itself stands outside it.
FRAME_PAD = 3


def frame_around(img, box, tone="light", pad=FRAME_PAD):
    """A gold frame just outside a control that paints itself (list boxes,
    memos, the black bands of the strip animations)."""
    x, y, w, h = _clip_box(box)
    x, y, w, h = x - pad, y - pad, w + 2 * pad, h + 2 * pad
    L = D.Layer(w, h)
    L.rrect((0.7, 0.7, w - 1.7, h - 1.7), 3, outline=D.GOLD, width=1.4)
    L.onto(img, x, y)
    ImageDraw.Draw(img).rectangle((x + pad, y + pad, x + w - pad - 1, y + h - pad - 1),
                                  fill=D.CREAM if tone == "light" else (0, 0, 0))


def cartouche(img, box, text=None, fonts=None, theme=D.LAPIS, px=None, state=NORMAL, ink=D.GOLD_LIGHT):
    """An ornamental band with pointed ends (headings, the title banner)."""
    x, y, w, h = _clip_box(box)
    if w <= 8 or h <= 6:
        return
    if state == LIT:
        D.glow(img, (x + 2, y + 2, x + w - 2, y + h - 2), D.GOLD_LIGHT, radius=5, strength=0.7)
    face = D.vertical_gradient(w, h, D.darken(theme, 0.55 if state != LIT else 0.2),
                               D.darken(theme, 0.78 if state != LIT else 0.45))
    e = min(h * 0.45, w * 0.15)
    pts = [(e, 0.5), (w - e, 0.5), (w - 0.5, h / 2), (w - e, h - 0.5), (e, h - 0.5), (0.5, h / 2)]
    mask = D.Layer(w, h)
    mask.poly(pts, fill=(255, 255, 255))
    img.paste(face, (x, y), mask.result().split()[3])
    L = D.Layer(w, h)
    L.poly(pts, outline=D.GOLD_LIGHT if state == LIT else D.GOLD, width=1.6)
    inner = [(e + 3, 3.5), (w - e - 3, 3.5), (w - 4, h / 2), (w - e - 3, h - 3.5), (e + 3, h - 3.5), (4, h / 2)]
    L.poly(inner, outline=D.GOLD_DARK, width=0.8)
    L.onto(img, x, y)
    if text and fonts is not None:
        D.draw_text(img, fonts, text, (x + e, y + 2, w - 2 * e, h - 4), px or int(h * 0.52),
                    D.WHITE if state == LIT else ink, shadow=(0, 0, 0))


def icon_tile(img, box, icon, caption, theme, fonts, state=NORMAL):
    """A section menu's 64 by 64 icon: a framed tile of the section's colour
    with a pictogram and its caption (one or two lines, split at '|')."""
    x, y, w, h = _clip_box(box)
    face = D.radial_gradient(w, h, D.lighten(theme, 0.25 if state != LIT else 0.45), D.darken(theme, 0.55),
                             cx=w * 0.5, cy=h * 0.3, radius=w * 0.9)
    D.tile_over(face, D.star_tile(32, D.GOLD, width=0.8), 0.12)
    rounded_face(img, x, y, w, h, face, 9)
    L = D.Layer(w, h)
    L.rrect((0.8, 0.8, w - 1.8, h - 1.8), 9, outline=D.GOLD_LIGHT if state == LIT else D.GOLD, width=1.8)
    L.rrect((3.6, 3.6, w - 4.6, h - 4.6), 7, outline=D.GOLD_DARK, width=0.8)
    lines = caption.split("|") if caption else []
    s = w * (0.42 if len(lines) > 1 else 0.48)
    picto(L, icon, w / 2 - s / 2, h * 0.09, s, D.CREAM, D.GOLD_LIGHT)
    L.onto(img, x, y)
    if icon == "question":
        question_mark(img, fonts, (x + w / 2 - s / 2, y + h * 0.09, s, s), D.GOLD_LIGHT)
    if len(lines) == 1:
        D.draw_text(img, fonts, lines[0], (x + 3, y + h * 0.64, w - 6, h * 0.30), 13, D.WHITE,
                    shadow=(0, 0, 0))
    elif lines:
        D.draw_text(img, fonts, lines[0], (x + 3, y + h * 0.55, w - 6, h * 0.20), 11, D.WHITE,
                    shadow=(0, 0, 0))
        D.draw_text(img, fonts, lines[1], (x + 3, y + h * 0.75, w - 6, h * 0.20), 11, D.WHITE,
                    shadow=(0, 0, 0))


def patch(img, box, colour):
    x, y, w, h = _clip_box(box)
    ImageDraw.Draw(img).rectangle((x, y, x + w - 1, y + h - 1), fill=colour)
