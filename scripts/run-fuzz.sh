#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer under AddressSanitizer and runs
# each for FUZZ_SECONDS (default 60). A target's seed corpus is fuzz/<area>/corpus/<target>.
set -euo pipefail
seconds=${FUZZ_SECONDS:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
status=0
for exe in $(find build/fuzz/fuzz -type f -executable -name 'fuzz_*' | sort); do
  name=$(basename "$exe")
  area=$(basename "$(dirname "$exe")")
  work="build/fuzz/corpus/$name"
  mkdir -p "$work"
  seeds="fuzz/$area/corpus/$name"
  [ -d "$seeds" ] || seeds=""
  echo "== $name for ${seconds}s"
  "$exe" -max_total_time="$seconds" -max_len=65536 "$work" $seeds || status=1
done
exit $status
