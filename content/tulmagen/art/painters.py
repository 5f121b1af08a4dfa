"""Paints every picture that the stored form descriptions name.

For each form and each `picture=` name, in this order:
1. the screen's own style paints it, if it knows the picture (styles in
   shell.py and screens.py, chosen by form class);
2. a base picture (the full-size background, or a picture that hotspots lie
   on) is its scene;
3. a hidden picture larger than the screen is a strip sheet;
4. a picture over painted widgets is their highlight: the scene in the lit
   look (pressed where the hotspot reacts to the button being held), cut to
   the picture's rectangle; over several picture-less hotspots, the lit copy
   of them all;
5. anything else is painted by its shape (a scroll track, a small arrow, a
   search button, a decorated plate).
"""

import multiprocessing
import os

from . import scene as S
from . import styles
from . import browsers, shell, screens  # noqa: F401  (they register their styles)


class FormArt:
    def __init__(self, form, fonts):
        self.form = form
        self.fonts = fonts
        style_cls = styles.STYLES.get(form.name, styles.Style)
        self.style = style_cls(form, fonts)
        self.bases = S.base_pictures(form)
        self._scenes = {}
        self._renders = {}
        self.background = S.background_of(form)

    def scene(self, base):
        key = base.name if base is not None else None
        if key not in self._scenes:
            self._scenes[key] = S.Scene(self.form, base, self.style, self.fonts, self.bases)
        return self._scenes[key]

    def full_scene(self):
        return self.scene(self.background)

    def render(self, scn, lit=(), pressed=()):
        key = (id(scn), tuple(id(w) for w in lit), tuple(id(w) for w in pressed))
        if key not in self._renders:
            self._renders[key] = scn.render(lit, pressed)
        return self._renders[key]

    def small_arrow_direction(self, control):
        """Small arrow pictures come in pairs: the upper points up."""
        x, y, w, h = control.abs_rect
        for c in self.form.controls:
            if c is control or c.kind != "image" or not c.picture:
                continue
            cx, cy, cw, ch = c.abs_rect
            if cw <= 22 and ch <= 22 and abs(cx - x) <= 6 and cy != y:
                return "up" if y < cy else "down"
        return "down"

    def highlight(self, control):
        """The lit or pressed cut of the scene under control, or None."""
        r = control.abs_rect
        base = S.base_for(self.form, r, self.bases)
        scn = self.scene(base) if base is not None else self.full_scene()
        hits = [w for w in scn.widgets_in(r) if w.kind not in ("groove", "panel", "frame", "patch")]
        if not hits:
            return None
        spots = [w for w in hits if w.kind == "spot"]
        if len(spots) >= 2:
            hits = [w for w in scn.widgets if w.kind == "spot" and S.intersect(w.rect, r) > 0]
        held = any(self.form.by_name[n].get("OnMouseDown") for w in hits for n in w.controls
                   if n in self.form.by_name)
        if held:
            img = self.render(scn, pressed=tuple(hits))
        else:
            img = self.render(scn, lit=tuple(hits))
        return scn.crop(img, r, self.style.size_of(control.picture, control))

    def paint(self, name, controls):
        c = controls[0]
        img = self.style.picture(name, controls, self)
        if img is not None:
            return img
        if c in self.bases or (c is self.background):
            return self.render(self.scene(c))
        if S.is_sheet(self.form, c):
            return self.style.sheet(name, c, self)
        twin = self.lit_twin(c)
        if twin is not None:
            return twin
        # A picture that is dragged (a scroll thumb) is a widget of its own,
        # never a cut of the scene it moves over.
        dragged = c.get("OnMouseDown") and c.get("OnMouseMove")
        img = None if dragged else self.highlight(c)
        if img is not None:
            return img
        return self.style.standalone(name, c, self)

    def lit_twin(self, control):
        """A hidden picture of the same size as a panel of picture-less
        hotspots is that panel's lit copy."""
        if control.visible and (self.background is None or control.z > self.background.z):
            return None
        size = (control.int("width"), control.int("height"))
        for b in self.bases:
            if b is self.background or b is control or (b.int("width"), b.int("height")) != size:
                continue
            scn = self.scene(b)
            spots = tuple(w for w in scn.widgets if w.kind == "spot")
            if spots:
                return self.render(scn, lit=spots)
        return None

    def pictures(self):
        """picture name -> PIL image, every picture of the form."""
        out = {}
        for name, controls in self.form.pictures().items():
            img = self.paint(name, controls)
            out[name] = img.convert("RGB")
        return out


def write_form_art(form, fonts, res_dir):
    art = FormArt(form, fonts)
    out_dir = os.path.join(res_dir, "art", form.name)
    os.makedirs(out_dir, exist_ok=True)
    written = []
    for name, img in art.pictures().items():
        path = os.path.join(out_dir, name)
        img.save(path, format="BMP")
        written.append(path)
    return written


def _paint_job(job):
    from .. import forms
    from . import draw
    path, font_dir, res_dir = job
    return write_form_art(forms.load(path), draw.Fonts(font_dir), res_dir)


def paint_all(form_list, font_dir, res_dir):
    """Paints the pictures of every form (in parallel); returns the paths."""
    jobs = [(f.path, font_dir, res_dir) for f in form_list]
    if len(jobs) <= 1:
        return [p for j in jobs for p in _paint_job(j)]
    with multiprocessing.get_context("fork").Pool(min(len(jobs), os.cpu_count() or 2)) as pool:
        return [p for paths in pool.map(_paint_job, jobs) for p in paths]
