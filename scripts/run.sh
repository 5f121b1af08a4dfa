#!/usr/bin/env bash
# Builds tulma and its launcher, generates the demonstration content (only when it changed) and runs
# the program on it; with --setup first, the launcher setup instead, from the same folder.
set -euo pipefail
program=../tulma
if [ "${1:-}" = "--setup" ]; then
  program=./setup
  shift
fi
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
if [ ! -d build/demo/data ]; then
  echo "No demonstration content has been generated yet." >&2
  exit 1
fi
cd build/demo
exec "$program" "$@"
