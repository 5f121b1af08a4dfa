#!/usr/bin/env bash
# The programs given, started with no display at all: each says so in one
# line on standard error and ends with a failing exit code at once, instead
# of running on with no window.
# usage: no_display_test.sh PROGRAM...   (from the folder they run in)
set -u
# A sanitized build reports only what it finds, not the suppressions it used.
export LSAN_OPTIONS="${LSAN_OPTIONS:-}${LSAN_OPTIONS:+:}print_suppressions=0"
fail=0
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
check() {  # check PROGRAM ENV-ARGS...: one run with the environment changed by env's arguments
  local program=$1 name rc err
  shift
  name=$(basename "$program")
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout 60 "$program" 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ]; then
    echo "FAIL $name ($*): exit code $rc (124: still running after 60 s)"
    fail=1
  fi
  local expected="$name: there is no display to open: set DISPLAY to an X display (such as :0) or WAYLAND_DISPLAY to a Wayland one"
  if [ "$err" != "$expected" ]; then
    printf 'FAIL %s (%s): standard error was\n%s\nexpected the one line\n%s\n' "$name" "$*" "$err" "$expected"
    fail=1
  fi
}
for program in "$@"; do
  # Without a runtime folder, and with one in which no compositor listens.
  check "$program" -u XDG_RUNTIME_DIR
  check "$program" XDG_RUNTIME_DIR="$runtime"
done
[ "$fail" = 0 ] && echo "every program said there is no display"
exit "$fail"
