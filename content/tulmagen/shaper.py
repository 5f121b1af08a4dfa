"""The search dialog's typing rules, used to encode every searchable title
exactly as typing it letter by letter builds it.

A query is a bytearray of glyph codes in visual order with a caret index; a
typed letter is given by its forms (4: initial, medial, final, isolated;
2: final, isolated; 1: the only form). Neighbours: the successor is the byte
left of the caret, the predecessor the byte right of it.
"""

from . import codes

# Columns: class number -> (table, column index).
_COLUMNS = {
    1: (codes.DUAL_TABLE, 0), 2: (codes.DUAL_TABLE, 1), 3: (codes.DUAL_TABLE, 2),
    4: (codes.DUAL_TABLE, 3), 5: (codes.RIGHT_TABLE, 0), 6: (codes.RIGHT_TABLE, 1),
    7: (codes.LIGATURE_TABLE, 0), 8: (codes.LIGATURE_TABLE, 1),
}
INITIAL, MEDIAL, FINAL, ISOLATED, RFINAL, RISOLATED, LFINAL, LISOLATED = range(1, 9)
_RIGHT_FINAL_COLUMN = frozenset(r[0] for r in codes.RIGHT_TABLE)


def neighbour_class(glyph, last_column):
    """(class, row) of glyph over the columns 1..last_column; (0, -1) if none."""
    for cls in range(1, last_column + 1):
        table, col = _COLUMNS[cls]
        for row, forms in enumerate(table):
            if forms[col] == glyph:
                return cls, row
    return 0, -1


class Neighbour:
    """A neighbour glyph with its class; reform() moves it to another column
    of the same table."""

    def __init__(self, glyph, last_column):
        self.glyph = glyph
        self.cls, self.row = neighbour_class(glyph, last_column)

    def reform(self, cls):
        table, col = _COLUMNS[cls]
        self.glyph = table[self.row][col]
        self.cls = cls

    def reform_by(self, mapping):
        """Re-forms by {current class: new class}."""
        if self.cls in mapping:
            self.reform(mapping[self.cls])


def _type_four(forms, succ, pred):
    ini, med, fin, iso = forms
    if succ is None and pred is None:
        return iso
    if succ is None:
        g = pred.glyph
        if g in codes.RIGHT_SET or g in codes.NON_JOINING_SET or g in codes.LIGATURE_SET:
            return iso
        if g in codes.DUAL_SET:
            pred.reform_by({ISOLATED: INITIAL, FINAL: MEDIAL})
            return fin
        return None
    if pred is None:
        g = succ.glyph
        if g in codes.NON_JOINING_SET:
            return iso
        if g in _RIGHT_FINAL_COLUMN:
            return ini
        if g in codes.DUAL_SET or succ.cls == RISOLATED or succ.cls == LISOLATED:
            if succ.cls == ISOLATED:
                succ.reform(FINAL)
            elif succ.cls == INITIAL:
                succ.reform(MEDIAL)
            elif succ.cls == RISOLATED:
                succ.reform(RFINAL)
            elif succ.cls == LISOLATED:
                succ.reform(LFINAL)
            return ini
        return None
    succ_cls = succ.cls
    succ.reform_by({INITIAL: MEDIAL, ISOLATED: FINAL, RISOLATED: RFINAL, LISOLATED: LFINAL})
    pred.reform_by({FINAL: MEDIAL, ISOLATED: INITIAL})
    # Between a predecessor and a ligature the form is not settled by the
    # rules; a final ligature takes the medial form, an isolated one the initial.
    if succ_cls == LFINAL:
        return med
    if succ_cls == LISOLATED:
        return ini
    accepts = succ.glyph in codes.DUAL_SET or succ.glyph in _RIGHT_FINAL_COLUMN
    joins = pred.glyph in codes.DUAL_SET
    if accepts and joins:
        return med
    if accepts:
        return ini
    if joins:
        return fin
    return iso


def _type_two(forms, succ, pred):
    fin, iso = forms
    if succ is not None:
        succ.reform_by({MEDIAL: INITIAL, FINAL: ISOLATED, RFINAL: RISOLATED, LFINAL: LISOLATED})
    if pred is None:
        return iso
    pred.reform_by({FINAL: MEDIAL, ISOLATED: INITIAL})
    return fin if pred.glyph in codes.DUAL_SET else iso


def _type_one(forms, succ, pred):
    if pred is not None:
        pred.reform_by({INITIAL: ISOLATED, MEDIAL: FINAL})
    if succ is not None:
        succ.reform_by({FINAL: ISOLATED, MEDIAL: INITIAL, RFINAL: RISOLATED, LFINAL: LISOLATED})
    return forms[0]


def apply_ligature_rule(query):
    """Replaces the first pair of the ligature pair table (in table order) at
    its first occurrence by its ligature; at most one pair per call."""
    for left, right, lig in codes.LIGATURE_PAIRS:
        for i in range(len(query) - 1):
            if query[i] == left and query[i + 1] == right:
                query[i:i + 2] = bytes([lig])
                return


def type_letter(query, caret, forms):
    """Types one letter with the given forms at caret; returns the new query
    (the caret index stays where it was)."""
    left, right = bytearray(query[:caret]), bytearray(query[caret:])
    succ = Neighbour(left[-1], 8) if left else None
    pred = Neighbour(right[0], 6) if right else None
    typer = {4: _type_four, 2: _type_two, 1: _type_one}.get(len(forms))
    inserted = typer(forms, succ, pred) if typer else None
    if inserted is None:
        return bytearray(query)
    if succ is not None:
        left[-1] = succ.glyph
    if pred is not None:
        right[0] = pred.glyph
    new = left + bytes([inserted]) + right
    apply_ligature_rule(new)
    return new


def type_word(forms_seq):
    """Types the letters (each given by its forms) one after another into an
    empty query, the caret at the left end, as a user types a query."""
    query = bytearray()
    for forms in forms_seq:
        query = type_letter(query, 0, forms)
    return bytes(query)
