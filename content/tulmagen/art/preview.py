"""Previews of screens as the user sees them, for looking at the artwork: the
main menu with its nine strips at their first frame and music icon, a section
menu with its panorama, icons, title strip and back button, and any other
screen with its visible pictures laid over its background."""

import os

import numpy as np
from PIL import Image

from .. import forms as F
from .. import progress
from . import scene as S
from .shell import SHEET_CELL, TILE_H, TILES


def _open(res, form, name):
    with Image.open(os.path.join(res, "art", form.name, name)) as img:
        return img.convert("RGB")


def _paste_keyed(dst, img, x, y):
    a = np.asarray(img)
    key = a[-1, 0]
    mask = Image.fromarray((~np.all(a == key, axis=2) * 255).astype("uint8"))
    dst.paste(img, (x, y), mask)


def screen(form, res):
    """What the screen shows when it has just opened."""
    out = Image.new("RGB", (640, 480), (0, 0, 0))
    bg = S.background_of(form)
    if form.name == "Tfkova1":
        out.paste(_open(res, form, bg.picture), (0, 0))
        for k, (x, y) in TILES.items():
            sheet = _open(res, form, form.by_name[f"m{k}{k}"].picture)
            for v in range(10):
                cell = 25 - 10 + v  # the first tick shows cells 15..24
                out.paste(sheet.crop((SHEET_CELL * cell, 0, SHEET_CELL * (cell + 1), TILE_H)),
                          (x + SHEET_CELL * v, y))
        ms1 = form.by_name.get("ms1")
        if ms1 is not None:
            _paste_keyed(out, _open(res, form, ms1.picture), *ms1.abs_rect[:2])
        return out
    if bg is not None:
        out.paste(_open(res, form, bg.picture), (0, 0))
    elif "m1" in form.by_name and form.by_name["m1"].picture and \
            _open(res, form, form.by_name["m1"].picture).width >= 1600:
        # A section menu's strip sheet, whatever size its image is stored at.
        sheet = _open(res, form, form.by_name["m1"].picture)
        for v in range(10):
            cell = 15 + v
            out.paste(sheet.crop((64 * cell, 0, 64 * (cell + 1), 480)), (64 * v, 0))
    bases = S.base_pictures(form)
    for c in form.controls:
        if c is bg or c.kind != "image" or not c.picture or not c.visible or S.is_sheet(form, c):
            continue
        if bg is not None and c.z < bg.z:
            continue
        # Highlights and pressed looks are raised only on hover or press; a
        # picture that hotspots lie on (a scroll track) and a thumb are shown.
        dragged = c.get("OnMouseDown") and c.get("OnMouseMove")
        if c not in bases and not dragged and any(
                S.intersect(c.abs_rect, h.abs_rect) > 0 and S.area(c.abs_rect) < 2.5 * S.area(h.abs_rect)
                for h in form.controls if S.is_hotspot_label(h)):
            continue
        img = _open(res, form, c.picture)
        x, y, w, h = c.abs_rect
        # An image shows its picture's top left corner, as large as itself.
        if img.width > w or img.height > h:
            img = img.crop((0, 0, min(img.width, w), min(img.height, h)))
        if c.flag("transparent"):
            _paste_keyed(out, img, x, y)
        else:
            out.paste(img, (x, y))
    return out


def write_previews(form_dirs, res, out_dir, names=None):
    os.makedirs(out_dir, exist_ok=True)
    written = []
    shown = [form for form in F.find_forms(form_dirs)
             if (not names or form.name in names)
             and os.path.isdir(os.path.join(res, "art", form.name)) and form.pictures()]
    for form in shown:
        path = os.path.join(out_dir, f"{form.name}.png")
        progress.report("preview", len(written) + 1, len(shown), form.name)
        img = screen(form, res)
        bg = S.background_of(form)
        if bg is not None and bg.int("width") < 600:  # a card or the launcher
            img = img.crop((0, 0, bg.int("width"), bg.int("height")))
        img.save(path)
        written.append(path)
    return written
