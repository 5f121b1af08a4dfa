"""The glyph codes of the display font `rulo01`.

The search dialog's typing engine has its glyph classes built in; those tables
fix which code is which contextual form of which letter, and everything else
(the font's code map, the encoder, the search tables) is derived from them.
"""

# Dual-joining letters: (initial, medial, final, isolated) per row.
DUAL_TABLE = [
    (196, 195, 234, 235), (77, 76, 75, 74), (85, 84, 83, 82), (89, 88, 87, 86),
    (93, 92, 91, 90), (101, 100, 99, 98), (105, 104, 103, 102), (119, 118, 117, 116),
    (123, 122, 121, 120), (230, 126, 125, 124), (131, 130, 232, 231), (132, 133, 134, 135),
    (136, 137, 138, 139), (238, 237, 233, 140), (147, 146, 145, 239), (151, 150, 149, 148),
    (155, 154, 153, 152), (159, 241, 207, 206), (167, 166, 165, 164), (171, 170, 169, 168),
    (175, 174, 173, 172), (183, 180, 179, 178), (189, 188, 200, 199),
]
# Right-joining letters: (right final, right isolated) per row.
RIGHT_TABLE = [
    (68, 67), (70, 69), (198, 197), (72, 71), (66, 65), (185, 184),
    (107, 106), (109, 108), (111, 110), (113, 112), (177, 176), (187, 186),
]
# Teh marbuta's isolated form is 184 in the typing engine: 148 is the isolated
# feh of the dual-joining table, and the font draws it so; re-forming a final
# teh marbuta into its isolated form must give the teh marbuta.
# Lam-alef ligatures: (final, isolated) per row.
LIGATURE_TABLE = [(223, 222), (192, 191), (221, 193), (220, 194)]
# (left glyph, right glyph) -> ligature, in search order.
LIGATURE_PAIRS = [
    (66, 166, 192), (66, 167, 191), (70, 166, 221), (70, 167, 193),
    (72, 166, 223), (72, 167, 222), (68, 166, 220), (68, 167, 194),
]


def _ranges(*spans):
    out = set()
    for s in spans:
        if isinstance(s, tuple):
            out.update(range(s[0], s[1] + 1))
        else:
            out.add(s)
    return frozenset(out)


# The set of glyphs that join on both sides. It holds every form of the
# dual-joining letters, the medial khah 104 and the final yeh-hamza 234
# included: without them a letter typed after either took the shape of a word
# break (a right-joining letter its isolated form, a dual-joining one nothing).
DUAL_SET = _ranges((74, 77), (82, 93), (98, 105), (116, 126), (130, 140), (145, 155),
                   159, (164, 175), (178, 180), 183, 188, 189, 195, 196, (199, 201), 206,
                   207, (230, 235), (237, 239), 241)
RIGHT_SET = _ranges((65, 72), (106, 113), 176, 177, (184, 187), 197, 198)
NON_JOINING_SET = _ranges((1, 63), (94, 97), 142, 190, 208, 227, 229, (250, 253))
LIGATURE_SET = _ranges((191, 194), (220, 223))

# The letters of the tables, in table order (Unicode, logical).
DUAL_LETTERS = "ئبتثجحخسشصضطظعغفقكلمنهي"
RIGHT_LETTERS = "آأؤإاةدذرزوى"
LIGATURE_ALEFS = "إاأآ"  # the alef of each ligature row, lam being the first letter

# Teh marbuta's isolated form (right-joining row 6).
TEH_MARBUTA_ISOLATED = 184

# Letters that are not in the joining tables.
HAMZA = 190
BLANK = 32
# Non-joining signs beyond ASCII.
ARABIC_COMMA = 142
ARABIC_SEMICOLON = 208
ARABIC_QUESTION = 227
TATWEEL = 229
REF_OPEN = 250     # opens a book reference in an answer (never displayed)
REF_CLOSE = 251
ORNATE_OPEN = 252  # the ornate brackets of quotations, by visual shape
ORNATE_CLOSE = 253
CLOSING_SIGN = 246  # appended after a blank to terms that end in byte 41
STAR = 94
RUB_EL_HIZB = 95
END_OF_AYAH = 96
SAJDAH = 97
ALT_YEH_FINAL = 201


def letter_forms():
    """letter -> tuple of its forms in form-list order: initial, medial, final,
    isolated (dual-joining); final, isolated (right-joining); the only form."""
    forms = {}
    for ch, row in zip(DUAL_LETTERS, DUAL_TABLE):
        forms[ch] = row
    for ch, row in zip(RIGHT_LETTERS, RIGHT_TABLE):
        forms[ch] = row
    forms["ء"] = (HAMZA,)
    return forms


# Unicode presentation forms of each letter: (isolated, final, initial, medial).
_PRES_DUAL = {
    "ئ": 0xFE89, "ب": 0xFE8F, "ت": 0xFE95, "ث": 0xFE99, "ج": 0xFE9D, "ح": 0xFEA1,
    "خ": 0xFEA5, "س": 0xFEB1, "ش": 0xFEB5, "ص": 0xFEB9, "ض": 0xFEBD, "ط": 0xFEC1,
    "ظ": 0xFEC5, "ع": 0xFEC9, "غ": 0xFECD, "ف": 0xFED1, "ق": 0xFED5, "ك": 0xFED9,
    "ل": 0xFEDD, "م": 0xFEE1, "ن": 0xFEE5, "ه": 0xFEE9, "ي": 0xFEF1,
}
_PRES_RIGHT = {
    "آ": 0xFE81, "أ": 0xFE83, "ؤ": 0xFE85, "إ": 0xFE87, "ا": 0xFE8D, "ة": 0xFE93,
    "د": 0xFEA9, "ذ": 0xFEAB, "ر": 0xFEAD, "ز": 0xFEAF, "و": 0xFEED, "ى": 0xFEEF,
}
_PRES_LAM_ALEF = {"آ": 0xFEF5, "أ": 0xFEF7, "إ": 0xFEF9, "ا": 0xFEFB}

# Joining sides of a glyph as drawn: 'L' joins the next letter of reading on its
# left edge, 'R' the previous one on its right edge.
INITIAL, MEDIAL, FINAL, ISOLATED = "ini", "med", "fin", "iso"
JOIN_SIDES = {INITIAL: "L", MEDIAL: "LR", FINAL: "R", ISOLATED: ""}


def code_map():
    """glyph code -> (Unicode character to draw it with, joining sides, role)."""
    m = {}
    for ch, row in zip(DUAL_LETTERS, DUAL_TABLE):
        base = _PRES_DUAL[ch]
        for form, code in zip((INITIAL, MEDIAL, FINAL, ISOLATED), row):
            off = {ISOLATED: 0, FINAL: 1, INITIAL: 2, MEDIAL: 3}[form]
            m[code] = (chr(base + off), JOIN_SIDES[form], f"{ch} {form}")
    for ch, (fin, iso) in zip(RIGHT_LETTERS, RIGHT_TABLE):
        base = _PRES_RIGHT[ch]
        m[fin] = (chr(base + 1), "R", f"{ch} {FINAL}")
        m[iso] = (chr(base), "", f"{ch} {ISOLATED}")
    for alef, (fin, iso) in zip(LIGATURE_ALEFS, LIGATURE_TABLE):
        base = _PRES_LAM_ALEF[alef]
        m[fin] = (chr(base + 1), "R", f"ل{alef} {FINAL}")
        m[iso] = (chr(base), "", f"ل{alef} {ISOLATED}")
    m[ALT_YEH_FINAL] = (chr(_PRES_DUAL["ي"] + 1), "R", "ي final (alternative)")
    m[HAMZA] = ("ء", "", "ء")
    m[BLANK] = (" ", "", "blank")
    for b in range(33, 64):
        ch = chr(b)
        if ch.isdigit():
            ch = chr(0x660 + b - 48)  # drawn as Arabic-Indic digits
        m[b] = (ch, "", "sign")
    m[ARABIC_COMMA] = ("،", "", "sign")
    m[ARABIC_SEMICOLON] = ("؛", "", "sign")
    m[ARABIC_QUESTION] = ("؟", "", "sign")
    m[TATWEEL] = ("ـ", "LR", "tatweel")
    m[REF_OPEN] = ("«", "", "sign")
    m[REF_CLOSE] = ("»", "", "sign")
    m[ORNATE_OPEN] = ("\uFD3F", "", "sign")   # drawn at the right: opens to the left
    m[ORNATE_CLOSE] = ("\uFD3E", "", "sign")
    m[CLOSING_SIGN] = ("\u06DD", "", "sign")
    m[STAR] = ("\u066D", "", "sign")
    m[RUB_EL_HIZB] = ("\u06DE", "", "sign")
    m[END_OF_AYAH] = ("\u06DD", "", "sign")
    m[SAJDAH] = ("\u06E9", "", "sign")
    return m


def table_codes():
    """Every glyph code the typing engine's tables and sets name (the line
    breaks and other control codes excepted): the font must draw each."""
    codes = set(DUAL_SET) | RIGHT_SET | NON_JOINING_SET | LIGATURE_SET
    for row in DUAL_TABLE + RIGHT_TABLE + LIGATURE_TABLE:
        codes.update(row)
    return sorted(c for c in codes if c >= 32)
