"""Resources stored with the program: the five cursors (number 2 the
pointing hand), the category icons BITMAP_n and the program icon."""

import os

from PIL import Image

from .. import catalog
from . import draw as D
from .pictos import picto

CURSOR_SIZE = 32


def _hard(layer, base, threshold=110):
    """Pastes a layer onto base with hard edges, so no blend with a key colour
    shows."""
    alpha = layer.split()[3].point(lambda a: 255 if a > threshold else 0)
    base.paste(layer.convert("RGB"), (0, 0), alpha)
    return base


def _cursor_canvas():
    return Image.new("RGB", (CURSOR_SIZE, CURSOR_SIZE), D.FUCHSIA), D.Layer(CURSOR_SIZE, CURSOR_SIZE)


def arrow_cursor():
    img, L = _cursor_canvas()
    pts = [(1, 1), (1, 22), (6, 17), (10, 26), (13, 25), (9, 16), (16, 16)]
    L.poly(pts, fill=(0, 0, 0))
    inner = [(2.6, 4.5), (2.6, 18.5), (6.4, 14.6), (10.6, 23.6), (11.4, 23.2), (7.4, 14.2), (12.8, 14.2)]
    L.poly(inner, fill=D.CREAM)
    return _hard(L.result(), img), (1, 1)


def hand_cursor():
    """The pointing hand: the index finger points up, its tip is the hot spot."""
    img, L = _cursor_canvas()
    black, fill = (0, 0, 0), D.CREAM
    # Outline first (drawn larger), then the fill.
    for grow, col in ((1.3, black), (0.0, fill)):
        g = grow
        L.rrect((10 - g, 1 - g, 15 + g, 18 + g), 2.5 + g, fill=col)        # index finger
        L.rrect((15 - g, 10 - g, 19.5 + g, 19 + g), 2.2 + g, fill=col)      # middle
        L.rrect((19 - g, 11 - g, 23.5 + g, 20 + g), 2.2 + g, fill=col)      # ring
        L.rrect((23 - g, 12.5 - g, 27 + g, 21 + g), 2.0 + g, fill=col)      # little finger
        L.rrect((9 - g, 15 - g, 27 + g, 29 + g), 5 + g, fill=col)           # palm
        L.poly([(10 + g * 0.3, 17), (4 - g, 13 - g), (2 - g, 15.5), (8, 24 + g), (11, 26)], fill=col)  # thumb
    for x in (15, 19, 23):
        L.line([(x, 15.5), (x, 18.5)], (120, 110, 90), 0.9)
    L.rrect((11, 25, 25, 28), 1, fill=D.GOLD)
    return _hard(L.result(), img), (12, 1)


def hourglass_cursor():
    img, L = _cursor_canvas()
    L.rrect((6, 2, 24, 5), 1, fill=(0, 0, 0))
    L.rrect((6, 26, 24, 29), 1, fill=(0, 0, 0))
    L.poly([(8, 5), (22, 5), (16, 15.5), (22, 26), (8, 26), (14, 15.5)], fill=(0, 0, 0))
    L.poly([(10, 6.5), (20, 6.5), (15, 14.5), (20, 24.5), (10, 24.5), (15, 16.5)], fill=D.CREAM)
    L.poly([(11, 24.5), (19, 24.5), (15, 19)], fill=D.GOLD)
    return _hard(L.result(), img), (15, 15)


def beam_cursor():
    img, L = _cursor_canvas()
    for g, col in ((1.2, (0, 0, 0)), (0, D.CREAM)):
        L.rrect((14.5 - g, 4 - g, 16.5 + g, 27 + g), 0.5, fill=col)
        L.rrect((10 - g, 3 - g, 21 + g, 5 + g), 0.5, fill=col)
        L.rrect((10 - g, 26 - g, 21 + g, 28 + g), 0.5, fill=col)
    return _hard(L.result(), img), (15, 15)


def cross_cursor():
    img, L = _cursor_canvas()
    for g, col in ((1.2, (0, 0, 0)), (0, D.CREAM)):
        L.rrect((14.5 - g, 2 - g, 16.5 + g, 29 + g), 0.5, fill=col)
        L.rrect((2 - g, 14.5 - g, 29 + g, 16.5 + g), 0.5, fill=col)
    L.ellipse((12, 12, 19, 19), outline=D.GOLD, width=1.2)
    return _hard(L.result(), img), (15, 15)


CURSORS = {1: arrow_cursor, 2: hand_cursor, 3: hourglass_cursor, 4: beam_cursor, 5: cross_cursor}

BITMAP_SIZE = 22
KIND_COLOURS = {"page": (36, 72, 120), "person": (110, 40, 40), "city": (40, 96, 70), "book": (96, 60, 30),
                "dome": (28, 96, 96), "picture": (92, 56, 110), "map": (60, 90, 40), "star": (120, 90, 24)}


def category_bitmap(name):
    """A topic-kind icon of the category browser, 22 by 22; pure red is its
    transparent colour, so the surround is red."""
    pic = catalog.BITMAP_PICTOS[name]
    img = Image.new("RGB", (BITMAP_SIZE, BITMAP_SIZE), (255, 0, 0))
    L = D.Layer(BITMAP_SIZE, BITMAP_SIZE)
    col = KIND_COLOURS.get(pic, D.LAPIS)
    L.rrect((0.5, 0.5, 21.5, 21.5), 4, fill=col, outline=D.GOLD, width=1.2)
    picto(L, pic, 4, 4, 14, D.CREAM, D.GOLD_LIGHT)
    return _hard(L.result(), img, threshold=100)


def _program_icon_layer(size):
    """The program icon's picture, drawn for a square of `size` pixels."""
    k = size / 32
    L = D.Layer(size, size)
    L.rrect((0.5 * k, 0.5 * k, 31.5 * k, 31.5 * k), 6 * k, fill=D.darken(D.LAPIS, 0.3), outline=D.GOLD,
            width=1.5 * k)
    picto(L, "star", 4 * k, 4 * k, 24 * k, D.GOLD, D.darken(D.LAPIS, 0.3))
    return L


def program_icon():
    img = Image.new("RGB", (32, 32), D.FUCHSIA)
    return _hard(_program_icon_layer(32).result(), img, threshold=100)


# The size of the icon the desktop's menu shows (it scales it down as it needs).
MENU_ICON_SIZE = 64


def menu_icon():
    """The program icon for the desktop's application menu: the same picture
    on a transparent surround, as a PNG."""
    return _program_icon_layer(MENU_ICON_SIZE).result()


def write_resources(res_dir):
    written = []
    cur = os.path.join(res_dir, "cursors")
    os.makedirs(cur, exist_ok=True)
    for n, make in CURSORS.items():
        img, (hx, hy) = make()
        path = os.path.join(cur, f"{n}.bmp")
        img.save(path, format="BMP")
        with open(os.path.join(cur, f"{n}.hotspot"), "w") as f:
            f.write(f"{hx} {hy}\n")
        written.append(path)
    bm = os.path.join(res_dir, "bitmaps")
    os.makedirs(bm, exist_ok=True)
    for name in sorted({b for _kind, b in catalog.TOPIC_KINDS.values()}):
        path = os.path.join(bm, f"{name}.bmp")
        category_bitmap(name).save(path, format="BMP")
        written.append(path)
    path = os.path.join(res_dir, "icon.bmp")
    program_icon().save(path, format="BMP")
    written.append(path)
    path = os.path.join(res_dir, "icon.png")
    menu_icon().save(path, format="PNG")
    written.append(path)
    return written
