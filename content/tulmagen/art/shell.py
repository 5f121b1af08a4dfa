"""Artwork of the shell's screens (main menu, section menus, volume shelf,
introduction, about screen, credits card) and of the launcher."""

import math
import random

from PIL import Image, ImageDraw

from .. import catalog
from . import draw as D
from . import widgets as W
from .pictos import picto
from .styles import Style, back_button, keyed, place_ring, style_for, widget

# The main menu's nine run-time section hotspots: tile k -> (left, top).
TILES = {1: (64, 88), 2: (64, 222), 3: (64, 357), 4: (267, 88), 5: (267, 222), 6: (267, 357),
         7: (477, 88), 8: (477, 222), 9: (477, 357)}
TILE_W, TILE_H = 131, 100
SHEET_CELL = 13


def tile_frame(img, x, y, w, h, theme):
    L = D.Layer(w + 16, h + 16)
    L.rrect((1, 1, w + 14, h + 14), 7, fill=D.darken(theme, 0.7), outline=D.GOLD, width=1.8)
    # The inner line hugs the tile on every side (the program draws the
    # strip over all but the tile's last column, left in the menu's colour).
    L.rrect((7.5, 7.5, w + 8.5, h + 8.5), 3, outline=D.GOLD_DARK, width=1.0)
    for cx, cy in ((4, 4), (w + 11, 4), (4, h + 11), (w + 11, h + 11)):
        pts = []
        for k in range(16):
            a = math.radians(22.5 * k)
            r = 6 if k % 2 == 0 else 3
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        L.poly(pts, fill=D.GOLD_LIGHT)
    L.onto(img, x - 8, y - 8)


@style_for("Tfkova1")
class MainMenu(Style):
    overrides = {
        "Label1": {},
        "Label4": widget("button", icon="exit", caption="خروج"),
        "Label2": widget("cartouche", text=catalog.PRODUCT, px=30),
        "Label3": widget("button", icon="info", caption="حول"),
    }
    picture_sizes = {"Image5.bmp": (64, 64), "Image5": (64, 64)}

    def __init__(self, form, fonts):
        super().__init__(form, fonts)
        self.theme = D.LAPIS

    def field(self, scene):
        img = W.screen_field(640, 480, D.darken(D.LAPIS, 0.1), seed=11)
        # A quiet socket for the music icons.
        L = D.Layer(40, 40)
        L.ellipse((1, 1, 38, 38), fill=D.darken(D.LAPIS, 0.7), outline=D.GOLD_DARK, width=1.2)
        L.onto(img, 108, 4)
        for k, (x, y) in TILES.items():
            theme = catalog.SECTIONS[k][3]
            tile_frame(img, x, y, TILE_W, TILE_H, theme)
            # Captions in the gaps below the tiles. Below the bottom row there
            # is no such gap: its captions lie on tabs that hang from the
            # tiles' frames, between their corner rosettes, over the screen's
            # border lines down to its edge, with room for the letters inside.
            last_row = y + TILE_H + 26 > 470
            if last_row:
                top = y + TILE_H + 2
                tab_w, tab_h = TILE_W - 16, 480 - top
                P = D.Layer(tab_w, tab_h + 8)
                P.rrect((0.5, 0.5, tab_w - 1.5, tab_h + 6), 5, fill=D.darken(D.LAPIS, 0.55),
                        outline=D.GOLD_DARK, width=1.0)
                P.onto(img, x + 8, top)
                caption_box = (x + 12, top + 1, tab_w - 8, tab_h - 2)
            else:
                caption_box = (x - 20, y + TILE_H + 4, TILE_W + 40, 24)
            D.draw_text(img, self.fonts, catalog.SECTIONS[k][1], caption_box, 14 if last_row else 18,
                        D.GOLD_LIGHT, shadow=(0, 0, 0))
        # Ornaments in the gutters between the tile columns.
        for gx in (64 + TILE_W + 36, 267 + TILE_W + 40):
            for gy in (138, 272, 407):
                L = D.Layer(24, 24)
                L.poly([(12 + 10 * math.cos(math.radians(22.5 * k)) * (1 if k % 2 == 0 else 0.5),
                         12 + 10 * math.sin(math.radians(22.5 * k)) * (1 if k % 2 == 0 else 0.5))
                        for k in range(16)], fill=D.GOLD_DARK)
                L.onto(img, gx - 12, gy - 12)
        return img

    def picture(self, name, controls, ctx):
        c = controls[0]
        if c.name in ("m11", "m22", "m33", "m44", "m55", "m66", "m77", "m88", "m99"):
            return tile_sheet(int(c.name[1]), self.fonts)
        if c.name in ("ms1", "ms2"):
            return music_icon(c.name == "ms1")
        return None


def tile_sheet(k, fonts):
    """The strip sheet of main-menu tile k: 333 by 100, 25 cells of 13; cells
    1..24 make a seamless ring of 312 pixels: four units of the section's
    emblem over its name, 78 pixels apart."""
    _menu, name, emblem, theme = catalog.SECTIONS[k]
    period, h = SHEET_CELL * 24, TILE_H
    unit = 78
    strip = D.vertical_gradient(period, h, D.lighten(theme, 0.12), D.darken(theme, 0.55))
    D.tile_over(strip, D.star_tile(26, D.GOLD, width=0.8), 0.14)
    L = D.Layer(period, h)
    for x in range(0, period, SHEET_CELL):
        cx = x + SHEET_CELL / 2
        L.poly([(cx, 1.5), (cx + 3, 4.5), (cx, 7.5), (cx - 3, 4.5)], fill=D.GOLD)
        L.poly([(cx, h - 7.5), (cx + 3, h - 4.5), (cx, h - 1.5), (cx - 3, h - 4.5)], fill=D.GOLD)
    L.line([(0, 9.5), (period, 9.5)], D.GOLD_DARK, 1)
    L.line([(0, h - 9.5), (period, h - 9.5)], D.GOLD_DARK, 1)
    words = name.split()
    lines = [name] if len(words) == 1 else [words[0], " ".join(words[1:])]
    for u in range(period // unit):
        x0 = u * unit
        cx = x0 + unit / 2
        d = 34
        L.ellipse((cx - d / 2, 13, cx + d / 2, 13 + d), fill=D.darken(theme, 0.45), outline=D.GOLD, width=1.4)
        picto(L, emblem, cx - d * 0.3, 13 + d * 0.2, d * 0.6, D.CREAM, D.GOLD_LIGHT)
        # A small star marks the seam between two units.
        sx = x0
        L.poly([(sx + 4 * math.cos(math.radians(45 * j)) * (1 if j % 2 == 0 else 0.45),
                 30 + 4 * math.sin(math.radians(45 * j)) * (1 if j % 2 == 0 else 0.45)) for j in range(8)],
               fill=D.GOLD_LIGHT)
    strip_layer = L.result()
    D.paste(strip, strip_layer, 0, 0)
    for u in range(period // unit):
        x0 = u * unit
        if len(lines) == 1:
            D.draw_text(strip, fonts, lines[0], (x0 + 3, 54, unit - 6, 30), 18, D.WHITE, shadow=(0, 0, 0))
        else:
            D.draw_text(strip, fonts, lines[0], (x0 + 3, 49, unit - 6, 20), 15, D.WHITE, shadow=(0, 0, 0))
            D.draw_text(strip, fonts, lines[1], (x0 + 3, 69, unit - 6, 20), 15, D.GOLD_LIGHT, shadow=(0, 0, 0))
    return place_ring(strip, 333, h, SHEET_CELL)


def music_icon(on):
    """The music icons, 32 by 32, transparent (fuchsia surround)."""
    img = Image.new("RGB", (32, 32), D.FUCHSIA)
    L = D.Layer(32, 32)
    L.ellipse((1, 1, 30, 30), fill=D.darken(D.LAPIS, 0.4), outline=D.GOLD, width=1.5)
    picto(L, "music", 7, 7, 18, D.CREAM if on else D.darken(D.CREAM, 0.45), D.GOLD_LIGHT if on else D.GOLD_DARK)
    if not on:
        L.line([(7, 25), (25, 7)], (200, 60, 50), 2.4)
    # Composite hard-edged over the key colour, so no pink fringe shows.
    layer = L.result()
    alpha = layer.split()[3].point(lambda a: 255 if a > 110 else 0)
    img.paste(layer.convert("RGB"), (0, 0), alpha)
    return img


# ---------------------------------------------------------------- section menus

SECTION_MENUS = [v[0] for v in catalog.SECTIONS.values()]


@style_for(SECTION_MENUS)
class SectionMenu(Style):
    picture_sizes = {"m1.bmp": (1600, 480), "m1": (1600, 480)}

    def __init__(self, form, fonts):
        super().__init__(form, fonts)
        self.section = catalog.SECTION_OF_MENU[form.name]

    def picture(self, name, controls, ctx):
        c = controls[0]
        _x, _y, w, h = c.abs_rect
        if c.name == "m1":
            return panorama(self.section)
        if c.name == "Image5":
            return back_button(self.fonts, False)
        if w <= 70 and h >= 250:
            return title_strip(self.section, w, h, self.fonts)
        icon = catalog.ICONS.get((self.form.name, c.name))
        if icon is not None:
            caption, pic = icon
            img = D.vertical_gradient(w, h, D.darken(self.theme, 0.6), D.darken(self.theme, 0.8))
            W.icon_tile(img, (0, 0, w, h), pic, caption, self.theme, self.fonts)
            return img
        return None


def panorama(section, w=1600, h=480, cell=64):
    """A section menu's sheet: cells 1..24 are a seamless 1536-pixel night
    panorama (sky, star lattice, crescent, a skyline of domes and minarets,
    a gold frieze), calm behind the icons."""
    _menu, _name, _emblem, theme = catalog.SECTIONS[section]
    period = cell * 24
    sky_top = D.darken(theme, 0.82)
    sky_bottom = D.darken(theme, 0.42)
    img = D.vertical_gradient(period, h, sky_top, sky_bottom)
    D.tile_over(img, D.star_tile(96, D.GOLD, width=1.0), 0.07)
    rng = random.Random(section * 97)
    d = ImageDraw.Draw(img)
    for _ in range(160):
        x, y = rng.randrange(period), rng.randrange(0, 300)
        b = rng.randrange(120, 230)
        d.point((x, y), fill=(b, b, min(255, b + 20)))
        if rng.random() < 0.15:
            d.point(((x + 1) % period, y), fill=(b, b, b))
    # The crescent, once in the ring; in the first frame a menu shows (cells
    # 15 to 24 of the ring) its glow stands clear of the title strip on the
    # left.
    mx, my, mr = 180 + section * 140, 80, 26
    if -mr - 42 < mx - cell * 15 < 64 + mr + 42:
        mx += 120
    D.glow(img, (mx - mr, my - mr, mx + mr, my + mr), (250, 236, 180), radius=14, strength=0.25)
    moon = D.Layer(2 * mr + 4, 2 * mr + 4)
    moon.ellipse((2, 2, 2 * mr + 2, 2 * mr + 2), fill=(246, 232, 176))
    moon.ellipse((2 + mr * 0.55, 2 - mr * 0.15, 2 * mr + 2 + mr * 0.55, 2 * mr + 2 - mr * 0.15), fill=(0, 0, 0, 0))
    moon.onto(img, mx - mr - 2, my - mr - 2)
    # The skyline: a repeating row of domes and minarets.
    far = D.Layer(period, h)
    near = D.Layer(period, h)
    far_col = D.darken(theme, 0.62)
    near_col = D.darken(theme, 0.78)
    x = 0
    while x < period:
        bw = rng.randrange(60, 130)
        _building(far, x, 380 - rng.randrange(0, 40), bw, far_col, rng)
        x += bw + rng.randrange(10, 40)
    x = 20
    while x < period:
        bw = rng.randrange(80, 170)
        _building(near, x, 418 - rng.randrange(0, 24), bw, near_col, rng)
        x += bw + rng.randrange(30, 90)
    for L in (far, near):
        layer = L.result()
        # Wrap what runs past the ring's end to its start.
        img.paste(layer, (0, 0), layer)
        img.paste(layer, (-period, 0), layer)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 440, period, h), fill=near_col)
    band = D.Layer(period, 40)
    for x in range(0, period, 24):
        band.poly([(x + 12, 446 - 440), (x + 22, 456 - 440), (x + 12, 466 - 440), (x + 2, 456 - 440)],
                  outline=D.GOLD_DARK, width=1.2)
        band.ellipse((x + 10, 454 - 440, x + 14, 458 - 440), fill=D.GOLD)
    band.line([(0, 443 - 440), (period, 443 - 440)], D.GOLD, 1.2)
    band.line([(0, 470 - 440), (period, 470 - 440)], D.GOLD, 1.2)
    band.onto(img, 0, 440)
    img = D.noise(img, 2, seed=section)
    return place_ring(img, w, h, cell)


def _building(L, x, top, w, col, rng):
    base = 470
    L.d.rectangle((x * D.SS, top * D.SS, (x + w) * D.SS, base * D.SS), fill=col + (255,))
    kind = rng.random()
    cx = x + w / 2
    if kind < 0.6:
        dw = w * rng.uniform(0.5, 0.8)
        L.chord((cx - dw / 2, top - dw * 0.75, cx + dw / 2, top + dw * 0.75), 180, 360, col)
        L.line([(cx, top - dw * 0.38), (cx, top - dw * 0.38 - 14)], col, 2)
        L.ellipse((cx - 3, top - dw * 0.38 - 18, cx + 3, top - dw * 0.38 - 12), fill=col)
    if kind > 0.35:
        mx = x + (w - 8 if rng.random() < 0.5 else 2)
        mh = rng.randrange(70, 130)
        L.d.rectangle((mx * D.SS, (top - mh) * D.SS, (mx + 7) * D.SS, top * D.SS), fill=col + (255,))
        L.poly([(mx - 1, top - mh), (mx + 3.5, top - mh - 16), (mx + 8, top - mh)], fill=col)
        L.d.rectangle(((mx - 3) * D.SS, (top - mh * 0.7) * D.SS, (mx + 10) * D.SS, (top - mh * 0.7 + 3) * D.SS),
                      fill=col + (255,))
    for k in range(int(w // 22)):
        wx = x + 8 + k * 22
        L.rrect((wx, top + 16, wx + 7, top + 32), 3, fill=D.darken(col, 0.4))


def title_strip(section, w, h, fonts):
    """The tall strip at a section menu's left edge: the section's emblem, its
    name (read from the top down) and the way to the introduction page."""
    _menu, name, emblem, theme = catalog.SECTIONS[section]
    img = D.vertical_gradient(w, h, D.darken(theme, 0.35), D.darken(theme, 0.75))
    D.tile_over(img, D.star_tile(32, D.GOLD, width=0.8), 0.12)
    L = D.Layer(w, h)
    L.rrect((1, 1, w - 2, h - 2), 6, outline=D.GOLD, width=1.6)
    L.rrect((4.5, 4.5, w - 5.5, h - 5.5), 4, outline=D.GOLD_DARK, width=0.8)
    d = min(w - 14, 46)
    L.ellipse((w / 2 - d / 2, 10, w / 2 + d / 2, 10 + d), fill=D.darken(theme, 0.5), outline=D.GOLD, width=1.6)
    picto(L, emblem, w / 2 - d * 0.31, 10 + d * 0.19, d * 0.62, D.CREAM, D.GOLD_LIGHT)
    L.line([(12, h - 50), (w - 12, h - 50)], D.GOLD_DARK, 1)
    picto(L, "info", w / 2 - 9, h - 44, 18, D.CREAM, D.GOLD_LIGHT)
    L.onto(img, 0, 0)
    D.draw_text_rotated(img, fonts, name, (4, 64, w - 8, h - 124), 30, D.GOLD_LIGHT, shadow=(0, 0, 0))
    D.draw_text(img, fonts, "المقدمة", (3, h - 24, w - 6, 18), 12, D.WHITE)
    return img


# ---------------------------------------------------------------- volume shelf

def volume_heading(volume):
    return " - ".join(catalog.TITLES[n] for n in catalog.VOLUME_PARTS[volume])


SPINE_COLOURS = [(110, 28, 34), (30, 70, 60), (36, 52, 100), (92, 56, 30), (70, 30, 70), (20, 80, 90)]


def paint_spine(img, box, state, volume, fonts, index):
    x, y, w, h = (int(v) for v in box)
    base = SPINE_COLOURS[index % len(SPINE_COLOURS)]
    if state == W.LIT:
        base = D.lighten(base, 0.28)
    face = Image.new("RGB", (w, h))
    arr_l = D.vertical_gradient(h, w, D.darken(base, 0.35), D.darken(base, 0.35)).rotate(90, expand=True)
    face.paste(arr_l.resize((w, h)))
    # Rounded spine: light in the middle, dark at the edges.
    shade = D.radial_gradient(w, h, D.lighten(base, 0.15), D.darken(base, 0.45), cx=w * 0.45, cy=h * 0.5,
                              radius=w * 0.75)
    face = Image.blend(face, shade, 0.85)
    img.paste(face, (x, y))
    L = D.Layer(w, h)
    gold = D.GOLD_LIGHT if state == W.LIT else D.GOLD
    for yy in (10, 16, h - 18, h - 12):
        L.line([(1, yy), (w - 1, yy)], gold, 1.6)
    L.rrect((3, 26, w - 4, 60), 3, outline=gold, width=1.0)
    s = min(w - 10, 20)
    picto(L, "star", w / 2 - s / 2, 33, s, gold, D.darken(base, 0.2))
    if state == W.LIT:
        L.rrect((0.5, 0.5, w - 1.5, h - 1.5), 2, outline=D.GOLD_LIGHT, width=1.4)
    L.onto(img, x, y)
    parts = [catalog.TITLES[n] for n in catalog.VOLUME_PARTS[volume]]
    D.draw_text_rotated(img, fonts, parts[0], (x + 2, y + 66, w - 4, h - 140), min(20, w - 8),
                        D.WHITE if state == W.LIT else D.CREAM, shadow=(0, 0, 0))
    D.draw_text_rotated(img, fonts, " ".join(parts[1:]), (x + 2, y + h - 72, w - 4, 50), min(14, w - 10), gold)


@style_for("Tfrm49")
class Shelf(Style):

    def adjust(self, scene):
        spots = sorted((w for w in scene.widgets if w.kind == "spot"), key=lambda w: w.rect[0])
        for i, w in enumerate(spots):
            volume = self.form.by_name[w.controls[0]].int("tag")
            w.params["paint"] = (lambda img, box, state, v=volume, i=i:
                                 paint_spine(img, box, state, v, self.fonts, i))

    def paint_widget(self, img, w, box, state, scene):
        if w.kind == "spot" and "paint" in w.params:
            w.params["paint"](img, box, state)
            return
        super().paint_widget(img, w, box, state, scene)

    def field(self, scene):
        img = W.screen_field(640, 480, D.darken((92, 60, 36), 0.2), seed=49)
        spots = [w.rect for w in scene.widgets if w.kind == "spot"] or [(102, 100, 444, 266)]
        x0 = min(r[0] for r in spots) - 14
        y0 = min(r[1] for r in spots) - 18
        x1 = max(r[0] + r[2] for r in spots) + 14
        y1 = max(r[1] + r[3] for r in spots) + 6
        wood = D.noise(D.vertical_gradient(x1 - x0, y1 - y0, (70, 44, 24), (46, 28, 14)), 5, seed=5)
        img.paste(wood, (x0, y0))
        d = ImageDraw.Draw(img)
        d.rectangle((x0 - 8, y1, x1 + 8, y1 + 16), fill=(112, 74, 40))
        d.line((x0 - 8, y1, x1 + 8, y1), fill=(160, 112, 62), width=2)
        d.rectangle((x0 - 8, y0 - 12, x1 + 8, y0), fill=(112, 74, 40))
        d.rectangle((x0 - 8, y0 - 12, x0 + 2, y1 + 16), fill=(96, 62, 32))
        d.rectangle((x1 - 2, y0 - 12, x1 + 8, y1 + 16), fill=(96, 62, 32))
        W.cartouche(img, (220, 22, 200, 44), "المكتبة", self.fonts, D.darken((92, 60, 36), 0.1), px=26)
        D.draw_text(img, self.fonts, "اختر مجلدا لتقرأه", (150, 400, 400, 30), 20, D.GOLD_LIGHT, shadow=(0, 0, 0))
        return img


# ---------------------------------------------------------------- intro, about, card

@style_for("Tfirstflc")
class Intro(Style):
    def field(self, scene):
        img = W.screen_field(640, 480, D.darken(D.LAPIS, 0.15), seed=7)
        frame = (161, 120, 320, 240)
        for c in self.form.controls:
            if c.name == "p1":
                frame = c.abs_rect
        x, y, w, h = frame
        W.cartouche(img, (x - 10, y - 84, w + 20, 58), catalog.PRODUCT, self.fonts, D.LAPIS, px=30)
        L = D.Layer(w + 48, h + 48)
        L.rrect((1, 1, w + 46, h + 46), 10, fill=D.darken(D.LAPIS, 0.6), outline=D.GOLD, width=2)
        L.rrect((9, 9, w + 38, h + 38), 6, outline=D.GOLD_DARK, width=1)
        for cx, cy in ((12, 12), (w + 36, 12), (12, h + 36), (w + 36, h + 36)):
            pts = [(cx + (9 if k % 2 == 0 else 4) * math.cos(math.radians(22.5 * k)),
                    cy + (9 if k % 2 == 0 else 4) * math.sin(math.radians(22.5 * k))) for k in range(16)]
            L.poly(pts, fill=D.GOLD_LIGHT)
        L.onto(img, x - 24, y - 24)
        D.draw_text(img, self.fonts, "بسم الله الرحمن الرحيم", (x, y + h + 34, w, 30), 22, D.GOLD_LIGHT,
                    shadow=(0, 0, 0))
        D.draw_text(img, self.fonts, "انقر للمتابعة", (x, y + h + 66, w, 22), 15, D.PARCHMENT2)
        return img


@style_for("Tfrm24")
class IntroductionPage(Style):
    def field(self, scene):
        img = W.screen_field(640, 480, D.darken(D.LAPIS, 0.15), seed=24)
        W.panel(img, (104, 34, 506, 410), "light", pad=0)
        lines = catalog.INTRODUCTION
        W.cartouche(img, (200, 48, 314, 50), lines[0], self.fonts, D.LAPIS, px=26)
        metrics = self.fonts.metrics(True)
        y = 116
        for para in lines[1:]:
            for line in metrics.wrap(para, 19, 430):
                D.draw_text(img, self.fonts, line, (130, y, 456, 26), 19, D.INK, align="right")
                y += 28
            y += 10
        L = D.Layer(40, 40)
        picto(L, "star", 4, 4, 32, D.GOLD, D.GOLD_DARK)
        L.onto(img, 338, y + 4)
        return img


@style_for("Tfabout")
class About(Style):
    def field(self, scene):
        img = W.screen_field(640, 480, D.darken(D.LAPIS, 0.1), seed=31)
        D.draw_text(img, self.fonts, catalog.PRODUCT, (140, 168, 360, 44), 32, D.GOLD_LIGHT, shadow=(0, 0, 0))
        D.draw_text(img, self.fonts, "الإصدار الأول", (200, 212, 240, 26), 19, D.CREAM)
        D.draw_text(img, self.fonts, catalog.MAKER, (180, 238, 280, 26), 17, D.PARCHMENT2)
        D.draw_text(img, self.fonts, "فريق العمل", (200, 392, 240, 26), 18, D.GOLD_LIGHT, shadow=(0, 0, 0))
        for cx in (110, 530):
            L = D.Layer(60, 60)
            picto(L, "star", 6, 6, 48, D.GOLD, D.darken(D.LAPIS, 0.3))
            L.onto(img, cx - 30, 300)
        return img

    def sheet(self, name, control, ctx):
        """The ticker of the about screen: 2997 by 100, 230 cells of 13; cells
        1..229 make a seamless ring of phrases, gold on black."""
        cells, cw = 230, 13
        period = cw * (cells - 1)
        strip = Image.new("RGB", (period, 100), (0, 0, 0))
        L = D.Layer(period, 100)
        L.line([(0, 8), (period, 8)], D.GOLD_DARK, 1)
        L.line([(0, 92), (period, 92)], D.GOLD_DARK, 1)
        L.onto(strip, 0, 0)
        phrases = catalog.TICKER
        metrics = self.fonts.metrics(True)
        from .. import encode
        widths = [metrics.width(encode.encode_line(p), 34) + 60 for p in phrases]
        scale = period / sum(widths)
        x = 0.0
        for p, wdt in zip(phrases, widths):
            slot = wdt * scale
            D.draw_text(strip, self.fonts, p, (int(x) + 10, 22, int(slot) - 40, 56), 34, D.GOLD_LIGHT)
            star = D.Layer(24, 24)
            picto(star, "star", 2, 2, 20, D.GOLD, (0, 0, 0))
            star.onto(strip, int(x + slot) - 24, 38)
            x += slot
        return place_ring(strip, control.int("width") or 2997, 100, cw)


def emblem_and_title(img, fonts, star_top, star_size, title_top, px):
    """The star emblem over the encyclopedia's name, centred (the credits card
    and the launcher)."""
    w = img.width
    L = D.Layer(w, img.height)
    picto(L, "star", w / 2 - star_size / 2, star_top, star_size, D.GOLD, D.darken(D.LAPIS, 0.4))
    L.onto(img, 0, 0)
    D.draw_text(img, fonts, catalog.PRODUCT, (14, title_top, w - 28, px + 12), px, D.GOLD_LIGHT, shadow=(0, 0, 0))


@style_for("Tfrm22")
class CreditsCard(Style):
    def picture(self, name, controls, ctx):
        c = controls[0]
        w, h = c.int("width"), c.int("height")
        img = W.screen_field(w, h, D.darken(D.LAPIS, 0.05), seed=22)
        emblem_and_title(img, self.fonts, 22, 68, 104, 28)
        D.draw_text(img, self.fonts, "الإصدار الأول", (20, 148, w - 40, 26), 18, D.CREAM)
        D.draw_text(img, self.fonts, catalog.MAKER, (20, 178, w - 40, 26), 18, D.PARCHMENT2)
        D.draw_text(img, self.fonts, "جميع الحقوق محفوظة", (20, 214, w - 40, 24), 15, D.PARCHMENT2)
        return img


@style_for("TForm1")
class Launcher(Style):
    overrides = {
        "Label1": widget("plate", caption=catalog.SETUP_BUTTONS["Label1"], icon="books"),
        "Label3": widget("plate", caption=catalog.SETUP_BUTTONS["Label3"], icon="next"),
        "Label2": widget("plate", caption=catalog.SETUP_BUTTONS["Label2"], icon="exit"),
    }

    def field(self, scene):
        _x, _y, w, h = scene.rect
        img = W.screen_field(w, h, D.darken(D.LAPIS, 0.1), seed=41)
        emblem_and_title(img, self.fonts, 12, 36, 50, 28)
        return img
