"""The framework of the data files: every file is declared once, by its
program name ("data\\veram002"), with the group (module) that builds it and,
for an index file, its record layout; builders return the file's bytes.

Layouts follow the program's conventions: an index file is ONE line of
back-to-back records of W characters, every field 8 characters holding a
right-aligned decimal integer; a line file has lines ending in CR LF; a text
file is raw glyph bytes addressed by (offset, length) from an index record.
"""

import os
import re

from .. import progress

CRLF = b"\r\n"
FIELD = 8

REGISTRY = {}
_FIELD_RE = re.compile(r" *([+-]?[0-9]+)")


class DataError(ValueError):
    pass


def host_path(root, name):
    """The path under root of a program file name (backslash-separated)."""
    return os.path.join(root, *name.split("\\"))


def field_text(value):
    if not isinstance(value, int) or isinstance(value, bool):
        raise DataError(f"field {value!r} is not an integer")
    if not -2**31 <= value < 2**31:
        raise DataError(f"field {value} is not a 32-bit integer")
    text = str(value)
    if len(text) > FIELD:
        raise DataError(f"field {value} does not fit {FIELD} characters")
    return text.rjust(FIELD)


class Layout:
    """A record layout of an index file: named fields of 8 characters."""

    def __init__(self, *fields, fixed_count=None, first=0):
        self.fields = list(fields)
        self.width = FIELD * len(fields)
        self.fixed_count = fixed_count
        self.first = first  # the number of the first record (0 or 1)

    def write(self, records, closing=CRLF):
        """records: tuples in field order, or dicts by field name."""
        out = []
        for i, rec in enumerate(records):
            if isinstance(rec, dict):
                unknown = set(rec) - set(self.fields)
                if unknown:
                    raise DataError(f"record {i}: unknown fields {sorted(unknown)}")
                rec = [rec.get(f, 0) for f in self.fields]
            if len(rec) != len(self.fields):
                raise DataError(f"record {i} has {len(rec)} fields, the layout {len(self.fields)}")
            out.append("".join(field_text(v) for v in rec))
        if self.fixed_count is not None and len(out) < self.fixed_count:
            raise DataError(f"{len(out)} records, the reader takes {self.fixed_count}")
        return "".join(out).encode("ascii") + (closing or b"")

    def read(self, data):
        """The records of a file as the program reads them: the lines joined,
        each followed by CR LF; (L + 2) div W records unless the reader fixes
        the count; every field a decimal integer."""
        text = data.split(b"\0", 1)[0].decode("latin-1")
        lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        joined = "".join(line + "\r\n" for line in lines)
        count = self.fixed_count if self.fixed_count is not None else len(joined) // self.width
        records = []
        for r in range(count):
            rec = []
            for k in range(len(self.fields)):
                start = r * self.width + FIELD * k
                chunk = joined[start:start + FIELD]
                m = _FIELD_RE.fullmatch(chunk)
                if not m or not -2**31 <= int(m.group(1)) < 2**31:
                    raise DataError(f"'{chunk}' is not a valid integer value")
                value = int(m.group(1))
                rec.append(value)
            records.append(tuple(rec))
        return records


NUMBER_LIST = Layout("value")
RANGE_TABLE = Layout("first", "last")
TOPIC_INDEX = Layout("offset", "length")


def line_file(lines):
    """A line file: each line (glyph bytes) followed by CR LF."""
    out = bytearray()
    for i, line in enumerate(lines):
        bad = set(line) & {0, 10, 13, 26}
        if bad:
            raise DataError(f"line {i + 1} holds the bytes {sorted(bad)}")
        out += line + CRLF
    return bytes(out)


def read_line_file(data):
    """The lines of a line file as the program reads them (CR LF or LF ends a
    line, byte 26 ends the file, a last line without an end still counts)."""
    data = data.split(b"\x1a", 1)[0]
    lines = data.replace(b"\r\n", b"\n").split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return lines


class TextStore:
    """A text file under construction: texts appended one after another."""

    def __init__(self):
        self.data = bytearray()

    def add(self, text):
        if 0 in text:
            raise DataError("a text holds a zero byte")
        offset = len(self.data)
        self.data += text
        return offset, len(text)

    def bytes(self):
        return bytes(self.data)


class DataFile:
    def __init__(self, name, group, build, layout=None, kind="index"):
        self.name = name
        self.group = group
        self.build = build
        self.layout = layout
        self.kind = kind  # index, text, line, picture, sound, video


def datafile(name, layout=None, kind=None, group=None):
    """Declares the builder of one file: build(ctx) -> bytes."""
    def register(fn):
        g = group or fn.__module__.rsplit(".", 1)[-1]
        if name in REGISTRY:
            raise DataError(f"{name} is declared twice")
        k = kind or ("index" if layout is not None else "text")
        REGISTRY[name] = DataFile(name, g, fn, layout, k)
        return fn
    return register


class Context:
    """What builders share: the folder of the fonts (for measuring and for
    drawing pictures) and a cache for data several files are made from."""

    def __init__(self, font_dir):
        self.font_dir = font_dir
        self.cache = {}
        self._fonts = None
        self._metrics = {}

    def metrics(self, bold=True):
        if bold not in self._metrics:
            from ..encode import Metrics
            self._metrics[bold] = Metrics(os.path.join(self.font_dir, "rulo01b.ttf" if bold else "rulo01.ttf"))
        return self._metrics[bold]

    def fonts(self):
        if self._fonts is None:
            from ..art.draw import Fonts
            self._fonts = Fonts(self.font_dir)
        return self._fonts

    def once(self, key, make):
        if key not in self.cache:
            self.cache[key] = make()
        return self.cache[key]


def build(out_dir, ctx, groups=None, names=None):
    """Writes the declared files (all, or those of the given groups or
    names) under out_dir; returns the paths written."""
    written = []
    chosen = [name for name in sorted(REGISTRY)
              if (groups is None or REGISTRY[name].group in groups) and (names is None or name in names)]
    for k, name in enumerate(chosen, 1):
        df = REGISTRY[name]
        progress.report("data", k, len(chosen), name)
        data = df.build(ctx)
        path = host_path(out_dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        written.append(path)
    return written
