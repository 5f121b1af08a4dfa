"""Encoder from ordinary Arabic text (Unicode, logical order) to the program's
glyph-code strings (one byte per glyph, visual order: the first byte is drawn
leftmost).

`encode_line` is a standard contextual shaper with the lam-alef ligatures.
`encode_title` encodes a title that a list's search must find: the same bytes,
checked against `type_text`, the search dialog's typing rules applied letter by
letter, so that typing any word of the title builds exactly its bytes.
Multi-line texts are encoded line by line, in reading order, joined by CR LF.
"""

from . import codes, shaper

FORMS = codes.letter_forms()
DUAL = set(codes.DUAL_LETTERS)
RIGHT = set(codes.RIGHT_LETTERS) | {"ة"}
TATWEEL = "ـ"
CRLF = b"\r\n"

# Signs by their logical character: the ASCII signs below 64, and the Arabic
# ones. Brackets are chosen by their visual shape: in right-to-left text an
# opening bracket stands at the right and opens to the left.
SIGNS = {chr(b): b for b in range(32, 64) if not chr(b).isdigit()}
SIGNS.update({
    "(": 41, ")": 40, "<": 62, ">": 60,
    "،": codes.ARABIC_COMMA, "؛": codes.ARABIC_SEMICOLON, "؟": codes.ARABIC_QUESTION,
    "\uFD3F": codes.ORNATE_OPEN, "\uFD3E": codes.ORNATE_CLOSE,
    "۞": codes.RUB_EL_HIZB, "٭": codes.STAR, "۩": codes.SAJDAH,
})
DIGIT_JOINERS = set("./:,")


class EncodeError(ValueError):
    pass


def clean(text):
    """Drops the vowel marks and other combining marks the font does not draw."""
    return "".join(c for c in text if not ("\u064B" <= c <= "\u065F" or c == "\u0670"))


def _digit(c):
    if "0" <= c <= "9":
        return ord(c)
    if "\u0660" <= c <= "\u0669":
        return 48 + ord(c) - 0x660
    if "\u06F0" <= c <= "\u06F9":
        return 48 + ord(c) - 0x6F0
    return None


def _units(text):
    """Splits a logical line into units: ('letter', ch), ('sign', code) and
    ('digits', bytes in reading order)."""
    text = clean(text)
    units = []
    i = 0
    while i < len(text):
        c = text[i]
        if _digit(c) is not None:
            j = i
            run = bytearray()
            while j < len(text) and (_digit(text[j]) is not None or (
                    text[j] in DIGIT_JOINERS and j + 1 < len(text) and _digit(text[j + 1]) is not None
                    and run)):
                d = _digit(text[j])
                run.append(d if d is not None else ord(text[j]))
                j += 1
            units.append(("digits", bytes(run)))
            i = j
            continue
        if c in FORMS or c == TATWEEL:
            units.append(("letter", c))
        elif c in SIGNS:
            units.append(("sign", SIGNS[c]))
        elif c in "\r\n":
            raise EncodeError("line breaks belong between lines, not inside one")
        else:
            raise EncodeError(f"no glyph code for {c!r} (U+{ord(c):04X}) in {text!r}")
        i += 1
    return units


def type_text(text):
    """A line as typing it letter by letter builds it, the caret at the left
    end (signs as one-form letters; a digit run placed as a block, since
    typing would reverse it)."""
    query = bytearray()
    for kind, value in _units(text):
        if kind == "letter":
            if value == TATWEEL:
                continue
            query = shaper.type_letter(query, 0, FORMS[value])
        elif kind == "sign":
            query = shaper.type_letter(query, 0, (value,))
        else:
            query = shaper.type_letter(query, 0, (value[0],))
            query[0:1] = value
    return bytes(query)


def encode_title(text):
    """A title that the search dialog can find: its encoding, checked to be
    exactly what typing each of its words builds; a word that typing builds
    otherwise raises EncodeError."""
    line = encode_line(text)
    for word in clean(text).split():
        if any(_digit(c) is not None for c in word):
            continue  # numbers cannot be typed in reading order anyway
        if type_text(word) != encode_line(word):
            raise EncodeError(f"{word!r} of the title {text!r} cannot be typed as it is shaped")
    return line


def _joins_left(c):
    return c in DUAL or c == TATWEEL


def _joins_right(c):
    return c in DUAL or c in RIGHT or c == TATWEEL


def _shape_run(letters):
    """Glyph codes, in logical order, of a run of letters by the standard
    joining rules with the lam-alef ligatures."""
    out = []
    n = len(letters)
    i = 0
    while i < n:
        c = letters[i]
        prev = letters[i - 1] if i > 0 else None
        join_prev = prev is not None and _joins_left(prev) and _joins_right(c)
        if c == "ل" and i + 1 < n and letters[i + 1] in codes.LIGATURE_ALEFS:
            row = codes.LIGATURE_TABLE[codes.LIGATURE_ALEFS.index(letters[i + 1])]
            out.append(row[0] if join_prev else row[1])
            i += 2
            continue
        nxt = letters[i + 1] if i + 1 < n else None
        join_next = nxt is not None and _joins_left(c) and _joins_right(nxt)
        if c == TATWEEL:
            out.append(codes.TATWEEL)
        elif len(FORMS[c]) == 4:
            ini, med, fin, iso = FORMS[c]
            out.append(med if join_prev and join_next else fin if join_prev else
                       ini if join_next else iso)
        elif len(FORMS[c]) == 2:
            fin, iso = FORMS[c]
            out.append(fin if join_prev else iso)
        else:
            out.append(FORMS[c][0])
        i += 1
    return out


def encode_line(text):
    """One line by the standard shaper, in visual order."""
    pieces = []  # logical order; each piece is bytes in its own drawing order
    run = []

    def flush():
        for code in _shape_run(run):
            pieces.append(bytes([code]))
        run.clear()

    for kind, value in _units(text):
        if kind == "letter":
            run.append(value)
            continue
        flush()
        pieces.append(bytes([value]) if kind == "sign" else value)
    flush()
    return b"".join(reversed(pieces))


def encode_lines(lines, title=False):
    enc = encode_title if title else encode_line
    return CRLF.join(enc(line) for line in lines)


class Metrics:
    """Advance widths of the display font, to lay texts out in pixels."""

    def __init__(self, font_path):
        from fontTools.ttLib import TTFont
        font = TTFont(font_path)
        self.upm = font["head"].unitsPerEm
        cmap = font["cmap"].tables[0].cmap
        hmtx = font["hmtx"]
        self.advance = {}
        for b in range(256):
            name = cmap.get(0xF000 + b)
            if name is not None:
                self.advance[b] = hmtx[name][0]

    def width(self, data, px):
        """Width in pixels of glyph codes drawn at a character height of px."""
        units = sum(self.advance.get(b, 0) for b in data if b not in (10, 13))
        return units * px / self.upm

    def wrap(self, text, px, max_width):
        """Breaks a logical paragraph into logical lines whose encoding fits."""
        lines, current = [], ""
        for word in text.split():
            candidate = f"{current} {word}" if current else word
            if current and self.width(encode_line(candidate), px) > max_width:
                lines.append(current)
                current = word
            else:
                current = candidate
        if current:
            lines.append(current)
        return lines
