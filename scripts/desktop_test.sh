#!/usr/bin/env bash
# The real program on its desktop backend (SDL2 in a virtual X server, input
# by xdotool), built with the sanitizers, on the demonstration content. Three
# runs: a walk (intro skipped by a click, a section menu, a title list, a
# viewer, back to the main menu, out by the exit hotspot), an end by Esc on
# the main menu, and an end by SIGTERM over a section menu. Each must end by
# itself with exit code 0 and without a sanitizer report.
#   bash scripts/desktop_test.sh [build folder, default build-sanitize]
# The build folder must hold a built tulma and its content (the sanitizer
# test run builds both). Screenshots and logs go to <build>/desktop-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/${1:-build-sanitize}
prog=$build/tulma
demo=$build/demo
if [ ! -x "$prog" ] || [ ! -d "$demo/data" ]; then
  echo "desktop test: no program or content in $build (run TULMA_SANITIZE=1 bash scripts/test.sh first)" >&2
  exit 1
fi
out=$build/desktop-test
rm -rf "$out"
mkdir -p "$out"

# The virtual desktop is the program's own size, so that desktop points are
# the screens' client points.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
tulma=""
cleanup() {
  if [ -n "$tulma" ]; then kill -KILL "$tulma" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$out/display" ] && break
  sleep 0.1
done
[ -s "$out/display" ] || { echo "desktop test: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$out/display")
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp

step=0
shot() { step=$((step + 1)); import -window root "$out/$run-$step-$1.png" 2>/dev/null || true; }
alive() { kill -0 "$tulma" 2>/dev/null; }
# A click at a desktop point, then time for the screen to follow (and for
# the double-click time to pass).
click() {
  alive || { echo "desktop test ($run): the program ended before '$3'" >&2; return 1; }
  xdotool mousemove "$1" "$2" click 1
  sleep 2
  shot "$3"
}
key() {
  alive || { echo "desktop test ($run): the program ended before '$2'" >&2; return 1; }
  xdotool key "$1"
  sleep 2
  shot "$2"
}

start() {
  run=$1
  step=0
  (cd "$demo" && exec "$prog") >"$out/$run.log" 2>&1 &
  tulma=$!
  # The window appears once the start-up is done; then the intro plays.
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name '.' >/dev/null 2>&1 && break
    alive || break
    sleep 0.1
  done
  sleep 3
  shot intro
}

# Waits for the program to end by itself; fails on a time-out, a non-zero
# exit or a sanitizer report.
finish() {
  local status=0 waited=0
  while alive && [ $waited -lt 300 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if alive; then
    echo "desktop test ($run): the program did not end" >&2
    kill -KILL "$tulma" 2>/dev/null || true
    wait "$tulma" 2>/dev/null || true
    tulma=""
    return 1
  fi
  wait "$tulma" || status=$?
  tulma=""
  if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: " "$out/$run.log"; then
    echo "desktop test ($run): sanitizer report:" >&2
    grep -E -A30 "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$out/$run.log" | head -60 >&2
    return 1
  fi
  if [ $status -ne 0 ]; then
    echo "desktop test ($run): exit code $status" >&2
    tail -20 "$out/$run.log" >&2
    return 1
  fi
  echo "desktop test ($run): passed"
}

failed=0

# Main menu tile 6 opens the section menu Tfrm11, whose first hotspot opens
# the name list Tfrm12; its first row opens the viewer Tfrm13.
start walk
{
  click 320 240 "intro-skipped" &&
  click 332 407 "section-menu" &&
  click 480 128 "title-list" &&
  click 176 66 "viewer" &&
  click 96 57 "back-to-list" &&
  click 351 320 "back-to-section-menu" &&
  click 31 448 "back-to-main-menu" &&
  click 55 36 "exit" &&
  finish
} || failed=1

start esc
{ key Return "intro-skipped" && key Escape "esc" && finish; } || failed=1

start sigterm
{
  key Escape "intro-skipped" &&
  click 332 407 "section-menu" &&
  kill -TERM "$tulma" &&
  finish
} || failed=1


# ---------------------------------------------------------------------------
# A desktop larger than the program's own: 1280 by 1024, on which the 640 by
# 480 screens stand centred at (320, 272). The launcher's window is its form,
# at its designed place (167, 134) within that frame, and ends by its quit
# hotspot; the search dialog opened from a title list stands at its designed
# place (259, 293) within the frame, and outside the frame the desktop stays
# black.
large_x=320 large_y=272
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$out/display-large" 2>"$out/xvfb-large.log" &
xvfb_large=$!
trap 'kill "$xvfb_large" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 100); do
  [ -s "$out/display-large" ] && break
  sleep 0.1
done
[ -s "$out/display-large" ] || { echo "desktop test: the large Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$out/display-large")

# large_start RUN PROGRAM: the first runs' start, for a program of the
# build folder.
large_start() {
  prog=$build/$2
  start "$1"
}
# The rectangle "left top width height" of the one visible window.
window_rect() {
  local id
  id=$(xdotool search --onlyvisible --name '.' | head -1)
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# The colour of a pixel of the last screenshot, as #RRGGBB.
pixel() { convert "$(ls -t "$out/$run"-*.png | head -1)" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }
# large_expect WHAT ACTUAL EXPECTED
large_expect() {
  [ "$2" = "$3" ] && return 0
  echo "desktop test ($run): $1 is '$2', not '$3'" >&2
  return 1
}

large_start setup-large setup/setup
{
  large_expect "the launcher's window" "$(window_rect)" "$((large_x + 167)) $((large_y + 134)) 319 181" &&
  # Onto the quit hotspot first, then the press, so that it lands on a
  # window that knows the pointer.
  xdotool mousemove $((large_x + 167 + 62)) $((large_y + 134 + 136)) && sleep 0.5 &&
  xdotool click 1 &&
  finish
} || failed=1

# The walk of the first run to the name list Tfrm12, whose search hotspot
# opens the dialog: its caption bar is the active dialog's navy, the rest of
# the desktop outside the frame black.
large_start search-large tulma
{
  click $((large_x + 320)) $((large_y + 240)) "intro-skipped" &&
  click $((large_x + 332)) $((large_y + 407)) "section-menu" &&
  click $((large_x + 480)) $((large_y + 128)) "title-list" &&
  click $((large_x + 96)) $((large_y + 384)) "search-dialog" &&
  large_expect "the dialog's caption bar" "$(pixel $((large_x + 259 + 100)) $((large_y + 293 + 10)))" "#000080" &&
  large_expect "the frame's left" "$(pixel $((large_x - 1)) $((large_y + 293 + 10)))" "#000000" &&
  large_expect "below the frame" "$(pixel $((large_x + 259 + 100)) $((large_y + 480)))" "#000000" &&
  large_expect "the desktop's corner" "$(pixel 1279 1023)" "#000000" &&
  kill -TERM "$tulma" &&
  finish
} || failed=1

exit $failed
