"""The search dialog's typing tables: the key table "data\\13.txt" (character
code -> letter number), the form range table "data\\1c2.txt" (letter -> rows of
its forms) and the form list "data\\1c1.txt" (one glyph code per row). The
forms of each letter are exactly its row of the typing engine's built-in
tables, so that typing classifies the neighbours it builds."""

from .. import codes
from .framework import NUMBER_LIST, RANGE_TABLE, Layout, datafile

# Letter numbers in order, with the key of the standard Arabic keyboard
# layout that types each (the Latin layout's character).
LETTERS = [
    ("ء", "x"), ("آ", "N"), ("أ", "H"), ("ؤ", "c"), ("إ", "Y"), ("ئ", "z"), ("ا", "h"), ("ب", "f"),
    ("ة", "m"), ("ت", "j"), ("ث", "e"), ("ج", "["), ("ح", "p"), ("خ", "o"), ("د", "]"), ("ذ", "`"),
    ("ر", "v"), ("ز", "."), ("س", "s"), ("ش", "a"), ("ص", "w"), ("ض", "q"), ("ط", "'"), ("ظ", "/"),
    ("ع", "u"), ("غ", "y"), ("ف", "t"), ("ق", "r"), ("ك", ";"), ("ل", "g"), ("م", "l"), ("ن", "k"),
    ("ه", "i"), ("و", ","), ("ى", "n"), ("ي", "d"), (" ", " "),
] + [(str(d), str(d)) for d in range(10)]

KEY_FIELDS = 127


def letter_forms():
    forms = codes.letter_forms()
    out = []
    for ch, _key in LETTERS:
        if ch == " ":
            out.append((codes.BLANK,))
        elif ch.isdigit():
            out.append((ord(ch),))
        else:
            out.append(forms[ch])
    return out


def key_of(ch):
    """The Latin character that types letter ch."""
    for letter, key in LETTERS:
        if letter == ch:
            return key
    return None


@datafile("data\\13.txt", layout=Layout("letter", fixed_count=KEY_FIELDS, first=1))
def key_table(ctx):
    fields = [0] * KEY_FIELDS
    for number, (_ch, key) in enumerate(LETTERS, 1):
        fields[ord(key) - 1] = number
    return NUMBER_LIST.write([(v,) for v in fields])


@datafile("data\\1c1.txt", layout=NUMBER_LIST)
def form_list(ctx):
    rows = [0]  # row 0 can never be a first row: 0 means "no forms"
    for forms in letter_forms():
        rows.extend(forms)
    return NUMBER_LIST.write([(v,) for v in rows])


@datafile("data\\1c2.txt", layout=RANGE_TABLE)
def form_ranges(ctx):
    records = [(0, 0)]
    row = 1
    for forms in letter_forms():
        records.append((row, row + len(forms) - 1))
        row += len(forms)
    return RANGE_TABLE.write(records)
