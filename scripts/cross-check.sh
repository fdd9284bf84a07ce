#!/usr/bin/env bash
# Cross-architecture determinism check: builds the programs of tests/determinism with
# g++ -O2 and clang -O0 for this machine and with g++ -O2 for 32-bit ARM, runs the ARM
# build under qemu-arm and fails when any output differs (from each other, or from the
# program's golden file when it has one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-4}
src="$root/tests/determinism"
build="$root/build/cross-check"

if ! command -v arm-linux-gnueabihf-g++ >/dev/null || ! command -v qemu-arm >/dev/null; then
  bash "$root/scripts/install-deps.sh"
fi

build_one() {
  local name=$1
  shift
  cmake -S "$src" -B "$build/$name" -G Ninja "$@" >"$build/$name.configure.log" 2>&1 ||
    { cat "$build/$name.configure.log"; return 1; }
  cmake --build "$build/$name" -j "$jobs" >"$build/$name.build.log" 2>&1 ||
    { tail -50 "$build/$name.build.log"; return 1; }
}

mkdir -p "$build"
echo "== cross-check: building native (g++ -O2), clang (-O0) and armhf (g++ -O2)"
build_one native -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
build_one clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS_DEBUG=-O0
build_one armhf -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-armhf.cmake"

status=0
out="$build/out"
mkdir -p "$out"
while read -r name native_exe; do
  [ -n "$name" ] || continue
  clang_exe=$(awk -v n="$name" '$1 == n { print $2 }' "$build/clang/determinism-programs.txt")
  arm_exe=$(awk -v n="$name" '$1 == n { print $2 }' "$build/armhf/determinism-programs.txt")
  "$native_exe" >"$out/$name.native.txt"
  "$clang_exe" >"$out/$name.clang.txt"
  qemu-arm -L /usr/arm-linux-gnueabihf "$arm_exe" >"$out/$name.armhf.txt"
  result=ok
  for other in clang armhf; do
    if ! cmp -s "$out/$name.native.txt" "$out/$name.$other.txt"; then
      result=FAILED
      echo "-- $name: $other output differs from native:"
      diff "$out/$name.native.txt" "$out/$name.$other.txt" | head -20 || true
    fi
  done
  golden="$src/golden/$name.txt"
  if [ -f "$golden" ] && ! cmp -s "$out/$name.native.txt" "$golden"; then
    result=FAILED
    echo "-- $name: output differs from $golden:"
    diff "$golden" "$out/$name.native.txt" | head -20 || true
  fi
  echo "$name: $result ($(wc -l <"$out/$name.native.txt") lines)"
  [ "$result" = ok ] || status=1
done <"$build/native/determinism-programs.txt"

if [ "$status" = 0 ]; then
  echo "== cross-check: x86-64 and 32-bit ARM agree"
else
  echo "== cross-check: FAILED"
fi
exit "$status"
