#!/usr/bin/python3
"""Generates tulma's demonstration content.

  generate.py fonts --out DEMO
      the display fonts "rulo01.ttf" and "rulo01b.ttf" (with their licence)
  generate.py art --fonts DEMO --res RES FORM_DIR...
      the stored artwork of every form found under the folders
      (RES/art/<FormClass>/<picture>), the cursors, category icons and the
      program icon
  generate.py data --fonts DEMO --out DEMO [--group G]... [--exclude G]...
      the data files of the demonstration content folder
  generate.py list
      the declared data files, by group
  --preview DIR (with art) also writes DIR/<FormClass>.png, each screen as it
      looks when it opens (the main menu with its strips, a section menu with
      its panorama and icons)

--stamp FILE touches FILE when the step has succeeded.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def _touch(path):
    if path:
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "w") as f:
            f.write("ok\n")


def cmd_fonts(args):
    from tulmagen import fontbuild
    fontbuild.build_all(args.out)


def cmd_art(args):
    from tulmagen import forms
    from tulmagen.art import painters, resources
    resources.write_resources(args.res)
    painters.paint_all(forms.find_forms(args.forms), args.fonts, args.res)
    if args.preview:
        from tulmagen.art import preview
        preview.write_previews(args.forms, args.res, args.preview)


def cmd_data(args):
    from tulmagen import data  # noqa: F401  (declares every file)
    from tulmagen.data import framework
    groups = {df.group for df in framework.REGISTRY.values()}
    if args.group:
        groups &= set(args.group)
    groups -= set(args.exclude or [])
    ctx = framework.Context(args.fonts)
    framework.build(args.out, ctx, groups=groups)


def cmd_list(args):
    from tulmagen import data  # noqa: F401
    from tulmagen.data import framework
    for name, df in sorted(framework.REGISTRY.items(), key=lambda kv: (kv[1].group, kv[0])):
        print(f"{df.group:10} {df.kind:8} {name}")


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="cmd", required=True)
    f = sub.add_parser("fonts")
    f.add_argument("--out", required=True)
    a = sub.add_parser("art")
    a.add_argument("--fonts", required=True)
    a.add_argument("--res", required=True)
    a.add_argument("--preview")
    a.add_argument("forms", nargs="*")
    d = sub.add_parser("data")
    d.add_argument("--fonts", required=True)
    d.add_argument("--out", required=True)
    d.add_argument("--group", action="append")
    d.add_argument("--exclude", action="append")
    sub.add_parser("list")
    for s in (f, a, d):
        s.add_argument("--stamp")
    args = p.parse_args(argv)
    {"fonts": cmd_fonts, "art": cmd_art, "data": cmd_data, "list": cmd_list}[args.cmd](args)
    _touch(getattr(args, "stamp", None))


if __name__ == "__main__":
    main()
