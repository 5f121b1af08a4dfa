"""Sounds and the introductory video: the menu music "data1\\veram.wav" (a
seamless loop), the launcher's chime "data1\\setup.wav" and the intro video
"data1\\veram.avi" (320 by 240, uncompressed frames with PCM sound)."""

import io
import math
import struct
import wave

import numpy as np
from PIL import Image

from .. import catalog
from .framework import datafile

RATE = 22050


def wav_bytes(samples, rate=RATE):
    """16-bit mono PCM wave of samples in -1..1."""
    pcm = (np.clip(samples, -1, 1) * 32000).astype("<i2").tobytes()
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm)
    return buf.getvalue()


def pluck(freq, dur, rate=RATE, bright=0.6):
    """A plucked string (oud-like): decaying harmonics with a soft attack."""
    t = np.arange(int(dur * rate)) / rate
    env = np.exp(-t * 3.2) * np.minimum(1, t / 0.006)
    tone = np.zeros_like(t)
    for h, amp in ((1, 1.0), (2, 0.5 * bright), (3, 0.28 * bright), (4, 0.14 * bright), (5, 0.07 * bright)):
        tone += amp * np.sin(2 * math.pi * freq * h * t) * np.exp(-t * h * 0.9)
    return tone * env


def bell(freq, dur, rate=RATE):
    t = np.arange(int(dur * rate)) / rate
    env = np.exp(-t * 2.2) * np.minimum(1, t / 0.004)
    tone = (np.sin(2 * math.pi * freq * t) + 0.45 * np.sin(2 * math.pi * freq * 2.76 * t) * np.exp(-t * 2)
            + 0.25 * np.sin(2 * math.pi * freq * 5.4 * t) * np.exp(-t * 4))
    return tone * env


# A calm phrase in the hijaz mode on D (semitones above D3).
HIJAZ = {"D": 0, "Eb": 1, "F#": 4, "G": 5, "A": 7, "Bb": 8, "C": 10, "D'": 12}
D3 = 146.83
PHRASE = ["D", "Eb", "F#", "G", "A", "G", "F#", "Eb", "D", "F#", "G", "A", "Bb", "A", "G", "F#",
          "G", "F#", "Eb", "D", "A", "G", "F#", "D"]
BEAT = 1 / 3  # seconds


def music_loop():
    """The menu music: 24 notes over a drone; exactly 8 seconds, and the
    drone's cycles fit the loop, so the end joins the start."""
    n = int(len(PHRASE) * BEAT * RATE)
    t = np.arange(n) / RATE
    total = n / RATE
    out = np.zeros(n)
    # Drones at frequencies with a whole number of cycles in the loop.
    for base, amp in ((D3 / 2, 0.16), (D3 * 0.75, 0.08)):
        f = round(base * total) / total
        out += amp * np.sin(2 * math.pi * f * t) * (0.85 + 0.15 * np.sin(2 * math.pi * t / total))
    for i, note in enumerate(PHRASE):
        freq = D3 * 2 ** (HIJAZ[note] / 12) * 2
        start = int(i * BEAT * RATE)
        length = min(n - start, int(1.2 * RATE))
        tone = pluck(freq, length / RATE) * (0.42 if i % 4 else 0.5)
        out[start:start + length] += tone
        # A note still sounding at the end rings on at the start.
        spill = int(i * BEAT * RATE) + int(1.2 * RATE) - n
        if spill > 0:
            rest = pluck(freq, 1.2)[length:length + spill]
            out[:len(rest)] += rest * (0.42 if i % 4 else 0.5)
    return out / max(1.0, np.abs(out).max() / 0.9)


def chime():
    n = int(1.6 * RATE)
    out = np.zeros(n)
    for i, semi in enumerate((12, 19, 24)):
        s = int(i * 0.16 * RATE)
        tone = bell(D3 * 2 ** (semi / 12) * 2, (n - s) / RATE)
        out[s:] += tone * 0.5
    return out / max(1.0, np.abs(out).max() / 0.85)


@datafile("data1\\veram.wav", kind="sound")
def menu_music(ctx):
    return wav_bytes(music_loop())


@datafile("data1\\setup.wav", kind="sound")
def launcher_sound(ctx):
    return wav_bytes(chime())


# ---------------------------------------------------------------- video

VIDEO_W, VIDEO_H, FPS, SECONDS = 320, 240, 8, 5


def _chunk(fourcc, data):
    pad = b"\0" if len(data) % 2 else b""
    return fourcc + struct.pack("<I", len(data)) + data + pad


def _list(kind, body):
    return b"LIST" + struct.pack("<I", len(body) + 4) + kind + body


def avi_bytes(frames, audio, fps, rate=RATE):
    """An AVI file of uncompressed 24-bit frames (PIL images, all one size)
    and 16-bit mono PCM sound, interleaved frame by frame, with an index."""
    w, h = frames[0].size
    n = len(frames)
    pcm = (np.clip(audio, -1, 1) * 32000).astype("<i2")
    per_frame = len(pcm) / n
    frame_size = w * h * 3
    avih = struct.pack("<IIIIIIIIII4I", int(1e6 / fps), frame_size * fps + rate * 2, 0, 0x110, n, 0, 2,
                       frame_size, w, h, 0, 0, 0, 0)
    vstrh = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0, 1, fps, 0, n, frame_size,
                        0xFFFFFFFF, 0, 0, 0, w, h)
    vstrf = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, frame_size, 0, 0, 0, 0)
    astrh = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"auds", b"\0\0\0\0", 0, 0, 0, 0, 2, rate * 2, 0, len(pcm),
                        int(per_frame * 2) + 16, 0xFFFFFFFF, 2, 0, 0, 0, 0)
    astrf = struct.pack("<HHIIHHH", 1, 1, rate, rate * 2, 2, 16, 0)
    hdrl = _list(b"hdrl", _chunk(b"avih", avih)
                 + _list(b"strl", _chunk(b"strh", vstrh) + _chunk(b"strf", vstrf))
                 + _list(b"strl", _chunk(b"strh", astrh) + _chunk(b"strf", astrf)))
    movi = bytearray(b"movi")
    index = bytearray()
    for i, frame in enumerate(frames):
        # Bottom-up rows of BGR.
        arr = np.asarray(frame.convert("RGB"))[::-1, :, ::-1]
        data = arr.tobytes()
        index += struct.pack("<4sIII", b"00db", 0x10, len(movi), len(data))
        movi += _chunk(b"00db", data)
        a = pcm[int(round(i * per_frame)):int(round((i + 1) * per_frame))].tobytes()
        index += struct.pack("<4sIII", b"01wb", 0x10, len(movi), len(a))
        movi += _chunk(b"01wb", a)
    body = b"AVI " + hdrl + b"LIST" + struct.pack("<I", len(movi)) + bytes(movi) + _chunk(b"idx1", bytes(index))
    return b"RIFF" + struct.pack("<I", len(body)) + body


def intro_frames(fonts):
    """The introductory video: an eight-pointed star draws itself and turns,
    then the encyclopedia's name and the basmala appear."""
    from ..art import draw as D
    from ..art import widgets as W
    n = FPS * SECONDS
    bg = W.screen_field(VIDEO_W, VIDEO_H, D.darken(D.LAPIS, 0.25), seed=5, pattern=False)
    frames = []
    for i in range(n):
        t = i / (n - 1)
        img = bg.copy()
        D.tile_over(img, D.star_tile(40, D.GOLD, width=0.8), 0.05 + 0.12 * t)
        grow = min(1.0, t / 0.45)
        r = 20 + 54 * grow
        L = D.Layer(VIDEO_W, VIDEO_H)
        cx, cy = VIDEO_W / 2, 92
        rot = 45 * t
        for sq in range(2):
            pts = []
            for k in range(4):
                a = math.radians(rot + sq * 45 + 90 * k)
                pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
            L.poly(pts, outline=D.GOLD_LIGHT, width=2.2)
        inner = []
        for k in range(16):
            a = math.radians(rot + 22.5 * k)
            rr = r * (0.62 if k % 2 == 0 else 0.42)
            inner.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        L.poly(inner, fill=D.mix(D.darken(D.LAPIS, 0.4), D.GOLD, 0.35 * grow))
        L.ellipse((cx - r * 0.16, cy - r * 0.16, cx + r * 0.16, cy + r * 0.16), fill=D.GOLD_LIGHT)
        L.onto(img, 0, 0)
        fade = min(1.0, max(0.0, (t - 0.45) / 0.3))
        if fade > 0:
            text = Image.new("RGBA", (VIDEO_W, VIDEO_H), (0, 0, 0, 0))
            D.draw_text(text, fonts, catalog.PRODUCT, (10, 170, VIDEO_W - 20, 34), 26, D.GOLD_LIGHT, shadow=(0, 0, 0))
            fade2 = min(1.0, max(0.0, (t - 0.65) / 0.25))
            if fade2 > 0:
                D.draw_text(text, fonts, "بسم الله الرحمن الرحيم", (10, 206, VIDEO_W - 20, 24), 17,
                            D.mix(D.darken(D.LAPIS, 0.2), D.CREAM, fade2))
            a = text.split()[3].point(lambda v: int(v * fade))
            text.putalpha(a)
            img.paste(text, (0, 0), text)
        frames.append(img)
    return frames


def intro_sound():
    n = SECONDS * RATE
    t = np.arange(n) / RATE
    out = np.zeros(n)
    swell = np.minimum(1, t / 2.2) * np.exp(-np.maximum(0, t - 3.6) * 2.5)
    for semi, amp in ((0, 0.2), (7, 0.14), (12, 0.12)):
        f = D3 * 2 ** (semi / 12)
        out += amp * swell * (np.sin(2 * math.pi * f * t) + 0.3 * np.sin(4 * math.pi * f * t))
    for k, (when, semi) in enumerate(((2.3, 24), (2.6, 31), (2.9, 36))):
        s = int(when * RATE)
        tone = bell(D3 * 2 ** (semi / 12), (n - s) / RATE) * 0.3
        out[s:] += tone
    fade = np.minimum(1, (n - np.arange(n)) / (0.3 * RATE))
    return out * fade / max(1.0, np.abs(out).max() / 0.9)


@datafile("data1\\veram.avi", kind="video")
def intro_video(ctx):
    return avi_bytes(intro_frames(ctx.fonts()), intro_sound(), FPS)
