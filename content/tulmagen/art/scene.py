"""What a screen's artwork must show, read from its stored form description.

A base picture (the full-size background, or a smaller picture that hotspots
lie on, such as a scroll track or a navigation bar) is painted as a scene: a
field and, under every hotspot or text area that lies on it, the widget that
the control stands for. Highlight and pressed pictures are then cut from the
same scene painted in the lit or pressed look, so that they are pixel-aligned
with the unlit art; a hidden lit copy of several picture-less hotspots is the
scene with all of them lit.

Which widget a control stands for is inferred from its kind, size and settings
(a narrow stack of hotspots is a scroll bar, a square hotspot a button, a row
of labels with yellow text a dark list panel), unless the screen's style names
it (see styles.py)."""

from . import draw as D
from . import widgets as W

_NAMED_COLOURS = {
    "black": (0, 0, 0), "maroon": (128, 0, 0), "green": (0, 128, 0), "olive": (128, 128, 0),
    "navy": (0, 0, 128), "purple": (128, 0, 128), "teal": (0, 128, 128), "gray": (128, 128, 128),
    "silver": (192, 192, 192), "red": (255, 0, 0), "lime": (0, 255, 0), "yellow": (255, 255, 0),
    "blue": (0, 0, 255), "fuchsia": (255, 0, 255), "aqua": (0, 255, 255), "white": (255, 255, 255),
    "cream": (255, 251, 240), "skyblue": (166, 202, 240), "moneygreen": (192, 220, 192),
    "highlight": (0, 120, 215), "window": (255, 255, 255), "windowtext": (0, 0, 0),
    "btnface": (212, 208, 200),
}


def parse_colour(value):
    """A colour of a form description as (r, g, b), or None."""
    if value is None or value is True:
        return None
    v = str(value).strip()
    if v.startswith("#") and len(v) == 7:
        return tuple(int(v[i:i + 2], 16) for i in (1, 3, 5))
    if v.startswith("$"):
        n = int(v[1:], 16)
        return (n & 255, (n >> 8) & 255, (n >> 16) & 255)
    key = v.lower()
    if key.startswith("cl"):
        key = key[2:]
    return _NAMED_COLOURS.get(key)


def luminance(c):
    return (0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) / 255


def intersect(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    x0, y0 = max(ax, bx), max(ay, by)
    x1, y1 = min(ax + aw, bx + bw), min(ay + ah, by + bh)
    return max(0, x1 - x0) * max(0, y1 - y0)


def intersection(a, b):
    x0, y0 = max(a[0], b[0]), max(a[1], b[1])
    x1, y1 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x0, y0, max(0, x1 - x0), max(0, y1 - y0))


def union(rects):
    x0 = min(r[0] for r in rects)
    y0 = min(r[1] for r in rects)
    x1 = max(r[0] + r[2] for r in rects)
    y1 = max(r[1] + r[3] for r in rects)
    return (x0, y0, x1 - x0, y1 - y0)


def contains_point(r, x, y):
    return r[0] <= x < r[0] + r[2] and r[1] <= y < r[1] + r[3]


def area(r):
    return max(0, r[2]) * max(0, r[3])


CLICK_EVENTS = ("OnClick", "OnDblClick", "OnMouseDown", "OnMouseUp", "OnMouseMove")


def clickable(c):
    return any(c.get(e) for e in CLICK_EVENTS)


def is_text_label(c):
    if c.kind != "label":
        return False
    caption = c.get("caption")
    if caption not in (None, True, ""):
        return True
    return any(c.get(k) is not None for k in ("font", "fontcolor", "fontheight", "fontsize"))


def is_hotspot_label(c):
    return c.kind == "label" and c.flag("transparent") and clickable(c) and not is_text_label(c)


def text_tone(c):
    """'dark' behind light text (yellow, white), 'light' behind dark text."""
    col = parse_colour(c.get("fontcolor"))
    if col is None:
        return "light"
    return "dark" if luminance(col) > 0.55 else "light"


class Widget:
    def __init__(self, kind, rect, controls=(), **params):
        self.kind = kind
        self.rect = tuple(int(v) for v in rect)
        self.controls = list(controls)
        self.params = params

    def __repr__(self):
        return f"<{self.kind} {self.rect} {self.controls} {self.params}>"


def is_sheet(form, c):
    """A picture larger than its screen is a strip sheet (screens are shown at
    640 by 480 whatever their stored size)."""
    x, y, w, h = c.abs_rect
    return w > max(form.width, 640) + 8 or h > max(form.height, 480) + 8


def background_of(form):
    """The full-size picture of a screen, or None (the section menus)."""
    best = None
    for c in form.controls:
        if c.kind == "image" and c.picture and not is_sheet(form, c) and c.parent is form.root:
            x, y, w, h = c.abs_rect
            if w * h >= 0.75 * form.width * form.height and (best is None or w * h > area(best.abs_rect)):
                best = c
    return best


def base_pictures(form):
    """Pictures that hotspots lie on: the background and every picture
    clearly larger than a hotspot or text area that it holds."""
    bg = background_of(form)
    bases = [bg] if bg is not None else []
    # Picture-less hotspot images are lit from a hidden copy of the artwork:
    # they lie on the background, and the picture around them is that copy.
    # A visible picture above the background that several of them lie on, and
    # that has a hidden twin of its size (its lit copy), is a panel of its own
    # (a letter panel); without a twin it is itself the lit copy.
    members = [c for c in form.controls if is_hotspot_label(c)]
    spots = [c for c in form.controls if c.kind == "image" and not c.picture and clickable(c)]
    bg_z = bg.z if bg is not None else -1
    for c in form.controls:
        if c is bg or c.kind != "image" or not c.picture or is_sheet(form, c):
            continue
        r = c.abs_rect

        def on_it(m):
            mr = m.abs_rect
            return intersect(r, mr) >= 0.8 * area(mr) and area(r) >= 2.5 * area(mr)
        if any(on_it(m) for m in members):
            bases.append(c)
        elif c.visible and c.z > bg_z and sum(1 for m in spots if on_it(m)) >= 2 and any(
                t is not c and t.kind == "image" and t.picture and (not t.visible or t.z < bg_z)
                and (t.int("width"), t.int("height")) == (c.int("width"), c.int("height"))
                for t in form.controls):
            bases.append(c)
    return bases


def cover_picture(form, rect, bases):
    """The picture without events of its own that lies over a hotspot of about
    its size (its raised highlight or its pressed look), or None."""
    for c in form.controls:
        if c.kind != "image" or not c.picture or clickable(c) or c in bases or is_sheet(form, c):
            continue
        r = c.abs_rect
        if (intersect(r, rect) >= 0.6 * min(area(r), area(rect))
                and 0.5 * area(rect) <= area(r) <= 2 * area(rect)):
            return c
    return None


def base_for(form, rect, bases):
    """The smallest base picture holding the centre of rect that is clearly
    larger than rect."""
    cx, cy = rect[0] + rect[2] / 2, rect[1] + rect[3] / 2
    best = None
    for b in bases:
        br = b.abs_rect if b is not None else (0, 0, form.width, form.height)
        if contains_point(br, cx, cy) and area(br) >= 2.5 * area(rect):
            if best is None or area(br) < area(best.abs_rect):
                best = b
    return best


# How far a panel's frame stands outside the rows and texts it holds.
TEXT_MARGIN = 7


class Scene:
    """The widgets painted on one base picture (absolute form coordinates)."""

    def __init__(self, form, base, style, fonts, bases):
        self.form = form
        self.base = base
        self.style = style
        self.fonts = fonts
        if base is None or base is background_of(form):
            # Full screens are drawn 640 by 480 whatever their stored client
            # size; the small forms (a card, the launcher) at their picture's.
            self.rect = (0, 0, 640, 480)
            if base is not None and base.int("width") < 600:
                self.rect = base.abs_rect
            self.full = True
        else:
            self.rect = base.abs_rect
            self.full = False
        self.widgets = []
        self._infer(bases)
        style.adjust(self)

    # ----- inference
    def _mine(self, c, bases):
        if c is self.base or c.kind in ("form", "timer", "media", "shape"):
            return False
        if c.parent is not self.form.root:
            # Panels are child windows: what lies in one belongs to a picture
            # in that same panel, never to the screen's background.
            if self.base is None or self.base.parent is not c.parent:
                return False
        owner = base_for(self.form, c.abs_rect, bases)
        if self.full:
            # A hotspot under a picture shown above the background (a
            # scroll track's drag area) is not seen on the background.
            bg_z = self.base.z if self.base is not None else -1
            if owner is None and any(
                    b is not self.base and b.visible and b.z > bg_z
                    and intersect(b.abs_rect, c.abs_rect) >= 0.8 * area(c.abs_rect) for b in bases):
                return False
            return owner is None or owner is self.base
        return owner is self.base

    def _infer(self, bases):
        narrow, texts = [], []
        for c in self.form.controls:
            if not self._mine(c, bases):
                continue
            override = self.style.override(c)
            if override is not None:
                if override:
                    kind = override.pop("kind")
                    rect = override.pop("rect", c.abs_rect)
                    self.widgets.append(Widget(kind, rect, [c.name], **override))
                continue
            r = c.abs_rect
            x, y, w, h = r
            if w <= 0 or h <= 0:
                continue
            if c.kind == "label":
                if not c.flag("visible", True):
                    # A hidden row of a list is shown once the list is filled:
                    # its panel is there from the start.
                    if is_text_label(c) and clickable(c):
                        texts.append(c)
                    continue
                if is_hotspot_label(c):
                    if w <= 26 and h >= 14:
                        narrow.append(c)
                    elif 28 <= w <= 100 and 28 <= h <= 100 and 0.55 <= w / h <= 1.8:
                        # Inside its raised highlight, so that the lit copy
                        # holds the whole button.
                        lit = cover_picture(self.form, r, bases)
                        if lit is not None:
                            r = intersection(r, lit.abs_rect)
                        self.widgets.append(Widget("button", r, [c.name], icon="back"))
                    elif w >= 90 and 28 <= h <= 110:
                        self.widgets.append(Widget("cartouche", r, [c.name]))
                    else:
                        self.widgets.append(Widget("plate", r, [c.name]))
                elif is_text_label(c):
                    texts.append(c)
                elif not c.flag("transparent"):
                    # An opaque label without text is a band the program
                    # draws into (a strip animation): frame it.
                    col = parse_colour(c.get("color"))
                    tone = "dark" if col is None or luminance(col) < 0.35 else "light"
                    self.widgets.append(Widget("frame", r, [c.name], tone=tone))
            elif c.kind == "image" and not c.picture:
                if clickable(c) and c.flag("visible", True):
                    self.widgets.append(Widget("spot", r, [c.name]))
            elif c.kind == "panel":
                if not c.flag("visible", True):
                    continue
                if c.children and all(ch.kind == "image" for ch in c.children):
                    continue  # a frame for an image of its own (an icon, a strip)
                col = parse_colour(c.get("color"))
                tone = "dark" if col is not None and luminance(col) < 0.35 else "light"
                self.widgets.append(Widget("frame", r, [c.name], tone=tone))
            elif c.kind in ("listbox", "memo", "combobox"):
                # Off-screen memos that only break lines are not seen.
                seen = intersect(r, (0, 0, 640, 480))
                if not c.visible or seen < 0.5 * area(r):
                    continue
                col = parse_colour(c.get("color"))
                tone = "dark" if col is not None and luminance(col) < 0.35 else "light"
                self.widgets.append(Widget("frame", r, [c.name], tone=tone))
            elif c.kind == "radio":
                col = parse_colour(c.get("color")) or (225, 238, 246)
                self.widgets.append(Widget("patch", (x - 2, y - 2, w + 4, h + 4), [c.name], colour=col))
        self._bars(narrow, bases)
        self._text_areas(texts)

    def _bars(self, narrow, bases):
        """Stacks of narrow hotspots are scroll bars: arrows at the ends,
        page-step zones between."""
        narrow = sorted(narrow, key=lambda c: (c.abs_rect[1]))
        groups = []
        for c in narrow:
            x, y, w, h = c.abs_rect
            for g in groups:
                gx, gy, gw, gh = union([m.abs_rect for m in g])
                if abs((x + w / 2) - (gx + gw / 2)) <= 8 and y <= gy + gh + 70:
                    g.append(c)
                    break
            else:
                groups.append([c])
        for g in groups:
            rects = [m.abs_rect for m in g]
            track = union(rects)
            if not self.full and self.rect[2] <= 30:
                # On a track picture the bar is the picture's column.
                track = intersection((self.rect[0], track[1], self.rect[2], track[3]), self.rect)
            tx, tw = track[0], track[2]
            self.widgets.append(Widget("groove", track, [m.name for m in g], marks=None))
            # A hotspot that spans most of the bar (a thumb's drag area) is
            # only the groove.
            steps = [m for m in g if m.abs_rect[3] < 0.6 * track[3] or len(g) == 1]
            n = len(steps)
            for i, m in enumerate(steps):
                hint = str(m.get("hint") or "").lower()
                if "line up" in hint or "page up" in hint:
                    kind, d = ("arrow" if "line" in hint else "zone"), "up"
                elif "line down" in hint or "page down" in hint:
                    kind, d = ("arrow" if "line" in hint else "zone"), "down"
                elif n == 1:
                    kind, d = "arrow", "down"
                elif i == 0 or i == n - 1:
                    kind, d = "arrow", "up" if i == 0 else "down"
                else:
                    kind, d = "zone", "up" if (i - 1) < (n - 2) / 2 else "down"
                # Steps span the bar's column; an arrow with a pressed look
                # is painted inside that picture (in its column), so that the
                # pressed picture covers the whole arrow.
                x, y, w, h = m.abs_rect
                r = intersection((tx, y, tw, h), track)
                if kind == "arrow":
                    pressed = cover_picture(self.form, m.abs_rect, bases)
                    if pressed is not None:
                        px, py, pw, ph = pressed.abs_rect
                        r = intersection((px, y, pw, h), pressed.abs_rect)
                self.widgets.append(Widget(kind, r, [m.name], direction=d))

    def _text_areas(self, texts):
        """Labels that show text get a panel behind them; stacked rows of one
        list share one panel; a heading near the top gets a cartouche."""
        groups = []
        # Top to bottom, so that a stack whose rows stand a pixel apart
        # (x 401 and 402) stays one stack.
        for c in sorted(texts, key=lambda c: (c.abs_rect[1], c.abs_rect[0])):
            x, y, w, h = c.abs_rect
            for g in groups:
                gx, gy, gw, gh = union([m.abs_rect for m in g])
                if abs(x - gx) <= 6 and abs(w - gw) <= 12 and y <= gy + gh + 8 and text_tone(c) == text_tone(g[0]):
                    g.append(c)
                    break
            else:
                groups.append([c])
        for g in groups:
            r = union([m.abs_rect for m in g])
            tone = text_tone(g[0])
            names = [m.name for m in g]
            # A label draws its lines from its top: the band behind a
            # one-line heading is centred on that line, not on the label.
            line = self._line_height(g[0]) if len(g) == 1 else 0
            one_line = 0 < line < r[3] < 2 * line
            if len(g) == 1 and tone == "dark" and r[1] < 48 and r[3] <= 48 and r[2] >= 120:
                h = line + 8 if one_line else r[3] + 4
                self.widgets.append(Widget("cartouche", (r[0] - 14, r[1] - 4, r[2] + 28, h), names))
            elif one_line:
                # Wider than the label: its text may run to the label's ends.
                self.widgets.append(Widget("panel", (r[0] - 6, r[1], r[2] + 12, line + 2), names, tone=tone))
            else:
                # Rows and texts run to their labels' ends (right-aligned,
                # or clipped on the left): the frame keeps clear of them.
                self.widgets.append(Widget("panel", r, names, tone=tone, pad=TEXT_MARGIN))

    def _line_height(self, c):
        px = c.int("fontheight") if c.get("fontheight") is not None else 0
        if not px and c.get("fontsize") is not None:
            px = round(c.int("fontsize") * 96 / 72)
        if not px or self.fonts is None:
            return 0
        return self.fonts.line_height(px, bool(c.flag("bold")))

    # ----- painting
    def widgets_in(self, rect, kinds=None):
        out = []
        for w in self.widgets:
            if kinds and w.kind not in kinds:
                continue
            if intersect(w.rect, rect) >= 0.3 * min(area(w.rect), area(rect)) > 0:
                out.append(w)
        return out

    def render(self, lit=(), pressed=()):
        """The scene's picture (base size), with the given widgets lit or
        pressed."""
        bx, by, bw, bh = self.rect
        img = self.style.field(self)
        for w in self.widgets:
            state = W.PRESSED if w in pressed else W.LIT if w in lit else W.NORMAL
            x, y, ww, hh = w.rect
            local = (x - bx, y - by, ww, hh)
            self.style.paint_widget(img, w, local, state, self)
        self.style.finish(img, self)
        return img

    def crop(self, img, rect, size=None):
        """The part of a rendering of this scene under rect (absolute), of
        size (w, h) (default the rect's size); outside the base: black."""
        from PIL import Image
        bx, by, _, _ = self.rect
        x, y, w, h = rect
        if size:
            w, h = size
        out = Image.new("RGB", (w, h), (0, 0, 0))
        out.paste(img.crop((x - bx, y - by, x - bx + w, y - by + h)), (0, 0))
        return out
