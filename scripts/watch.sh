# Shell functions for scripts that run the real program and watch it (sourced, not run): a virtual
# X server to run it on, whether a screenshot shows anything, waiting for the first painted screen, and what a program that does not
# go on is doing (its threads' kernel waits and stacks, and a debugger's backtrace where gdb is
# installed), printed before it is killed.

# Sets build, prog and demo to build folder $1, its program and its demonstration content; fails,
# saying so, when the folder holds neither.
use_build() {
  build=$PWD/$1
  prog=$build/tulma
  demo=$build/demo
  if [ ! -x "$prog" ] || [ ! -d "$demo/data" ]; then
    echo "no program or content in $build (TULMA_SANITIZE=1 bash scripts/test.sh builds both)" >&2
    return 1
  fi
}

# start_xvfb SIZE FILE LOG BOUND: starts a virtual X server of SIZE (WxH), its display number
# written to FILE and its messages to LOG, and sets xvfb_pid and xvfb_display (":N"); fails when it
# is not up within BOUND seconds. It does not reset when its last client goes (a program that
# ends, a screenshot): a connection made while it resets is dropped, and a program started then
# finds no display.
start_xvfb() {
  local fd
  exec {fd}>"$2"
  Xvfb -displayfd "$fd" -screen 0 "$1x24" -nolisten tcp -noreset 2>"$3" &
  xvfb_pid=$!
  exec {fd}>&-
  for _ in $(seq $(($4 * 10))); do
    [ -s "$2" ] && break
    sleep 0.1
  done
  [ -s "$2" ] || return 1
  xvfb_display=:$(head -1 "$2")
}

# Prints "black" when the PNG is black all over, "painted" when any pixel is not, "unreadable"
# when it cannot be read (no file, or ImageMagick missing).
screen_state() {
  local max
  max=$(convert "$1" -format '%[fx:maxima]' info: 2>/dev/null) || { echo unreadable; return; }
  case "$max" in
    0 | 0.0 | "") echo black ;;
    *) echo painted ;;
  esac
}

# Takes screenshots of the root window of $DISPLAY into $2 until one is not black all over, for at
# most $3 seconds, while process $1 lives; succeeds once one is.
wait_painted() {
  local pid=$1 png=$2 seconds=$3 start=$SECONDS
  while [ $((SECONDS - start)) -lt "$seconds" ]; do
    kill -0 "$pid" 2>/dev/null || return 1
    if import -window root "$png" 2>/dev/null && [ "$(screen_state "$png")" = painted ]; then return 0; fi
    sleep 0.5
  done
  return 1
}

# What process $1 is doing, on standard output: its child processes (a child forked by a library
# that never went on to run its program holds the parent waiting), each thread's name, the kernel
# function it waits in and its kernel stack (when readable), then every thread's backtrace from gdb.
thread_report() {
  local pid=$1 task
  [ -d "/proc/$pid" ] || { echo "process $pid: gone"; return; }
  echo "process $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  ps --ppid "$pid" -o pid=,stat=,wchan:32=,args= 2>/dev/null | sed 's/^/  child process /'
  for task in /proc/"$pid"/task/*; do
    echo "  thread ${task##*/} ($(cat "$task/comm" 2>/dev/null)): state $(awk '/^State:/ {print $2, $3}' "$task/status" 2>/dev/null), waits in $(cat "$task/wchan" 2>/dev/null || echo '?')"
    if [ -r "$task/stack" ]; then sed 's/^/      /' "$task/stack" 2>/dev/null; fi
  done
  if command -v gdb >/dev/null; then
    echo "  backtraces:"
    timeout 120 gdb -p "$pid" -batch -nx -ex 'set pagination off' -ex 'thread apply all bt' </dev/null 2>&1 |
      grep -vE '^\[(New LWP|Thread debugging|Inferior)|^Using host libthread_db|^warning: (Unable|Could not)' |
      sed 's/^/    /'
  else
    echo "  (no gdb installed: no backtraces)"
  fi
}
