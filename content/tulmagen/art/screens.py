"""Artwork details of the content screens: what lies under the hotspots that
the generic inference cannot tell (the letter panel, category buttons, answer
tabs, page-turning buttons, the search dialog's captions, the sura index)."""

from PIL import ImageDraw

from .. import catalog
from . import draw as D
from . import widgets as W
from .styles import Style, style_for, widget


def _spots(scene):
    return [w for w in scene.widgets if w.kind == "spot"]


@style_for("Tfrm12")
class NameList(Style):
    """The paged name list: its letter panel shows the 28 letters on buttons
    at the hotspot images' places (tag = letter number)."""

    def adjust(self, scene):
        for w in _spots(scene):
            tag = self.form.by_name[w.controls[0]].int("tag")
            if 1 <= tag <= len(catalog.ALPHABET):
                w.params["caption"] = catalog.ALPHABET[tag - 1]
                w.params["px"] = 20

    def paint_widget(self, img, w, box, state, scene):
        # A lit letter turns to the light face with dark ink, so that the
        # letter under the pointer stands out from its dark neighbours.
        if w.kind == "spot" and state == W.LIT:
            W.plate(img, box, w.params.get("caption"), state, self.theme, self.fonts, px=w.params.get("px"),
                    light=True)
        else:
            super().paint_widget(img, w, box, state, scene)

    def field(self, scene):
        if scene.full:
            return super().field(scene)
        x, y, w, h = scene.rect
        img = D.vertical_gradient(w, h, D.darken(self.theme, 0.55), D.darken(self.theme, 0.75))
        W.border(img, (0, 0, w, h), inset=1)
        return img


@style_for("Tfrm34")
class CategoryList(Style):
    """The list with seven category buttons: each button names its category,
    1 to 4 along the top row from the right, 5 to 7 along the bottom row."""

    def adjust(self, scene):
        spots = _spots(scene)
        rows = sorted({w.rect[1] // 30 for w in spots})
        order = sorted(spots, key=lambda w: (rows.index(w.rect[1] // 30), -w.rect[0]))
        for i, w in enumerate(order[:len(catalog.CATEGORIES_34)]):
            w.params["caption"] = catalog.CATEGORIES_34[i]
            w.params["px"] = 15


@style_for("Tsear")
class SearchDialog(Style):
    overrides = {
        "Label1": widget("plate", caption="إغلاق", icon=None),
        "Label2": widget("plate", caption="بحث", icon=None),
        "Label3": widget("plate", caption="من البداية", light=True, px=14),
        "Label4": widget("plate", caption="متابعة", light=True, px=14),
    }

    def field(self, scene):
        x, y, w, h = scene.rect
        img = D.vertical_gradient(w, h, D.darken(self.theme, 0.25), D.darken(self.theme, 0.6))
        W.border(img, (0, 0, w, h), inset=2)
        return img

    def finish(self, img, scene):
        # The radio buttons sit on their own light colour.
        for c in self.form.controls:
            if c.kind == "radio":
                x, y, w, h = c.abs_rect
                bx, by, _, _ = scene.rect
                ImageDraw.Draw(img).rectangle((x - bx - 2, y - by - 2, x - bx + w + 1, y - by + h + 1),
                                              fill=(225, 238, 246))


# The question page's answer tabs A, B and C.
ANSWER_TABS = ("Label2", "Label1", "Label3")


@style_for("Tfrm42")
class QuestionPage(Style):
    """The answer tabs' hotspots differ in size and height; their plates are
    painted alike: one size, the largest that lies inside every tab's
    hotspot, on one line, each centred across its hotspot."""
    overrides = {
        "Label2": widget("plate", caption=catalog.TITLES[50], px=14),
        "Label1": widget("plate", caption=catalog.TITLES[51], px=14),
        "Label3": widget("plate", caption=catalog.TITLES[52], px=14),
        "Label5": widget("button", icon="summary", caption="ملخص"),
        # The question steps are painted inside their pressed pictures, so
        # that pressing one changes nothing beyond the picture shown over it.
        "Label6": widget("arrow", rect=(597, 20, 39, 32), direction="up"),
        "Label7": widget("arrow", rect=(598, 89, 38, 30), direction="down"),
    }

    def adjust(self, scene):
        tabs = [w for w in scene.widgets if w.controls and w.controls[0] in ANSWER_TABS]
        if len(tabs) != len(ANSWER_TABS):
            return
        spots = [self.form.by_name[w.controls[0]].abs_rect for w in tabs]
        top = max(r[1] for r in spots)
        bottom = min(r[1] + r[3] for r in spots)
        width = min(r[2] for r in spots)
        for w, (x, _y, wd, _h) in zip(tabs, spots):
            w.rect = (x + (wd - width) // 2, top, width, bottom - top)


@style_for("Tfrm410")
class BookReader(Style):
    overrides = {
        "Label7": widget("button", icon="prev", caption="السابقة"),
        "Label8": widget("button", icon="next", caption="التالية"),
    }


@style_for("Tfrm62")
class SpreadViewer(Style):
    overrides = {
        "lg7": widget("plate", icon="exit"),
        "lg4": widget("plate", icon="next"),
        "lg3": widget("plate", icon="prev"),
        "lg5": widget("plate", icon="next"),
        "lg2": widget("plate", icon="prev"),
        "lg6": widget("plate", icon="list"),
    }

    def field(self, scene):
        if not scene.full:
            return super().field(scene)
        img = W.screen_field(640, 480, self.theme, seed=62)
        W.panel(img, (2, 58, 636, 23 * catalog.SURA_ROW + 16), "light", pad=0)
        W.cartouche(img, (220, 10, 200, 42), "فهرس السور", self.fonts, self.theme, px=24)
        d = ImageDraw.Draw(img)
        for k, name in enumerate(catalog.SURAS, 1):
            left, top, right, bottom = catalog.sura_frame(k)
            if k % 2 == 0:
                d.rectangle((left + 1, top + 1, right - 1, bottom - 1), fill=D.PARCHMENT2)
            D.draw_text(img, self.fonts, name, (left + 4, top, right - left - 34, bottom - top), 14, D.MAROON,
                        align="right")
            D.draw_text(img, self.fonts, str(k), (right - 28, top, 24, bottom - top), 12, D.GOLD_DARK)
        for left in catalog.SURA_COLUMNS[:-1]:
            d.line((left, 62, left, 66 + 23 * catalog.SURA_ROW + 4), fill=D.GOLD_DARK)
        return img
