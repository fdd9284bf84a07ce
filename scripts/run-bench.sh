#!/usr/bin/env bash
# Runs every benchmark executable of a build folder, one after another.
set -euo pipefail
dir=${1:-build/release}
found=0
for exe in $(find "$dir/bench" -maxdepth 2 -type f -executable -name 'bench_*' 2>/dev/null | sort); do
  found=1
  echo "== $(basename "$exe")"
  "$exe" --benchmark_counters_tabular=true
done
[ "$found" = 1 ] || echo "no benchmarks built"
