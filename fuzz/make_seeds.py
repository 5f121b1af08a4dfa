"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

usage: /usr/bin/python3 fuzz/make_seeds.py   (from the repository's top folder)

Each seed is a small, well-formed example of the file kind (and a few
damaged ones), so that the fuzzer starts from every branch of the readers.
Inputs that once crashed a target are kept beside them as regression-*.
"""
import io
import os
import shutil
import struct
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "corpus")


def put(target, name, data):
    d = os.path.join(OUT, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def f8(v):
    return ("%8d" % v).encode()


# ---- index files: the first byte picks the record width (8 * (1 + b % 8))
put("index_file", "numbers", b"\x00" + b"".join(f8(v) for v in (1, 2, 30, -4, 99999999)) + b"\r\n")
put("index_file", "ranges", b"\x01" + b"".join(f8(a) + f8(b) for a, b in ((0, 2), (3, 3), (5, 1))) + b"\r\n")
put("index_file", "titles", b"\x02" + f8(0) + f8(12) + f8(7) + b"\r\n" + f8(12) + f8(5) + f8(8) + b"\n")
put("index_file", "garbled", b"\x01" + b"   12abc" + b"-0000001" + b"\x00" + f8(3) + b"\r")
put("index_file", "lines", b"\x03" + f8(1) * 4 + b"\r\n" + f8(2) * 4 + b"\r" + f8(3) * 4)

# ---- text files: the first byte counts (offset, length) pairs of 4 + 4 bytes
def text_seed(pairs, text):
    return bytes([len(pairs)]) + b"".join(struct.pack("<ii", o, n) for o, n in pairs) + text

put("text_source", "sections", text_seed([(0, 11), (11, 20), (5, 3)], b"lead line\r\nsection one\r\nsection two\r\n"))
put("text_source", "zero", text_seed([(0, 100), (4, 2)], b"abc\x00def"))
put("text_source", "outside", text_seed([(-5, 4), (1000, 10), (2, -1), (0, 0x7FFFFFFF)], b"short"))

# ---- titles files
put("titles", "crlf", b"".join(b"title %d\r\n" % i for i in range(1, 6)))
put("titles", "mixed", b"one\ntwo\rthree\r\nlast without end")
put("titles", "eof-mark", b"one\r\ntwo\x1aafter the mark\r\n")
put("titles", "too-many", b"".join(b"%d\r\n" % i for i in range(1, 123)))

# ---- stored form descriptions
for rel in ("shell/start/TForm6.form", "shell/info/Tfrm22.form", "shell/start/Tfirstflc.form",
            "shell/info/Tfrm24.form", "shell/menus/Tfrm51.form"):
    with open(os.path.join(ROOT, rel), "rb") as f:
        put("form_description", os.path.basename(rel), f.read().replace(
            os.path.basename(rel)[:-5].encode(), b"TFuzz", 1))
put("form_description", "every-kind", b"""# every kind of control
form TFuzz width=644 height=458 color=black border=none OnCreate=FormCreate
image m1 left=0 top=0 width=640 height=480 picture=m1.bmp
panel Panel1 left=100 top=50 width=120 height=80 bevel=none color=$FF0000
image Image1 parent=Panel1 left=1 top=1 width=118 height=78 cursor=2 tag=7
label lname left=10 top=400 width=300 height=30 font=rulo01 fontsize=14 bold fontcolor=clMaroon
  charset=symbol alignment=right transparent caption="\\xC7\\xE1 A"
memo me1 left=0 top=0 width=100 height=50
listbox ls1 left=0 top=60 width=100 height=50
combobox co1 left=0 top=120 width=100 height=20
radio r1 left=0 top=150 width=100 height=20
shape s1 left=0 top=180 width=10 height=10
timer Timer1 interval=250 enabled=false
media med1
ddeclient conv1 ddeservice=progman ddetopic=progman
""")

# A panel that names itself as its parent once hung the loader.
put("form_description", "regression-parent-loop", b"form TFuzz\npanel p parent=p\n")

# ---- pictures
def bmp_file(info, pixels):
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info)) + info + pixels


def info_header(w, h, bpp, compression, size, colours):
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, compression, size, 2835, 2835, colours, 0)


palette = b"".join(bytes((i * 37 % 256, 255 - i * 53 % 256, i * 91 % 256, 0)) for i in range(16))
im = Image.new("RGB", (7, 5))
for y in range(5):
    for x in range(7):
        im.putpixel((x, y), (x * 36, y * 50, (x + y) * 20))
for mode, name in (("1", "1bit"), ("P", "8bit"), ("RGB", "24bit")):
    b = io.BytesIO()
    (im.convert(mode) if mode != "P" else im.quantize(16)).save(b, "BMP")
    put("picture", name + ".bmp", b.getvalue())
b = io.BytesIO()
im.convert("RGBA").save(b, "BMP")
put("picture", "32bit.bmp", b.getvalue())
# 4 bits, 16 bits 5-6-5, RLE8, RLE4 and the old core header, written by hand.
rows4 = b"".join(bytes(((x * 2 + y) % 16 << 4 | (x * 2 + 1 + y) % 16) for x in range(4)) for y in range(5))
put("picture", "4bit.bmp", bmp_file(info_header(7, 5, 4, 0, len(rows4), 16) + palette, rows4))
rows16 = b"".join(struct.pack("<7H", *[(x * 4 << 11) | (y * 12 << 5) | (x + y) for x in range(7)]) + b"\0\0"
                  for y in range(5))
put("picture", "16bit-565.bmp", bmp_file(info_header(7, 5, 16, 3, len(rows16), 0) +
                                        struct.pack("<III", 0xF800, 0x07E0, 0x001F), rows16))
rle8 = b"\x00\x03\x01\x02\x03\x00\x04\x05\x00\x00" * 4 + b"\x00\x02\x02\x01\x07\x06\x00\x01"
put("picture", "rle8.bmp", bmp_file(info_header(7, 5, 8, 1, len(rle8), 16) + palette, rle8))
rle4 = b"\x07\x12\x00\x00\x03\x34\x00\x04\x56\x78\x00\x00\x00\x00\x00\x01"
put("picture", "rle4.bmp", bmp_file(info_header(7, 5, 4, 2, len(rle4), 16) + palette, rle4))
core = struct.pack("<IHHHH", 12, 3, 2, 1, 24)
put("picture", "core-24bit.bmp", bmp_file(core, b"\x10\x20\x30" * 3 + b"\0\0\0" + b"\x40\x50\x60" * 3 + b"\0\0\0"))
# The 29-byte file whose header claims 60000 by 60000 pixels.
put("picture", "huge-core-header.bmp", bmp_file(struct.pack("<IHHHH", 12, 60000, 60000, 1, 24), b"\x7f" * 3))
for progressive in (False, True):
    b = io.BytesIO()
    im.resize((16, 16)).save(b, "JPEG", quality=80, progressive=progressive)
    put("picture", "progressive.jpg" if progressive else "baseline.jpg", b.getvalue())

# ---- fonts: the tests' small symbol font
with tempfile.TemporaryDirectory() as tmp:
    subprocess.check_call([sys.executable, os.path.join(ROOT, "toolkit/tests/fixtures/make_symbol_font.py"), tmp])
    os.makedirs(os.path.join(OUT, "font"), exist_ok=True)
    for name in ("rulo01.ttf", "rulo01b.ttf"):
        shutil.copy(os.path.join(tmp, name), os.path.join(OUT, "font", name))
