"""Pictures in data1 that the screens load by name: the section menus' back
button (normal and lit) and the list screens' search button (normal and lit).
They are painted by the same code as the stored pictures they stand in for,
so a stored back button equals "data1\\veram002.bmp"."""

import io

from ..art.styles import back_button, search_button
from .framework import datafile


def _bmp(img):
    buf = io.BytesIO()
    img.convert("RGB").save(buf, format="BMP")
    return buf.getvalue()


@datafile("data1\\veram001.bmp", kind="picture")
def back_lit(ctx):
    return _bmp(back_button(ctx.fonts(), True))


@datafile("data1\\veram002.bmp", kind="picture")
def back_normal(ctx):
    return _bmp(back_button(ctx.fonts(), False))


@datafile("data1\\veramb1.bmp", kind="picture")
def search_normal(ctx):
    return _bmp(search_button(ctx.fonts(), False))


@datafile("data1\\veramb2.bmp", kind="picture")
def search_lit(ctx):
    return _bmp(search_button(ctx.fonts(), True))
