"""The search dialog's typing tables: the key table "data\\13.txt" (character
code -> letter number), the form range table "data\\1c2.txt" (letter -> rows of
its forms) and the form list "data\\1c1.txt" (one glyph code per row). The
forms of each letter are exactly its row of the typing engine's built-in
tables, so that typing classifies the neighbours it builds."""

from .. import codes, encode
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


# ---------------------------------------------------------------- the search manifest

# Builders of the searchable titles of each list: ctx -> [(titles file,
# offset, length, logical text)].
_SEARCHABLE = []


def searchable(titles):
    """Offers a list's titles to the search manifest."""
    _SEARCHABLE.append(titles)


def keys_of(text):
    """The Latin keys that type text letter by letter, or None when one of its
    characters has no key."""
    out = []
    for ch in encode.clean(text):
        k = key_of(ch)
        if k is None:
            return None
        out.append(k)
    return "".join(out)


def typed_runs(text):
    """The runs of letters of text between blanks, signs and digits, each with
    its keys."""
    runs, current = [], ""
    for ch in encode.clean(text) + " ":
        if ch != " " and not ch.isdigit() and key_of(ch) is not None:
            current += ch
            continue
        if current:
            runs.append(current)
        current = ""
    return [(r, keys_of(r)) for r in runs]


@datafile("typing\\searchable.txt", kind="text")
def search_manifest(ctx):
    """For the tests: every searchable title with the keys that type it. A
    line is the titles file, the title's offset and length, then "title" and
    the keys of the whole title, or "word" and the keys of one of its words
    (a title with digits or signs, which typing cannot enter whole)."""
    lines = []
    for titles in _SEARCHABLE:
        for name, offset, length, text in titles(ctx):
            whole = keys_of(text)
            if whole is not None and not any(c.isdigit() for c in text):
                lines.append(f"{name}\t{offset}\t{length}\ttitle\t{whole}")
                continue
            for _run, keys in typed_runs(text):
                lines.append(f"{name}\t{offset}\t{length}\tword\t{keys}")
    return ("\r\n".join(lines) + "\r\n").encode("latin-1")
