#!/usr/bin/env bash
# Builds tulma, generates the demonstration content (only when it changed) and runs the program on it;
# the tests and benchmarks are left to scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
# Only what running needs: the program, its stored forms and the content
# (the generator reports its progress as it goes).
cmake --build build -j"$(nproc)" --target tulma content
if [ ! -d build/demo/data ]; then
  echo "No demonstration content has been generated yet." >&2
  exit 1
fi
cd build/demo
exec ../tulma "$@"
