"""Builds the two display font files, "rulo01.ttf" and "rulo01b.ttf".

The glyphs come from Noto Naskh Arabic (Arabic letters in their presentation
forms, Arabic-Indic digits, Arabic signs) and Noto Sans (the ASCII signs Naskh
lacks), both under the SIL Open Font License. The result is a symbol-encoded
TrueType font whose code 0xF000 + b (and b itself, for renderers that do not
add 0xF000) draws the glyph that glyph code b stands for. Programs draw texts
glyph by glyph with the advances alone, so no layout tables are kept; the Naskh
joining forms overlap the glyph edges on their joining sides and meet their
neighbours without any positioning.
"""

import os

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

from . import codes, progress

FONT_DIR = "/usr/share/fonts/truetype/noto"
SOURCES = {
    False: ("NotoNaskhArabic-Regular.ttf", "NotoSans-Regular.ttf"),
    True: ("NotoNaskhArabic-Bold.ttf", "NotoSans-Bold.ttf"),
}
LICENSE_SOURCE = "/usr/share/doc/fonts-noto-core/copyright"
FAMILY = "rulo01"
FILES = {False: "rulo01.ttf", True: "rulo01b.ttf"}
LICENSE_FILE = "rulo01-LICENSE.txt"
LICENSE_HEADER = """The display fonts rulo01.ttf and rulo01b.ttf are modified versions of
Noto Naskh Arabic (Regular, Bold) and Noto Sans (Regular, Bold): glyphs
rescaled and re-encoded in a symbol code map, layout tables removed, renamed.
They are distributed under the SIL Open Font License, Version 1.1, as the
originals are. The originals' copyright and licence follow (as packaged in
Debian's fonts-noto-core).

"""

UPM = 1000
# The source outlines are scaled so that every letter fits the line: the
# screens show nine lines of 19 to 21 pixel text in about 211 pixels.
SCALE = 0.85
ASCENT = 760
DESCENT = 370


def source_paths(bold):
    return [os.path.join(FONT_DIR, name) for name in SOURCES[bold]]


def _glyph(src_fonts, ch):
    """(glyph set, glyph name, advance) of the first source font that has ch."""
    for font in src_fonts:
        name = font.getBestCmap().get(ord(ch))
        if name is not None:
            return font.getGlyphSet(), name, font["hmtx"][name][0]
    raise KeyError(f"no source glyph for U+{ord(ch):04X}")


def build_font(bold, path):
    src_fonts = [TTFont(p) for p in source_paths(bold)]
    code_map = codes.code_map()
    order = [".notdef", "space"]
    glyphs = {}
    metrics = {}

    pen = TTGlyphPen(None)
    glyphs[".notdef"] = pen.glyph()
    metrics[".notdef"] = (500, 0)
    glyphs["space"] = TTGlyphPen(None).glyph()

    cmap = {}
    for b in sorted(code_map):
        ch, _sides, _role = code_map[b]
        if ch == " ":
            gs, name, adv = _glyph(src_fonts, ch)
            metrics["space"] = (round(adv * SCALE), 0)
            cmap[b] = "space"
            continue
        gname = f"g{b:03d}"
        gs, name, adv = _glyph(src_fonts, ch)
        outline = DecomposingRecordingPen(gs)
        gs[name].draw(outline)
        pen = TTGlyphPen(None)
        outline.replay(TransformPen(pen, (SCALE, 0, 0, SCALE, 0, 0)))
        glyph = pen.glyph()
        glyphs[gname] = glyph
        glyph.recalcBounds(None)
        lsb = glyph.xMin if glyph.numberOfContours else 0
        metrics[gname] = (max(1, round(adv * SCALE)), lsb)
        order.append(gname)
        cmap[b] = gname

    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupCharacterMap({0xF000 + b: g for b, g in cmap.items()})
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    style = "Bold" if bold else "Regular"
    fb.setupNameTable({
        "familyName": FAMILY,
        "styleName": style,
        "uniqueFontIdentifier": f"{FAMILY}-{style}",
        "fullName": f"{FAMILY} Bold" if bold else FAMILY,
        "psName": f"{FAMILY}-{style}",
        "version": "Version 1.000",
        "licenseDescription": "This Font Software is licensed under the SIL Open Font License, "
                              "Version 1.1. It is a modified version of Noto Naskh Arabic and Noto "
                              "Sans (Copyright Google Inc. and Google LLC).",
        "licenseInfoURL": "https://openfontlicense.org",
    })
    fb.setupOS2(
        usWeightClass=700 if bold else 400,
        fsSelection=0x20 if bold else 0x40,
        sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
        usWinAscent=ASCENT, usWinDescent=DESCENT,
        ulCodePageRange1=1 << 31,  # the symbol character set
        ulCodePageRange2=0,
        usFirstCharIndex=0xF020, usLastCharIndex=0xF0FF,
        achVendID="TULM",
    )
    fb.setupPost()
    font = fb.font
    font["head"].macStyle = 1 if bold else 0

    sub = cmap_format_4(4)
    sub.platformID, sub.platEncID, sub.language = 3, 0, 0
    sub.cmap = {}
    for b, gname in cmap.items():
        sub.cmap[0xF000 + b] = gname
        sub.cmap[b] = gname
    font["cmap"].tables = [sub]


    gasp = newTable("gasp")
    gasp.gaspRange = {0xFFFF: 0x000F}
    font["gasp"] = gasp
    font.save(path)


def build_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for k, (bold, name) in enumerate(FILES.items(), 1):
        progress.report("fonts", k, len(FILES), name)
        build_font(bold, os.path.join(out_dir, name))
    with open(LICENSE_SOURCE, encoding="utf-8") as f:
        upstream = f.read()
    with open(os.path.join(out_dir, LICENSE_FILE), "w", encoding="utf-8") as f:
        f.write(LICENSE_HEADER + upstream)
