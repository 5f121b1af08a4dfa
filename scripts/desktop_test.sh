#!/usr/bin/env bash
# The real program on its desktop backend (SDL2 in a virtual X server, input
# by xdotool), built with the sanitizers, on the demonstration content. On a
# 640 by 480 display, three runs: a walk (intro skipped by a click, a section
# menu, a title list, a viewer, back to the main menu, out by the exit
# hotspot), an end by Esc on the main menu, and an end by SIGTERM over a
# section menu; on a 1280 by 1024 one, the launcher's window and the search
# dialog's place. Each must end by itself with exit code 0 and without a
# sanitizer report.
#   bash scripts/desktop_test.sh [build folder, default build-sanitize]
# The build folder must hold a built tulma and its content (the sanitizer
# test run builds both). Screenshots and logs go to <build>/desktop-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/watch.sh
use_build "${1:-build-sanitize}" || exit 1
out=$build/desktop-test
rm -rf "$out"
mkdir -p "$out"

# How long a slow, busy machine may take: for the virtual X server to start, for the sanitized
# program's first painted screen, and for the program to end once told to.
xvfb_bound=60
paint_bound=60
end_bound=120

# virtual_display SIZE NAME: a virtual X server of that size (scripts/watch.sh)
# made the display.
xvfbs=()
tulma=""
cleanup() {
  if [ -n "$tulma" ]; then kill -KILL "$tulma" 2>/dev/null || true; fi
  for x in "${xvfbs[@]}"; do kill "$x" 2>/dev/null || true; wait "$x" 2>/dev/null || true; done
}
trap cleanup EXIT
virtual_display() {
  if ! start_xvfb "$1" "$out/display-$2" "$out/xvfb-$2.log" "$xvfb_bound"; then
    echo "desktop test: Xvfb ($1) did not start" >&2
    exit 1
  fi
  xvfbs+=("$xvfb_pid")
  export DISPLAY=$xvfb_display
}

# The first desktop is the program's own size, so that desktop points are
# the screens' client points.
virtual_display 640x480 own
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp

step=0
last_shot=""
shot() {
  step=$((step + 1))
  last_shot=$out/$run-$step-$1.png
  import -window root "$last_shot" 2>/dev/null || true
}
alive() { [ -n "$tulma" ] && kill -0 "$tulma" 2>/dev/null; }
# A failed run says what it saw: the last screenshot, the program's log and,
# while it still runs, where each of its threads stands; then it is killed.
fail() {
  echo "desktop test ($run): $1" >&2
  if [ -n "$last_shot" ]; then echo "  last screenshot $last_shot: $(screen_state "$last_shot")" >&2; fi
  echo "  the program's log ($out/$run.log), its end:" >&2
  tail -20 "$out/$run.log" 2>/dev/null | sed 's/^/    /' >&2
  if alive; then
    thread_report "$tulma" >&2
    kill -KILL "$tulma" 2>/dev/null || true
  fi
  if [ -n "$tulma" ]; then wait "$tulma" 2>/dev/null || true; fi
  tulma=""
  return 1
}
# A click at a desktop point, then time for the screen to follow (and for
# the double-click time to pass).
click() {
  alive || { fail "the program is not running before '$3'"; return 1; }
  xdotool mousemove "$1" "$2" click 1
  sleep 2
  shot "$3"
}
key() {
  alive || { fail "the program is not running before '$2'"; return 1; }
  xdotool key "$1"
  sleep 2
  shot "$2"
}

# Starts the program and waits for its first painted screen (the intro), a
# screenshot that is not black all over; a start that does not paint within
# the bound is reported and killed, so that the run's first step fails.
start() {
  run=$1
  step=0
  last_shot=""
  (cd "$demo" && exec "$prog") >"$out/$run.log" 2>&1 &
  tulma=$!
  if ! wait_painted "$tulma" "$out/$run-0-first-paint.png" "$paint_bound"; then
    last_shot=$out/$run-0-first-paint.png
    if alive; then fail "no painted screen within $paint_bound s" || true
    else fail "the program ended before it painted" || true; fi
    return 0
  fi
  # The intro plays a little before the first step.
  sleep 1
  shot intro
}

# Waits for the program to end by itself; fails on a time-out, a non-zero
# exit or a sanitizer report.
finish() {
  local status=0 waited=0
  while alive && [ $waited -lt $((end_bound * 10)) ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if alive; then
    shot "not-ended"
    fail "the program did not end within $end_bound s"
    return 1
  fi
  [ -n "$tulma" ] || { fail "the program is not running"; return 1; }
  wait "$tulma" || status=$?
  if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: " "$out/$run.log"; then
    echo "desktop test ($run): sanitizer report:" >&2
    grep -E -A30 "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$out/$run.log" | head -60 >&2
    tulma=""
    return 1
  fi
  if [ $status -ne 0 ]; then
    tulma=""
    fail "exit code $status"
    return 1
  fi
  tulma=""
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
virtual_display 1280x1024 large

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
