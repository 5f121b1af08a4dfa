"""Reader of the stored form descriptions (`<FormClass>.form`).

A control line starts with its kind and name; indented lines continue the
control above. Values are bare words or double-quoted strings; a flag alone
means true. Positions of controls inside panels are made absolute here.
"""

import glob
import os
import re

KINDS = {"form", "label", "image", "panel", "shape", "memo", "listbox", "combobox", "radio",
         "timer", "media", "ddeclient"}
VISUAL = KINDS - {"form", "timer", "media", "ddeclient"}

_TOKEN = re.compile(r'\s*([A-Za-z_][A-Za-z0-9_]*)(?:=("(?:[^"\\]|\\.)*"|\S+))?')
_ESCAPE = re.compile(r'\\(x[0-9A-Fa-f]{2}|.)')


class FormError(ValueError):
    pass


def _unquote(value):
    if value is None:
        return True
    if value.startswith('"'):
        def repl(m):
            e = m.group(1)
            if e[0] == "x":
                return chr(int(e[1:], 16))
            return {"n": "\n", "r": "\r"}.get(e, e)
        return _ESCAPE.sub(repl, value[1:-1])
    return value


class Control:
    def __init__(self, kind, name, props, line):
        self.kind = kind
        self.name = name
        self.props = props
        self.line = line
        self.children = []
        self.parent = None
        self.z = 0  # position in the form's flattened back-to-front order

    def get(self, key, default=None):
        return self.props.get(key, default)

    def int(self, key, default=0):
        v = self.props.get(key)
        if v is None or v is True:
            return default
        try:
            return int(v)
        except ValueError:
            raise FormError(f"line {self.line}: {key}={v!r} is not a number")

    def flag(self, key, default=False):
        v = self.props.get(key)
        if v is None:
            return default
        if v is True:
            return True
        return str(v).lower() in ("true", "1", "yes")

    @property
    def rect(self):
        """(left, top, width, height) relative to the parent."""
        return (self.int("left"), self.int("top"), self.int("width"), self.int("height"))

    @property
    def abs_rect(self):
        """(left, top, width, height) on the form."""
        x, y, w, h = self.rect
        p = self.parent
        while p is not None and p.kind != "form":
            px, py, _, _ = p.rect
            x, y = x + px, y + py
            p = p.parent
        return (x, y, self.int("width"), self.int("height"))

    @property
    def picture(self):
        return self.props.get("picture")

    @property
    def visible(self):
        """Visible on the form itself and through every parent."""
        c = self
        while c is not None and c.kind != "form":
            if not c.flag("visible", True):
                return False
            c = c.parent
        return True

    def events(self):
        return {k: v for k, v in self.props.items() if k.startswith("On")}

    def __repr__(self):
        return f"<{self.kind} {self.name} {self.abs_rect}>"


class Form:
    def __init__(self, path, controls):
        self.path = path
        self.root = controls[0]
        self.name = self.root.name
        self.controls = controls[1:]
        self.by_name = {c.name: c for c in self.controls}

    @property
    def width(self):
        return self.root.int("width", 640)

    @property
    def height(self):
        return self.root.int("height", 480)

    def pictures(self):
        """picture name -> controls that show it, in z-order."""
        out = {}
        for c in self.controls:
            if c.kind == "image" and c.picture:
                out.setdefault(c.picture, []).append(c)
        return out

    def visual(self):
        return [c for c in self.controls if c.kind in VISUAL]


def parse(text, path="<form>"):
    controls = []
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip()
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        continued = line[0] in " \t"
        tokens = []
        pos = 0
        while pos < len(line):
            if line[pos:].strip() == "":
                break
            m = _TOKEN.match(line, pos)
            if not m:
                raise FormError(f"{path}:{lineno}: cannot read {line[pos:]!r}")
            tokens.append((m.group(1), m.group(2)))
            pos = m.end()
        if not continued:
            kind, _ = tokens[0]
            if kind not in KINDS or len(tokens) < 2 or tokens[1][1] is not None:
                raise FormError(f"{path}:{lineno}: a control line starts with a kind and a name")
            if not controls and kind != "form":
                raise FormError(f"{path}:{lineno}: the first control is the form")
            props = {k: _unquote(v) for k, v in tokens[2:]}
            controls.append(Control(kind, tokens[1][0], props, lineno))
        else:
            if not controls:
                raise FormError(f"{path}:{lineno}: continuation before any control")
            controls[-1].props.update({k: _unquote(v) for k, v in tokens})
    if not controls:
        raise FormError(f"{path}: empty form description")
    root = controls[0]
    names = {c.name: c for c in controls[1:]}
    for c in controls[1:]:
        pname = c.get("parent")
        parent = names.get(pname) if pname and pname is not True else root
        if parent is None:
            raise FormError(f"{path}:{c.line}: parent {pname!r} is not declared")
        c.parent = parent
        parent.children.append(c)
    # Flattened z-order: back to front, a panel's children just above it.
    order = []

    def walk(node):
        for child in node.children:
            order.append(child)
            walk(child)
    walk(root)
    for z, c in enumerate(order):
        c.z = z
    return Form(path, [root] + order)


def load(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), path)


def find_forms(dirs):
    """All `*.form` files under the given folders, one per form class (the
    first found wins), sorted by class name."""
    found = {}
    for d in dirs:
        for path in sorted(glob.glob(os.path.join(d, "**", "*.form"), recursive=True)):
            form = load(path)
            found.setdefault(form.name, form)
    return [found[k] for k in sorted(found)]
