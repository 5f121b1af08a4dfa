"""The stored artwork: every picture a form names, at the size the screen
needs, with highlights and lit copies aligned with the unlit art, seamless
strip sheets, and the program's resources."""

import os
import shutil
import tempfile
import unittest
from unittest import mock

import numpy as np
from PIL import Image

from tests import util
from tulmagen import forms
from tulmagen.art import draw, painters, resources, shell, widgets

# Sizes of the pictures whose size is not their control's, or that the screens
# rely on (form class, control) -> (width, height).
SIZES = {
    ("Tfkova1", "m1"): (640, 480), ("Tfkova1", "Image5"): (64, 64), ("Tfkova1", "Image1"): (322, 77),
    ("Tfkova1", "Image2"): (121, 78), ("Tfkova1", "ms1"): (32, 32), ("Tfkova1", "ms2"): (32, 32),
    ("Tfrm49", "m1"): (640, 480), ("Tfrm49", "Image1"): (450, 268), ("Tfrm49", "m2"): (64, 64),
    ("Tfrm24", "m1"): (640, 480), ("Tfrm24", "m2"): (64, 64),
    ("Tfabout", "Image1"): (640, 480), ("Tfabout", "Image2"): (64, 64), ("Tfabout", "m1"): (2997, 100),
    ("Tfrm22", "Image1"): (350, 270), ("Tfirstflc", "Image1"): (640, 480), ("TForm1", "Image1"): (319, 181),
    ("Tfrm01", "Image10"): (62, 289), ("Tfrm31", "Image12"): (62, 289), ("Tfrm41", "Image16"): (64, 286),
    ("Tfrm12", "m1"): (640, 480), ("Tfrm12", "m2"): (64, 64), ("Tfrm12", "Image2"): (18, 259),
    ("Tfrm12", "Image4"): (18, 32), ("Tfrm12", "Image5"): (18, 32), ("Tfrm12", "mm"): (8, 10),
    ("Tfrm12", "Image3"): (265, 160), ("Tfrm12", "Image1"): (265, 160), ("Tfrm12", "Image6"): (64, 64),
    ("Tfrm82", "Image1"): (64, 64), ("Tfrm45", "Image4"): (64, 64), ("Tfrm45", "Image1"): (18, 259),
    ("Tfrm02", "Image3"): (64, 64), ("Tfrm34", "Image9"): (64, 64), ("Tfrm34", "Image1"): (318, 136),
    ("Tfrm05", "Image1"): (64, 64), ("Tfrm47", "Image1"): (64, 64), ("Tsear", "Image1"): (269, 138),
    ("Tsear", "Image2"): (95, 32), ("Tsear", "Image3"): (95, 32), ("Tfrm62", "m2"): (640, 480),
    ("Tfrm62", "mg1"): (292, 42), ("Tfrm42", "m1"): (640, 480), ("Tfrm48", "m1"): (640, 480),
    ("Tsample1", "m1"): (640, 480), ("Tsample1", "Image6"): (64, 64), ("Tsample1", "sheet"): (1600, 100),
}
SECTION_MENUS = ("Tfrm01", "Tfrm11", "Tfrm21", "Tfrm31", "Tfrm41", "Tfrm51", "Tfrm61", "Tfrm71", "Tfrm81")
for menu in SECTION_MENUS:
    SIZES[(menu, "m1")] = (1600, 480)
    SIZES[(menu, "Image5")] = (64, 64)
# The strip sheets: (form class, control) -> (cells, ...).
SHEETS = {("Tfkova1", f"m{k}{k}"): 25 for k in range(1, 10)}
SHEETS.update({(m, "m1"): 25 for m in SECTION_MENUS})
SHEETS[("Tfabout", "m1")] = 230
SHEETS[("Tsample1", "sheet")] = 25
for (cls, name) in list(SHEETS):
    if cls == "Tfkova1":
        SIZES[(cls, name)] = (333, 100)


def source_form_dirs():
    root = os.environ.get("TULMA_SOURCE_DIR", os.path.join(util.HERE, "..", ".."))
    return [os.path.join(root, d) for d in ("shell", "readers", "browsers", "setup")
            if os.path.isdir(os.path.join(root, d))]


def paint(form_dirs):
    out = tempfile.mkdtemp(prefix="tulma-art-")
    found = forms.find_forms(form_dirs)
    painters.paint_all(found, util.font_dir(), out)
    return out, found


def open_image(path):
    with Image.open(path) as img:
        img.load()
        return img


def load(res, form, control):
    return open_image(os.path.join(res, "art", form.name, control.picture))


class PictureChecks:
    def check_all_pictures(self):
        self.assertTrue(self.found)
        for form in self.found:
            for name, controls in form.pictures().items():
                c = controls[0]
                with self.subTest(form=form.name, picture=name):
                    path = os.path.join(self.res, "art", form.name, name)
                    img = open_image(path)
                    self.assertEqual(img.format, "BMP")
                    expect = SIZES.get((form.name, c.name))
                    if expect is None:
                        x, y, w, h = c.abs_rect
                        expect = (640, 480) if w * h >= 0.75 * 640 * 455 and w <= 650 else (w, h)
                    self.assertEqual(img.size, expect)

    def check_sheets(self):
        for form in self.found:
            for c in form.controls:
                cells = SHEETS.get((form.name, c.name))
                if cells is None or not c.picture:
                    continue
                with self.subTest(form=form.name, sheet=c.name):
                    a = np.asarray(load(self.res, form, c).convert("RGB")).astype(int)
                    cw = a.shape[1] // cells
                    ring = a[:, cw:cw * cells]
                    steps = np.abs(np.diff(ring, axis=1)).sum(axis=(0, 2))
                    seam = np.abs(ring[:, -1] - ring[:, 0]).sum()
                    # The join of the last cell to the first is no rougher than
                    # the roughest joins inside the ring.
                    self.assertLessEqual(seam, np.percentile(steps, 99) + 1)


class SampleForms(unittest.TestCase, PictureChecks):
    @classmethod
    def setUpClass(cls):
        cls.res, cls.found = paint([util.SAMPLE_FORMS])
        cls.addClassCleanup(shutil.rmtree, cls.res, True)
        cls.form = next(f for f in cls.found if f.name == "Tsample1")

    def pic(self, name):
        return np.asarray(load(self.res, self.form, self.form.by_name[name]).convert("RGB")).astype(int)

    def bg_crop(self, name):
        x, y, w, h = self.form.by_name[name].abs_rect
        bg = self.pic("m1")
        out = np.zeros((h, w, 3), int)
        out[:, :] = bg[y:y + h, x:x + w][:h, :w]
        return out

    def test_every_picture_has_its_size(self):
        self.check_all_pictures()

    def test_sheets_are_seamless_rings(self):
        self.check_sheets()

    def test_highlights_are_the_lit_art_in_place(self):
        # The back button's lit copy differs from the unlit art in the button,
        # and matches it where no button is (its corner, outside the glow).
        m2, under = self.pic("m2"), self.bg_crop("m2")
        self.assertGreater(np.abs(m2 - under).mean(), 5)
        self.assertEqual(m2.shape, under.shape)
        # Pressed arrows differ from the unlit ones under them.
        for name in ("m4", "m5"):
            with self.subTest(name=name):
                self.assertGreater(np.abs(self.pic(name) - self.bg_crop(name)).mean(), 5)
        # The navigation bar is a picture of its own with a pressed face cut
        # from its pressed look.
        bx, by, _, _ = self.form.by_name["mg1"].abs_rect
        x, y, w, h = self.form.by_name["mg2"].abs_rect
        bar = self.pic("mg1")[y - by:y - by + h, x - bx:x - bx + w]
        self.assertGreater(np.abs(self.pic("mg2")[:bar.shape[0]] - bar).mean(), 5)

    def test_lit_copy_matches_the_unlit_art_around_the_hotspots(self):
        lit, under = self.pic("Image1"), self.bg_crop("Image1")
        x0, y0, _, _ = self.form.by_name["Image1"].abs_rect
        inside = np.zeros(lit.shape[:2], bool)
        for n in ("Image2", "Image3", "Image4"):
            x, y, w, h = self.form.by_name[n].abs_rect
            inside[y - y0:y - y0 + h, x - x0:x - x0 + w] = True
            self.assertGreater(np.abs(lit - under)[y - y0:y - y0 + h, x - x0:x - x0 + w].mean(), 5)
        far = ~inside
        for n in ("Image2", "Image3", "Image4"):
            x, y, w, h = self.form.by_name[n].abs_rect
            far[max(0, y - y0 - 12):y - y0 + h + 12, max(0, x - x0 - 12):x - x0 + w + 12] = False
        self.assertTrue(far.any())
        self.assertEqual(np.abs(lit - under)[far].max(), 0)

    def test_background_paints_the_hotspots(self):
        bg = self.pic("m1")
        field = bg[200:240, 560:600]  # nothing lies there
        for name in ("l9", "lupmts", "ldnmts", "r1", "Image3"):
            x, y, w, h = self.form.by_name[name].abs_rect
            with self.subTest(control=name):
                spot = bg[y:y + h, x:x + w]
                self.assertGreater(np.abs(spot.mean(axis=(0, 1)) - field.mean(axis=(0, 1))).sum(), 20)

    def test_transparent_picture_keys_its_bottom_left_pixel(self):
        ico = self.pic("ico")
        self.assertEqual(tuple(ico[-1, 0]), (255, 0, 255))

    def test_small_arrows_point_both_ways(self):
        self.assertFalse(np.array_equal(self.pic("mup"), self.pic("mdn")))


class ProjectForms(unittest.TestCase, PictureChecks):
    """The forms of the programs in the source tree, as far as they exist."""

    @classmethod
    def setUpClass(cls):
        dirs = source_form_dirs()
        cls.res, cls.found = paint(dirs)
        cls.addClassCleanup(shutil.rmtree, cls.res, True)

    def test_every_picture_has_its_size(self):
        if not self.found:
            self.skipTest("no stored forms in the source tree yet")
        self.check_all_pictures()

    def test_sheets_are_seamless_rings(self):
        self.check_sheets()

    def test_back_buttons_equal_the_file_the_menus_load(self):
        from tulmagen.art.styles import back_button
        normal = np.asarray(back_button(draw.Fonts(util.font_dir()), False).convert("RGB"))
        for form in self.found:
            if form.name in SECTION_MENUS and "Image5" in form.by_name:
                with self.subTest(form=form.name):
                    self.assertTrue(np.array_equal(
                        np.asarray(load(self.res, form, form.by_name["Image5"]).convert("RGB")), normal))


    def test_search_buttons_equal_the_files_the_lists_load(self):
        from tulmagen.art.styles import search_button
        normal = np.asarray(search_button(draw.Fonts(util.font_dir()), False).convert("RGB"))
        searches = {"Tfrm12": "Image6", "Tfrm82": "Image1", "Tfrm45": "Image4", "Tfrm02": "Image3",
                    "Tfrm34": "Image9", "Tfrm05": "Image1", "Tfrm47": "Image1"}
        for form in self.found:
            name = searches.get(form.name)
            if name in form.by_name:
                with self.subTest(form=form.name):
                    self.assertTrue(np.array_equal(
                        np.asarray(load(self.res, form, form.by_name[name]).convert("RGB")), normal))

    def form(self, name):
        form = next((f for f in self.found if f.name == name), None)
        if form is None:
            self.skipTest(f"no stored form {name}")
        return form

    def test_letter_panel_shows_each_letter_button_and_its_lit_copy(self):
        # The letter hotspots light themselves from the lit panel at their
        # place on the letter panel; both must show a button there, the lit
        # one different, and the lit panel must equal the unlit one away from
        # the buttons.
        form = self.form("Tfrm12")
        panel, lit_panel = form.by_name["Image3"], form.by_name["Image1"]
        unlit = np.asarray(load(self.res, form, panel).convert("RGB")).astype(int)
        lit = np.asarray(load(self.res, form, lit_panel).convert("RGB")).astype(int)
        self.assertEqual(unlit.shape, lit.shape)
        px, py, _, _ = panel.abs_rect
        letters = [c for c in form.controls if c.kind == "image" and not c.picture and 1 <= c.int("tag") <= 28]
        self.assertEqual(sorted(c.int("tag") for c in letters), list(range(1, 29)))
        near = np.zeros(unlit.shape[:2], bool)
        faces = []
        for c in letters:
            x, y, w, h = c.abs_rect
            x, y = x - px, y - py
            with self.subTest(letter=c.int("tag")):
                face, lit_face = unlit[y:y + h, x:x + w], lit[y:y + h, x:x + w]
                self.assertEqual(face.shape[:2], (h, w))
                self.assertGreater(face.std(axis=(0, 1)).max(), 12)
                self.assertGreater(lit_face.std(axis=(0, 1)).max(), 12)
                self.assertGreater(np.abs(lit_face - face).mean(), 20)
            # The middle of the button, where its letter is.
            faces.append(face[h // 4:h - h // 4, w // 4:w - w // 4][:14, :14])
            near[max(0, y - 8):y + h + 8, max(0, x - 8):x + w + 8] = True
        for i in range(len(faces)):
            for j in range(i):
                self.assertGreater(np.abs(faces[i] - faces[j]).max(), 40, (i + 1, j + 1))
        self.assertTrue((~near).any())
        self.assertEqual(np.abs(lit - unlit)[~near].max(), 0)

    def test_pressed_arrows_cover_the_painted_arrow(self):
        # Pressing a scroll arrow changes the artwork only inside the pressed
        # picture shown over it.
        from tulmagen.art import scene as S
        fonts = draw.Fonts(util.font_dir())
        checked = 0
        for form in self.found:
            art = painters.FormArt(form, fonts)
            for base in [None] + art.bases:
                scn = art.full_scene() if base is None else art.scene(base)
                normal = np.asarray(art.render(scn).convert("RGB")).astype(int)
                for w in scn.widgets:
                    if w.kind != "arrow":
                        continue
                    pressed_pic = S.cover_picture(form, form.by_name[w.controls[0]].abs_rect, art.bases)
                    if pressed_pic is None:
                        continue
                    with self.subTest(form=form.name, arrow=w.controls[0]):
                        pressed = np.asarray(art.render(scn, pressed=(w,)).convert("RGB")).astype(int)
                        bx, by, _, _ = scn.rect
                        x, y, pw, ph = pressed_pic.abs_rect
                        changed = np.abs(pressed - normal).sum(axis=2) > 0
                        self.assertTrue(changed.any())
                        changed[max(0, y - by):y - by + ph, max(0, x - bx):x - bx + pw] = False
                        self.assertFalse(changed.any())
                        checked += 1
        if self.found:
            self.assertGreater(checked, 0)

    def test_captions_have_room_inside_their_plates(self):
        # A caption's letters and shadow, found as what painting it changes,
        # stand on an even ground with a margin all round: no frame line,
        # border line or edge of their plate within it.
        fonts = draw.Fonts(util.font_dir())
        # Under the main menu's bottom row of tiles, down to the screen's edge.
        last = max(y for _x, y in shell.TILES.values())
        bottom_row = [(x, y + shell.TILE_H, shell.TILE_W, 480 - y - shell.TILE_H)
                      for x, y in shell.TILES.values() if y == last]
        def hotspots(form, *names):
            return [self.form(form).by_name[n].abs_rect for n in names]
        cases = [("TForm1", "Image1", hotspots("TForm1", "Label1", "Label2", "Label3")),
                 ("Tfkova1", "m1", bottom_row),
                 ("Tfrm42", "m1", hotspots("Tfrm42", "Label2", "Label1", "Label3"))]
        margin = 2
        for name, picture, boxes in cases:
            form = self.form(name)
            control = form.by_name[picture]
            with_text = np.asarray(painters.FormArt(form, fonts).paint(control.picture, [control]).convert("RGB"))
            with mock.patch.object(draw, "draw_text", lambda *a, **k: a[4]):
                ground = np.asarray(painters.FormArt(form, fonts).paint(control.picture, [control]).convert("RGB"))
            ox, oy = control.abs_rect[:2]
            for x, y, w, h in boxes:
                with self.subTest(form=name, box=(x, y, w, h)):
                    x, y = x - ox, y - oy
                    ink = np.argwhere(np.abs(with_text[y:y + h, x:x + w].astype(int)
                                             - ground[y:y + h, x:x + w]).sum(axis=2) > 30)
                    self.assertTrue(len(ink))
                    (top, left), (bottom, right) = ink.min(axis=0) + (y, x), ink.max(axis=0) + (y, x)
                    around = ground[top - margin:bottom + margin + 1, left - margin:right + margin + 1].astype(int)
                    self.assertEqual(around.shape[:2], (bottom - top + 1 + 2 * margin, right - left + 1 + 2 * margin),
                                     "the caption runs to the picture's edge")
                    steps = max(np.abs(np.diff(around, axis=0)).max(), np.abs(np.diff(around, axis=1)).max())
                    self.assertLess(steps, 24, f"a line near the caption's rows {top}..{bottom}")

    def test_answer_tabs_are_painted_alike_inside_their_hotspots(self):
        form = self.form("Tfrm42")
        scn = painters.FormArt(form, draw.Fonts(util.font_dir())).full_scene()
        tabs = {w.controls[0]: w.rect for w in scn.widgets if w.controls[0] in ("Label2", "Label1", "Label3")}
        self.assertEqual(len(tabs), 3)
        self.assertEqual(len({(r[1], r[2], r[3]) for r in tabs.values()}), 1, tabs)
        for n, (x, y, w, h) in tabs.items():
            hx, hy, hw, hh = form.by_name[n].abs_rect
            with self.subTest(tab=n):
                self.assertTrue(hx <= x and x + w <= hx + hw and hy <= y and y + h <= hy + hh)
                self.assertLessEqual(abs((x - hx) - (hx + hw - x - w)), 1)

    def test_the_question_lists_arrow_is_on_the_screen_beside_the_lists_frame(self):
        form = self.form("Tfrm43")
        scn = painters.FormArt(form, draw.Fonts(util.font_dir())).full_scene()
        painted = [w for w in scn.widgets if "ldntrs" in w.controls]
        self.assertEqual([w.kind for w in painted], ["arrow"])
        x, y, w, h = painted[0].rect
        lx, _, lw, _ = form.by_name["ls2"].abs_rect
        hx, hy, hw, hh = form.by_name["ldntrs"].abs_rect
        self.assertLessEqual(x + w, 640)
        self.assertGreaterEqual(x, lx + lw + widgets.FRAME_PAD)
        self.assertTrue(hx <= x and x + w <= hx + hw and (y, h) == (hy, hh))


class Resources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.res = tempfile.mkdtemp(prefix="tulma-res-")
        cls.addClassCleanup(shutil.rmtree, cls.res, True)
        resources.write_resources(cls.res)

    def test_cursors(self):
        for n in range(1, 6):
            with self.subTest(cursor=n):
                img = open_image(os.path.join(self.res, "cursors", f"{n}.bmp")).convert("RGB")
                self.assertEqual(img.size, (32, 32))
                with open(os.path.join(self.res, "cursors", f"{n}.hotspot")) as f:
                    x, y = map(int, f.read().split())
                self.assertNotEqual(img.getpixel((x, y)), (255, 0, 255))
                self.assertEqual(img.getpixel((31, 31)), (255, 0, 255))
        self.assertFalse(os.path.exists(os.path.join(self.res, "cursors", "6.bmp")))
        # The pointing hand's hot spot is its fingertip: the top of its shape.
        hand = np.asarray(open_image(os.path.join(self.res, "cursors", "2.bmp")).convert("RGB"))
        drawn = ~np.all(hand == (255, 0, 255), axis=2)
        with open(os.path.join(self.res, "cursors", "2.hotspot")) as f:
            x, y = map(int, f.read().split())
        self.assertLessEqual(y, np.argwhere(drawn)[:, 0].min() + 2)

    def test_category_icons_and_program_icon(self):
        for n in (1, 2, 3, 4, 5, 6, 8, 9):
            with self.subTest(bitmap=n):
                img = open_image(os.path.join(self.res, "bitmaps", f"BITMAP_{n}.bmp")).convert("RGB")
                self.assertLessEqual(img.size[0], 24)
                self.assertLessEqual(img.size[1], 24)
                self.assertEqual(img.getpixel((0, 0)), (255, 0, 0))
        icon = open_image(os.path.join(self.res, "icon.bmp"))
        self.assertEqual(icon.size, (32, 32))
        # The menu's copy: the same picture, on a transparent surround.
        menu = open_image(os.path.join(self.res, "icon.png"))
        self.assertEqual(menu.format, "PNG")
        self.assertEqual(menu.mode, "RGBA")
        self.assertEqual(menu.size, (64, 64))
        self.assertEqual(menu.getpixel((0, 0))[3], 0)
        self.assertEqual(menu.getpixel((32, 32))[3], 255)
        small = np.asarray(menu.resize((32, 32), Image.LANCZOS).convert("RGB"), dtype=int)
        centre = np.asarray(icon.convert("RGB"), dtype=int)
        self.assertLess(np.abs(small[8:24, 8:24] - centre[8:24, 8:24]).mean(), 40)


if __name__ == "__main__":
    unittest.main()
