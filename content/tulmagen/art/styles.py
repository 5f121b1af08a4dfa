"""Screen styles: how a screen's scenes and pictures are painted.

`Style` is the generic painter that every form gets: it paints each inferred
widget in the common look and gives every picture of the form a painting by
its role. A screen with artwork of its own (the main menu, the section menus,
the volume shelf...) has a subclass registered for its form class, which names
what lies under some hotspots (`overrides`), adds decoration, and paints its
special pictures (`picture`)."""

from PIL import Image

from .. import catalog
from . import draw as D
from . import widgets as W
from .scene import Widget

STYLES = {}


def style_for(form_class):
    """Registers a style class for one or more form classes."""
    def register(cls):
        for name in ([form_class] if isinstance(form_class, str) else form_class):
            STYLES[name] = cls
        return cls
    return register


# Which section each content screen belongs to (its colours).
SCREEN_SECTION = {
    "Tfrm02": 3, "Tfrm03": 3, "Tfrm04": 3, "Tfrm05": 3,
    "Tfrm12": 6, "Tfrm13": 6, "Tfrm14": 6,
    "Tfrm7": 5, "Tfrm33": 4, "Tfrm34": 4,
    "Tfrm43": 1, "Tfrm42": 1, "Tfrm48": 1, "Tfrm45": 1, "Tfrm46": 1, "Tfrm47": 1, "Tfrm49": 1,
    "Tfrm410": 1, "Tfrm62": 7, "Tfrm63": 7, "Tfrm64": 7, "Tfrm65": 7,
    "Tfrm82": 9, "Tfrm83": 9,
}


def theme_of(form_class):
    menu_section = catalog.SECTION_OF_MENU.get(form_class)
    section = menu_section or SCREEN_SECTION.get(form_class)
    if section:
        return catalog.SECTIONS[section][3]
    return D.LAPIS


class Style:
    overrides = {}  # control name -> widget description ({} = paint nothing)
    picture_sizes = {}  # picture or control name -> (w, h) when not the control's size

    def __init__(self, form, fonts):
        self.form = form
        self.fonts = fonts
        self.theme = theme_of(form.name)

    # ----- scene hooks
    def override(self, control):
        o = self.overrides.get(control.name)
        return dict(o) if o is not None else None

    def adjust(self, scene):
        """Last changes to the inferred widgets."""

    def field(self, scene):
        """The scene's ground before any widget is painted."""
        x, y, w, h = scene.rect
        if scene.full:
            return W.screen_field(w, h, self.theme, seed=len(self.form.name))
        if w <= 30 and h > w * 3:
            img = Image.new("RGB", (w, h), D.darken(self.theme, 0.6))
            W.groove(img, (0, 0, w, h), theme=self.theme)
            return img
        img = D.vertical_gradient(w, h, D.darken(self.theme, 0.35), D.darken(self.theme, 0.65))
        if w >= 40 and h >= 20:
            W.border(img, (0, 0, w, h), inset=1)
        return img

    def finish(self, img, scene):
        """Decoration painted over the widgets: the heading of a screen that
        has no heading label, in the widest free stretch of its top band."""
        heading = catalog.PAINTED_HEADINGS.get(self.form.name)
        if heading and scene.full:
            top, bottom = 12, 60
            # The widgets and the buttons that show a picture of their own
            # (a search button) hold their stretch of the band.
            rects = [w.rect for w in scene.widgets]
            rects += [c.abs_rect for c in self.form.controls
                      if c.kind == "image" and c.picture and c.get("OnClick") and c.flag("visible", True)
                      and c.abs_rect[2] <= 100]
            taken = sorted((r[0], r[0] + r[2]) for r in rects if r[1] < bottom and r[1] + r[3] > top)
            best, x = (0, 0), 16
            for a, b in taken + [(624, 624)]:
                if a - x > best[1] - best[0]:
                    best = (x, a)
                x = max(x, b + 8)
            width = min(320, best[1] - best[0] - 12)
            if width >= 120:
                left = best[0] + (best[1] - best[0] - width) // 2
                W.cartouche(img, (left, top + 2, width, 44), heading, self.fonts, self.theme, px=24)

    def paint_widget(self, img, w, box, state, scene):
        p = w.params
        k = w.kind
        if k == "button":
            W.medallion(img, box, p.get("icon", "back"), state, p.get("theme", self.theme),
                        caption=p.get("caption"), fonts=self.fonts)
        elif k in ("plate", "spot"):
            W.plate(img, box, p.get("caption"), state, p.get("theme", self.theme), self.fonts,
                    icon=p.get("icon"), px=p.get("px"), light=p.get("light", False))
        elif k == "cartouche":
            W.cartouche(img, box, p.get("text"), self.fonts, self.theme, px=p.get("px"), state=state)
        elif k == "arrow":
            W.arrow(img, box, p.get("direction", "down"), state, self.theme)
        elif k == "zone":
            W.groove(img, box, p.get("direction"), self.theme)
        elif k == "groove":
            W.groove(img, box, None, self.theme)
        elif k == "panel":
            W.panel(img, box, p.get("tone", "light"), self.theme, pad=p.get("pad", 4))
        elif k == "frame":
            W.frame_around(img, box, p.get("tone", "light"), pad=p.get("pad", W.FRAME_PAD))
        elif k == "patch":
            W.patch(img, box, p["colour"])
        elif k == "tile":
            W.icon_tile(img, box, p["icon"], p.get("caption"), p.get("theme", self.theme), self.fonts, state)
        elif k == "custom":
            p["paint"](img, box, state)
        else:
            raise ValueError(f"unknown widget kind {k}")

    # ----- pictures
    def picture(self, name, controls, ctx):
        """A screen-specific painting of a picture, or None for the generic one."""
        return None

    def size_of(self, name, control):
        if name in self.picture_sizes:
            return self.picture_sizes[name]
        if control.name in self.picture_sizes:
            return self.picture_sizes[control.name]
        return (control.int("width"), control.int("height"))

    def sheet(self, name, control, ctx):
        """A hidden sheet of equal cells for a strip animation, generically:
        25 cells whose cells 1..24 join into a seamless ring."""
        w, h = self.size_of(name, control)
        cells = 25
        cw = max(1, w // cells)
        period = cw * (cells - 1)
        strip = strip_pattern(period, h, self.theme)
        return place_ring(strip, w, h, cw)

    def standalone(self, name, control, ctx):
        """A picture of its own (not a background, highlight or sheet)."""
        w, h = self.size_of(name, control)
        img = Image.new("RGB", (max(w, 1), max(h, 1)), D.darken(self.theme, 0.5))
        if w <= 26 and h >= 3 * w:
            W.groove(img, (0, 0, w, h), theme=self.theme)
            a = min(30, h // 4)
            W.arrow(img, (0, 0, w, a), "up", theme=self.theme)
            W.arrow(img, (0, h - a, w, a), "down", theme=self.theme)
        elif w <= 12 and h <= 16:
            img = Image.new("RGB", (w, h), D.darken(self.theme, 0.6))
            W.thumb(img, (0, 0, w, h))
        elif w <= 22 and h <= 22:
            W.arrow(img, (0, 0, w, h), ctx.small_arrow_direction(control), theme=self.theme)
        elif 60 <= w <= 66 and 60 <= h <= 66:
            img = search_button(self.fonts, False)
        else:
            img = D.vertical_gradient(w, h, D.darken(self.theme, 0.3), D.darken(self.theme, 0.7))
            if w > 24 and h > 24:
                D.tile_over(img, D.star_tile(32, D.GOLD, width=0.8), 0.2)
                W.border(img, (0, 0, w, h), inset=1)
        if control.flag("transparent"):
            img = keyed(img)
        return img


def keyed(img, key=D.FUCHSIA):
    """Marks the bottom-left pixel with the key colour (a transparent image
    takes its bottom-left pixel's colour as transparent)."""
    img = img.copy()
    img.putpixel((0, img.height - 1), key)
    return img


def strip_pattern(period, h, theme):
    """A horizontally periodic band (period pixels) of the star lattice."""
    tile = 0
    for t in (52, 48, 64, 39, 32, 26, 24, 16, 13, 8):
        if period % t == 0:
            tile = t
            break
    img = D.vertical_gradient(period, h, D.lighten(theme, 0.1), D.darken(theme, 0.5))
    if tile:
        D.tile_over(img, D.star_tile(tile, D.GOLD, width=1.0), 0.35)
    return img


def place_ring(strip, w, h, cw):
    """A sheet of w x h whose pixels from cw on repeat strip (cell 1 starts
    with strip's first column), so cells 1..N-1 form a seamless ring."""
    period = strip.width
    sheet = Image.new("RGB", (w, h))
    x = cw
    while x < w:
        sheet.paste(strip, (x, 0))
        x += period
    # Cell 0, never shown, continues the ring backwards.
    sheet.paste(strip.crop((period - cw, 0, period, h)), (0, 0))
    return sheet


def search_button(fonts, lit):
    """The search button of the list screens (also "data1\\veramb1.bmp" and
    "data1\\veramb2.bmp"): 64 by 64."""
    img = D.vertical_gradient(64, 64, D.darken(D.LAPIS, 0.5), D.darken(D.LAPIS, 0.7))
    W.icon_tile(img, (0, 0, 64, 64), "magnifier", "بحث", D.TEAL, fonts, W.LIT if lit else W.NORMAL)
    return img


def back_button(fonts, lit, theme=D.LAPIS):
    """The section menus' back button (also "data1\\veram001.bmp" lit and
    "data1\\veram002.bmp" normal): 64 by 64."""
    img = D.vertical_gradient(64, 64, D.darken(theme, 0.5), D.darken(theme, 0.7))
    W.icon_tile(img, (0, 0, 64, 64), "back", "رجوع", D.MAROON, fonts, W.LIT if lit else W.NORMAL)
    return img


def widget(kind, rect=None, **params):
    d = dict(kind=kind, **params)
    if rect is not None:
        d["rect"] = rect
    return d


__all__ = ["Style", "style_for", "STYLES", "Widget", "widget", "keyed", "strip_pattern", "place_ring",
           "search_button", "back_button", "theme_of"]
