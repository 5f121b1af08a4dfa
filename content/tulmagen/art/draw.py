"""Drawing primitives of the artwork: colours, supersampled vector layers,
gradients, the geometric star pattern, and text in the display font."""

import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .. import encode

SS = 4  # supersampling factor of vector layers

# The palette: night blue and lapis fields, gold lines, parchment panels.
NIGHT = (13, 33, 48)
NIGHT2 = (20, 48, 68)
LAPIS = (31, 64, 110)
TEAL = (24, 92, 96)
TURQUOISE = (86, 170, 160)
GOLD = (201, 162, 74)
GOLD_LIGHT = (240, 214, 140)
GOLD_DARK = (128, 96, 38)
PARCHMENT = (246, 238, 214)
PARCHMENT2 = (234, 222, 190)
CREAM = (250, 244, 226)
MAROON = (112, 30, 36)
INK = (40, 28, 20)
FUCHSIA = (255, 0, 255)
WHITE = (255, 255, 255)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


class Layer:
    """A transparent supersampled layer over a rectangle of the final image;
    draw in final-pixel coordinates through `p()` and `r()`."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def p(*xy):
        return [v * SS for v in xy]

    def poly(self, pts, fill=None, outline=None, width=1):
        self.d.polygon([(x * SS, y * SS) for x, y in pts], fill=_rgba(fill), outline=_rgba(outline),
                       width=int(width * SS) if outline else 0)

    def line(self, pts, fill, width=1, joint="curve"):
        self.d.line([(x * SS, y * SS) for x, y in pts], fill=_rgba(fill), width=max(1, int(width * SS)),
                    joint=joint)

    def ellipse(self, box, fill=None, outline=None, width=1):
        x0, y0, x1, y1 = box
        self.d.ellipse((x0 * SS, y0 * SS, x1 * SS, y1 * SS), fill=_rgba(fill), outline=_rgba(outline),
                       width=int(width * SS) if outline else 0)

    def rrect(self, box, radius, fill=None, outline=None, width=1):
        x0, y0, x1, y1 = box
        self.d.rounded_rectangle((x0 * SS, y0 * SS, x1 * SS, y1 * SS), radius=radius * SS,
                                 fill=_rgba(fill), outline=_rgba(outline),
                                 width=int(width * SS) if outline else 0)

    def arc(self, box, start, end, fill, width=1):
        x0, y0, x1, y1 = box
        self.d.arc((x0 * SS, y0 * SS, x1 * SS, y1 * SS), start, end, fill=_rgba(fill),
                   width=max(1, int(width * SS)))

    def chord(self, box, start, end, fill):
        x0, y0, x1, y1 = box
        self.d.chord((x0 * SS, y0 * SS, x1 * SS, y1 * SS), start, end, fill=_rgba(fill))

    def pieslice(self, box, start, end, fill):
        x0, y0, x1, y1 = box
        self.d.pieslice((x0 * SS, y0 * SS, x1 * SS, y1 * SS), start, end, fill=_rgba(fill))

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)

    def onto(self, base, x=0, y=0):
        """Composites the layer onto the RGB(A) image base at (x, y)."""
        paste(base, self.result(), x, y)


def _rgba(c):
    if c is None:
        return None
    return tuple(c) + (255,) if len(c) == 3 else tuple(c)


def paste(base, rgba, x, y):
    base.paste(rgba, (int(x), int(y)), rgba)


def vertical_gradient(w, h, top, bottom):
    t = np.linspace(0.0, 1.0, max(h, 1))[:, None, None]
    a = np.array(top, dtype=float)[None, None, :]
    b = np.array(bottom, dtype=float)[None, None, :]
    arr = a + (b - a) * t
    arr = np.repeat(arr, max(w, 1), axis=1)
    return Image.fromarray(arr.astype(np.uint8), "RGB")


def radial_gradient(w, h, inner, outer, cx=None, cy=None, radius=None):
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    radius = radius or math.hypot(w, h) / 2
    yy, xx = np.mgrid[0:h, 0:w]
    t = np.clip(np.hypot(xx + 0.5 - cx, yy + 0.5 - cy) / radius, 0, 1)[..., None]
    a = np.array(inner, float)
    b = np.array(outer, float)
    return Image.fromarray((a + (b - a) * t).astype(np.uint8), "RGB")


def star_tile(p, line, fill=None, star=None, width=1.2, bg=None):
    """One square tile (p x p) of an eight-pointed star lattice: a star (two
    interlaced squares) at the centre, joined by straight lines to its
    neighbours across the tile edges, so that tiles repeat seamlessly."""
    L = Layer(p, p)
    if bg is not None:
        L.d.rectangle((0, 0, p * SS, p * SS), fill=_rgba(bg))
    c = p / 2
    r = p * 0.30
    sq = [(c + r * math.cos(math.radians(45 + 90 * k)), c + r * math.sin(math.radians(45 + 90 * k)))
          for k in range(4)]
    di = [(c + r * math.cos(math.radians(90 * k)), c + r * math.sin(math.radians(90 * k)))
          for k in range(4)]
    star_pts = []
    for k in range(16):
        a = math.radians(22.5 * k)
        rr = r if k % 2 == 0 else r * 0.72
        star_pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    if star is not None:
        L.poly(star_pts, fill=star)
    if fill is not None:
        L.ellipse((c - r * 0.32, c - r * 0.32, c + r * 0.32, c + r * 0.32), fill=fill)
    L.poly(sq, outline=line, width=width)
    L.poly(di, outline=line, width=width)
    for x, y in di:
        ex = c + (x - c) / r * (p / 2)
        ey = c + (y - c) / r * (p / 2)
        L.line([(x, y), (ex, ey)], line, width)
    for x, y in sq:
        ex = c + (x - c) / r * (p / 2) * 1.0
        ey = c + (y - c) / r * (p / 2) * 1.0
        L.line([(x, y), (c + (ex - c) * 1.42, c + (ey - c) * 1.42)], line, width * 0.8)
    # Quarter rosettes at the corners complete the lattice of the next tiles.
    q = p * 0.12
    for cx, cy in ((0, 0), (p, 0), (0, p), (p, p)):
        L.ellipse((cx - q, cy - q, cx + q, cy + q), outline=line, width=width)
    return L.result()


def tile_over(img, tile, alpha=1.0, box=None, phase=(0, 0)):
    """Repeats tile over box of img (left, top, width, height), the tile's
    origin at phase; blends it in at alpha."""
    x0, y0, w, h = box or (0, 0, img.width, img.height)
    tw, th = tile.size
    arr = np.array(tile)
    px, py = phase
    reps_x = (w + (x0 - px) % tw) // tw + 2
    reps_y = (h + (y0 - py) % th) // th + 2
    big = np.tile(arr, (reps_y, reps_x, 1))
    ox = (x0 - px) % tw
    oy = (y0 - py) % th
    part = Image.fromarray(big[oy:oy + h, ox:ox + w])
    if part.mode == "RGBA" and alpha < 1.0:
        a = np.array(part)
        a[..., 3] = (a[..., 3] * alpha).astype(np.uint8)
        part = Image.fromarray(a)
    if part.mode == "RGBA":
        img.paste(part, (x0, y0), part)
    else:
        img.paste(Image.blend(img.crop((x0, y0, x0 + w, y0 + h)).convert("RGB"), part, alpha), (x0, y0))


def noise(img, amount=6, seed=1):
    """Adds a little even grain (paper and stone look)."""
    rng = np.random.default_rng(seed)
    arr = np.array(img.convert("RGB")).astype(np.int16)
    arr += rng.integers(-amount, amount + 1, size=arr.shape[:2], dtype=np.int16)[..., None]
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8))


def glow(img, box, colour, radius=6, strength=0.8, round=False):
    """A soft glow of colour around box (used for lit buttons); round: around
    the circle inscribed in box."""
    x0, y0, x1, y1 = box
    pad = radius * 3
    w, h = x1 - x0 + 2 * pad, y1 - y0 + 2 * pad
    mask = Image.new("L", (w, h), 0)
    if round:
        ImageDraw.Draw(mask).ellipse((pad, pad, w - pad, h - pad), fill=int(255 * strength))
    else:
        ImageDraw.Draw(mask).rounded_rectangle((pad, pad, w - pad, h - pad), radius=radius, fill=int(255 * strength))
    mask = mask.filter(ImageFilter.GaussianBlur(radius))
    layer = Image.new("RGBA", (w, h), colour + (0,))
    layer.putalpha(mask)
    paste(img, layer, x0 - pad, y0 - pad)


class Fonts:
    """The display font files of the demonstration content, for captions."""

    def __init__(self, font_dir):
        self.dir = font_dir
        self._cache = {}
        self._metrics = {}

    def font(self, px, bold=True):
        key = (px, bold)
        if key not in self._cache:
            name = "rulo01b.ttf" if bold else "rulo01.ttf"
            self._cache[key] = ImageFont.truetype(os.path.join(self.dir, name), px, encoding="symb",
                                                  layout_engine=ImageFont.Layout.BASIC)
        return self._cache[key]

    def line_height(self, px, bold=True):
        """The height of one line of a label in the display font at px
        pixels, as the program spaces it: Windows ascent plus descent."""
        key = ("line", bold)
        if key not in self._cache:
            from fontTools.ttLib import TTFont
            f = TTFont(os.path.join(self.dir, "rulo01b.ttf" if bold else "rulo01.ttf"))
            self._cache[key] = (f["OS/2"].usWinAscent, f["OS/2"].usWinDescent, f["head"].unitsPerEm)
        asc, desc, upem = self._cache[key]
        return (asc * px + upem // 2) // upem + (desc * px + upem // 2) // upem

    def metrics(self, bold=True):
        if bold not in self._metrics:
            self._metrics[bold] = encode.Metrics(os.path.join(self.dir, "rulo01b.ttf" if bold else "rulo01.ttf"))
        return self._metrics[bold]


def glyph_text(codes_bytes):
    return "".join(chr(0xF000 + b) for b in codes_bytes)


def text_size(fonts, data, px, bold=True):
    f = fonts.font(px, bold)
    box = f.getbbox(glyph_text(data), anchor="ls")
    return box[2] - box[0], f


# Captions are drawn this many times larger and scaled down: the glyphs then
# stand at their true advances instead of whole-pixel ones, which at caption
# sizes open wide gaps after the letters that do not join (a و before its
# word).
TEXT_SCALE = 4


def _text_onto(img, f, s, x, y, colour):
    """Draws s with the TEXT_SCALE times larger font f, its baseline's left
    end at (x, y) of img in pixels (fractions kept)."""
    k = TEXT_SCALE
    l, t, r, b = f.getbbox(s, anchor="ls")
    left, top = math.floor(x + l / k) - 1, math.floor(y + t / k) - 1
    right, bottom = math.ceil(x + r / k) + 1, math.ceil(y + b / k) + 1
    if right <= left or bottom <= top:
        return
    mask = Image.new("L", ((right - left) * k, (bottom - top) * k), 0)
    ImageDraw.Draw(mask).text(((x - left) * k, (y - top) * k), s, font=f, fill=255, anchor="ls")
    mask = mask.resize((right - left, bottom - top), Image.BOX)
    layer = Image.new("RGBA", mask.size, tuple(colour[:3]) + (255,))
    layer.putalpha(mask)
    if img.mode == "RGBA":
        img.alpha_composite(layer, (left, top))
    else:
        img.paste(layer.convert(img.mode), (left, top), mask)


def draw_text(img, fonts, text, box, px, fill, bold=True, align="center", shadow=None,
              outline=None, title=False, valign="middle"):
    """Draws one line of Arabic text (logical Unicode, or glyph codes as bytes)
    inside box (left, top, width, height); shrinks the size until it fits."""
    data = text if isinstance(text, (bytes, bytearray)) else (
        encode.encode_title(text) if title else encode.encode_line(text))
    x0, y0, w, h = box
    size = px
    s = glyph_text(data)
    while True:
        f = fonts.font(size * TEXT_SCALE, bold)
        l, t, r, b = (v / TEXT_SCALE for v in f.getbbox(s, anchor="ls"))
        if r - l <= w or size <= 8:
            break
        size -= 1
    tw = r - l
    asc, desc = f.getmetrics()
    if align == "center":
        x = x0 + (w - tw) / 2 - l
    elif align == "right":
        x = x0 + w - tw - l
    else:
        x = x0 - l
    # Centre the letters' usual body (not the tall and deep strokes).
    body_top, body_bottom = -0.62 * size, 0.18 * size
    if valign == "middle":
        y = y0 + h / 2 - (body_top + body_bottom) / 2
    elif valign == "top":
        y = y0 - body_top
    else:
        y = y0 + h - body_bottom
    if outline is not None:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if dx or dy:
                    _text_onto(img, f, s, x + dx, y + dy, outline)
    if shadow is not None:
        _text_onto(img, f, s, x + 1, y + 1, shadow)
    _text_onto(img, f, s, x, y, fill)
    return size


def draw_text_rotated(img, fonts, text, box, px, fill, shadow=None):
    """Draws text along a tall box, turned a quarter to the left, so that
    right-to-left text reads from the top down."""
    x0, y0, w, h = box
    tmp = Image.new("RGBA", (h, w), (0, 0, 0, 0))
    draw_text(tmp, fonts, text, (0, 0, h, w), px, fill, shadow=shadow)
    rot = tmp.rotate(90, expand=True)
    paste(img, rot, x0, y0)
