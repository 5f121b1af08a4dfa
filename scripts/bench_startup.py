#!/usr/bin/env python3
"""The start-up benchmark: tulma against the two floors built beside it.

Floor (a), tulma_floor_window: a bare SDL2 program that opens the desktop
window, loads one 640x480 BMP with SDL2_image and shows it. Floor (b),
tulma_floor_media: the same, having opened and probed the intro video with
FFmpeg first. tulma is stopped at its first painted frame by the
TULMA_BENCH_EXIT_AFTER variable, which only this benchmark sets (see
toolkit/sdl/sdl_backend.cpp).

Each pair is run in turn, A B A B ..., after a warm-up; the figures are the
medians of the runs and of the ratios pair by pair, from the operating
system's accounting of each finished process (wait4). Run from anywhere:

    python3 scripts/bench_startup.py [--build build] [--runs 9]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_once(argv, env, cwd):
    t0 = time.monotonic()
    p = subprocess.Popen(argv, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, ru = os.wait4(p.pid, 0)
    wall = time.monotonic() - t0
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        raise SystemExit(f"{argv[0]} ended with {p.returncode}")
    return {"wall": wall, "cpu": ru.ru_utime + ru.ru_stime, "rss": ru.ru_maxrss / 1024.0}


def paired(a, b, env, cwd, runs):
    run_once(a, env, cwd)
    run_once(b, env, cwd)
    ra, rb = [], []
    for _ in range(runs):
        ra.append(run_once(a, env, cwd))
        rb.append(run_once(b, env, cwd))
    med = lambda rs, k: statistics.median(r[k] for r in rs)
    ratio = lambda k: statistics.median(x[k] / y[k] for x, y in zip(ra, rb) if y[k] > 0)
    return {k: (med(ra, k), med(rb, k), ratio(k)) for k in ("wall", "cpu", "rss")}


class Xvfb:
    """A virtual X server of the given size for the length of a block."""

    def __init__(self, width, height):
        self.size = f"{width}x{height}x24"

    def __enter__(self):
        self.display = None
        for n in range(91, 120):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                self.display = f":{n}"
                break
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", self.size, "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{self.display[1:]}"):
                break
            time.sleep(0.05)
        time.sleep(0.2)
        return self.display

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--runs", type=int, default=9)
    ap.add_argument("--memory-runs", type=int, default=3)
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    demo = os.path.join(build, "demo")
    tulma = [os.path.join(build, "tulma")]
    floor_a = [os.path.join(build, "tulma_floor_window"), os.path.join(build, "res/art/Tfirstflc/Image1.bmp")]
    floor_b = [os.path.join(build, "tulma_floor_media"), os.path.join(build, "res/art/Tfirstflc/Image1.bmp"),
               "data1/veram.avi"]
    base = dict(os.environ, SDL_AUDIODRIVER="dummy", TULMA_BENCH_EXIT_AFTER="0")
    base.pop("DISPLAY", None)
    # The intro lasts five seconds; a frame presented after 6.5 s is the main
    # menu animating.
    menu = dict(base, TULMA_BENCH_EXIT_AFTER="6500")

    def row(title, r):
        w, c, m = r["wall"], r["cpu"], r["rss"]
        print(f"{title:<46} wall {w[0]*1e3:7.1f} ms / {w[1]*1e3:7.1f} ms = {w[2]:5.2f}x   "
              f"cpu {c[0]*1e3:7.1f} ms / {c[1]*1e3:7.1f} ms = {c[2]:5.2f}x   "
              f"peak {m[0]:6.1f} MB / {m[1]:6.1f} MB")

    print("start to the first painted screen, tulma / floor (medians; ratio: median of the pairs)")
    dummy = dict(base, SDL_VIDEODRIVER="dummy")
    row("dummy 1024x768, against (a)", paired(tulma, floor_a, dummy, demo, args.runs))
    row("dummy 1024x768, against (b)", paired(tulma, floor_b, dummy, demo, args.runs))
    have_x = shutil.which("Xvfb") is not None
    if have_x:
        for w, h in ((1024, 768), (3840, 2160)):
            with Xvfb(w, h) as display:
                x11 = dict(base, SDL_VIDEODRIVER="x11", DISPLAY=display)
                row(f"X11 {w}x{h}, against (a)", paired(tulma, floor_a, x11, demo, args.runs))
                row(f"X11 {w}x{h}, against (b)", paired(tulma, floor_b, x11, demo, args.runs))
    else:
        print("(no Xvfb: the X11 rows are left out)")

    print("\npeak memory, intro and main menu, tulma / floor (b)")
    sizes = ((1024, 768), (1920, 1080), (3840, 2160)) if have_x else ((1024, 768),)
    for w, h in sizes:
        if have_x:
            with Xvfb(w, h) as display:
                env = dict(menu, SDL_VIDEODRIVER="x11", DISPLAY=display)
                fenv = dict(base, SDL_VIDEODRIVER="x11", DISPLAY=display)
                rt = [run_once(tulma, env, demo) for _ in range(args.memory_runs)]
                rf = [run_once(floor_b, fenv, demo) for _ in range(args.memory_runs)]
        else:
            rt = [run_once(tulma, dict(menu, SDL_VIDEODRIVER="dummy"), demo) for _ in range(args.memory_runs)]
            rf = [run_once(floor_b, dummy, demo) for _ in range(args.memory_runs)]
        mt = statistics.median(r["rss"] for r in rt)
        mf = statistics.median(r["rss"] for r in rf)
        aim = 45 + 4 * w * h / 1e6
        print(f"{w}x{h}: tulma {mt:6.1f} MB, floor (b) {mf:6.1f} MB, ratio {mt/mf:4.2f}x, aim <= {aim:5.1f} MB")


if __name__ == "__main__":
    main()
