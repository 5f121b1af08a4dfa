#!/usr/bin/env bash
# Starts tulma over and over on a slow, busy machine and counts the starts that never paint.
# Each start runs on a few CPUs only (taskset) beside busy loops pinned to the same CPUs, on SDL's
# dummy driver or on a virtual X server started fresh for it (as the desktop job does, with
# xdotool asking for windows meanwhile), and must present a frame TULMA_BENCH_EXIT_AFTER
# milliseconds after its start, which ends it, within a bound. A start that does not has its
# threads reported (scripts/watch.sh) before it is killed, and its log is kept.
#   bash scripts/stress_start.sh [build folder, default build-sanitize]
# Settings, from the environment:
#   STRESS_STARTS       starts per driver (200)
#   STRESS_DRIVERS      the drivers, in turn ("x11 dummy")
#   STRESS_CPUS         the CPUs every start and load runs on (0,1)
#   STRESS_LOAD         busy loops beside the starts (2)
#   STRESS_PARALLEL     starts at a time (2)
#   STRESS_BOUND        seconds a start may take before it counts as stuck (60)
#   STRESS_EXIT_AFTER   the frame that ends a start, in ms from its start (3000: the intro's
#                       video is playing, so its decoder, sound and pictures have started)
# Prints one line per stuck start and the totals; fails when any start got stuck or failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/watch.sh
use_build "${1:-build-sanitize}" || exit 1
starts=${STRESS_STARTS:-200}
drivers=${STRESS_DRIVERS:-x11 dummy}
cpus=${STRESS_CPUS:-0,1}
load=${STRESS_LOAD:-2}
parallel=${STRESS_PARALLEL:-2}
bound=${STRESS_BOUND:-60}
exit_after=${STRESS_EXIT_AFTER:-3000}
out=$build/stress-start
rm -rf "$out"
mkdir -p "$out"

export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

loads=()
cleanup() {
  local p
  for p in "${loads[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq "$load"); do
  taskset -c "$cpus" sh -c 'while :; do :; done' &
  loads+=($!)
done

# One start; its outcome ("ok", "stuck" or "failed <code>") goes to $out/<name>.result.
one_start() {
  local driver=$1 name=$2 xvfb="" display="" pid status=0 start=$SECONDS
  local log=$out/$name.log
  if [ "$driver" = x11 ]; then
    if ! start_xvfb 640x480 "$out/$name.display" /dev/null 10; then
      kill "$xvfb_pid" 2>/dev/null || true
      echo "failed no-xvfb" >"$out/$name.result"
      return
    fi
    xvfb=$xvfb_pid display=$xvfb_display
  fi
  (
    cd "$demo"
    if [ "$driver" = x11 ]; then
      export DISPLAY=$display
    else
      export SDL_VIDEODRIVER=dummy
    fi
    TULMA_BENCH_EXIT_AFTER=$exit_after exec taskset -c "$cpus" "$prog"
  ) >"$log" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && [ $((SECONDS - start)) -lt "$bound" ]; do
    # The desktop job's own look for a window, a client coming and going.
    if [ -n "$display" ]; then DISPLAY=$display xdotool search --onlyvisible --name '.' >/dev/null 2>&1 || true; fi
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    {
      echo "stuck after ${bound} s ($driver)"
      if [ -n "$display" ]; then
        DISPLAY=$display import -window root "$out/$name.png" 2>/dev/null || true
        echo "screen: $(screen_state "$out/$name.png")"
      fi
      thread_report "$pid"
    } >"$out/$name.report" 2>&1
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo stuck >"$out/$name.result"
  else
    wait "$pid" || status=$?
    if [ "$status" -eq 0 ]; then
      echo "ok $((SECONDS - start))" >"$out/$name.result"
      rm -f "$log"
    else
      echo "failed $status" >"$out/$name.result"
    fi
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -f "$out/$name.display"
  fi
}

began=$SECONDS
for driver in $drivers; do
  for i in $(seq "$starts"); do
    one_start "$driver" "$driver-$i" &
    # No more than `parallel` starts at a time.
    while [ "$(jobs -rp | wc -l)" -ge $((load + parallel)) ]; do sleep 0.2; done
  done
done
while [ "$(jobs -rp | wc -l)" -gt "$load" ]; do sleep 0.5; done

bad=0
for driver in $drivers; do
  ok=0 stuck=0 failed=0 longest=0
  for i in $(seq "$starts"); do
    read -r result seconds <"$out/$driver-$i.result" || result=missing
    case "$result" in
      ok) ok=$((ok + 1)); [ "${seconds:-0}" -gt "$longest" ] && longest=$seconds ;;
      stuck) stuck=$((stuck + 1)); echo "stress: $driver-$i stuck: $out/$driver-$i.report" ;;
      *) failed=$((failed + 1)); echo "stress: $driver-$i $result: $out/$driver-$i.log" ;;
    esac
  done
  echo "stress ($driver): $starts starts, $ok painted (longest ${longest} s), $stuck stuck, $failed failed"
  [ $((stuck + failed)) -eq 0 ] || bad=1
done
echo "stress: $(((SECONDS - began) / 60)) min on CPUs $cpus with $load busy loops, $parallel starts at a time"
exit $bad
