"""The shell's data files: the titles file and the credits file."""

from .. import catalog, encode
from .framework import datafile, line_file


def titles_lines():
    """Line i of the titles file (glyph codes), i = 1..TITLE_LINES. Headings
    and names, never searched: shaped as written."""
    return [encode.encode_line(catalog.TITLES[i]) for i in range(1, catalog.TITLE_LINES + 1)]


@datafile("data\\veram002", kind="line")
def titles_file(ctx):
    return line_file(titles_lines())


@datafile("data\\veram001", kind="line")
def credits_file(ctx):
    return line_file([encode.encode_line(line) for line in catalog.CREDITS])
