#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan, in build-fuzz/)
# and runs each over its seed corpus and then on new inputs for a while.
#   bash scripts/fuzz.sh            every target, 20 seconds of new inputs each
#   TULMA_FUZZ_SECONDS=600 bash scripts/fuzz.sh picture font
# New inputs that reach new code are kept in build-fuzz/corpus/<target>/;
# a crashing input is written to build-fuzz/crashes/ and the run fails: copy
# it into fuzz/corpus/<target>/ as regression-<what> once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${TULMA_FUZZ_SECONDS:-20}
build=$PWD/build-fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(index_file text_source titles form_description picture font)
fi
CXX=clang++ cmake -S . -B "$build" -DTULMA_FUZZ=ON -DTULMA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzzers
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The targets write every input as a file: a memory-backed folder is ten
# times quicker than a disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
mkdir -p "$build/crashes"
failed=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  log="$build/fuzz-$t.log"
  echo "fuzz $t: ${seconds} s"
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$t-" "$build/corpus/$t" "$PWD/fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz $t: passed, ${runs:-?} executions"
  else
    failed=1
    echo "fuzz $t: FAILED (see $log)"
    grep -E "ERROR|SUMMARY|runtime error|Test unit written" "$log" | head -20 || true
  fi
done
exit $failed
