#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for FUZZ_SECONDS (default 60).
#
#   FUZZ_SECONDS  seconds per target (default 60)
#   FUZZ_JOBS     targets run at once (default 1)
#   FUZZ_TARGETS  names of the targets to run, separated by blanks (default: all)
#
# A target's seed corpus is fuzz/<area>/corpus/<target>, its dictionary (if any)
# fuzz/<area>/<target>.dict or fuzz/<area>/json.dict; what a run adds is kept in
# build/fuzz/corpus/<target>, its log in build/fuzz/logs/<target>.log and a crashing
# input in build/fuzz/artifacts/. At the end every target's executions and the
# coverage libFuzzer reports ("Done N runs", "cov:" and "ft:" of its last line) are
# printed. Exits non-zero when a target crashes, leaks, hangs or does not build.
set -euo pipefail
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-1}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

out=build/fuzz
mkdir -p "$out/logs" "$out/artifacts" "$out/corpus"
targets=()
while IFS= read -r exe; do
  name=$(basename "$exe")
  if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
  targets+=("$exe")
done < <(find "$out/fuzz" -type f -executable -name 'fuzz_*' | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzz: no fuzz target to run" >&2
  exit 1
fi

# Sanitizer reports end the run; undefined behaviour counts as a crash.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}

run_one() {
  local exe=$1 name area seeds work log d
  name=$(basename "$exe")
  area=$(basename "$(dirname "$exe")")
  work="$out/corpus/$name"
  log="$out/logs/$name.log"
  mkdir -p "$work"
  seeds="fuzz/$area/corpus/$name"
  [ -d "$seeds" ] || seeds=""
  # A dictionary of the target's own, else one of its folder.
  dict=()
  for d in "fuzz/$area/$name.dict" "fuzz/$area/json.dict"; do
    if [ -f "$d" ]; then
      dict=(-dict="$d")
      break
    fi
  done
  set +e
  "$exe" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$out/artifacts/$name-" "$work" $seeds >"$log" 2>&1
  echo $? >"$log.status"
  set -e
}

echo "== fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
running=0
for exe in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "$exe" &
  running=$((running + 1))
done
wait

# The figures libFuzzer gives at the end of a run.
status=0
printf '%-26s %-6s %12s %9s %7s %7s %7s\n' target result runs exec/s cov ft corpus
for exe in "${targets[@]}"; do
  name=$(basename "$exe")
  log="$out/logs/$name.log"
  rc=$(cat "$log.status" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^Done \([0-9]*\) runs in .*/\1/p' "$log" | tail -n 1)
  [ -n "$runs" ] || runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\)/\1/p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *\([0-9]*\)/\1/p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$last")
  result=ok
  if [ "$rc" != 0 ]; then
    result=FAILED
    status=1
  fi
  printf '%-26s %-6s %12s %9s %7s %7s %7s\n' "$name" "$result" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}"
done
for exe in "${targets[@]}"; do
  name=$(basename "$exe")
  log="$out/logs/$name.log"
  if [ "$(cat "$log.status" 2>/dev/null || echo 1)" != 0 ]; then
    echo "== $name failed; the end of $log:"
    tail -n 60 "$log"
    ls "$out/artifacts/$name-"* 2>/dev/null | sed 's/^/   input: /' || true
  fi
done
exit $status
