#!/usr/bin/env bash
# Runs the thread and pool tests under ThreadSanitizer. Kernels with a high mmap
# randomisation break the sanitizer's shadow memory, so address randomisation is
# turned off for the run where the machine allows it.
set -euo pipefail
runner=()
if command -v setarch >/dev/null 2>&1 && setarch "$(uname -m)" -R true 2>/dev/null; then
  runner=(setarch "$(uname -m)" -R)
fi
"${runner[@]}" ctest --preset tsan
