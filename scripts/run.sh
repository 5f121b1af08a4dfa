#!/usr/bin/env bash
# Builds tulma and its launcher and generates the demonstration content (only when it changed), then
# runs the program on it; with --setup first, the launcher setup instead, from the same folder. The
# tests and benchmarks are left to scripts/test.sh.
set -euo pipefail
program=../tulma
if [ "${1:-}" = "--setup" ]; then
  program=./setup
  shift
fi
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
# Only what running needs: the two programs, their stored forms and the content
# (the generator reports its progress as it goes).
cmake --build build -j"$(nproc)" --target tulma setup delivery content
if [ ! -d build/demo/data ]; then
  echo "No demonstration content has been generated yet." >&2
  exit 1
fi
cd build/demo
exec "$program" "$@"
