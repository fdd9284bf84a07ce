#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Idempotent: packages already present are left alone, and apt is not touched at all
# when nothing is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-14 lld-14 libclang-rt-14-dev
  libprotobuf-dev protobuf-compiler
  nlohmann-json3-dev libpugixml-dev libzip-dev zip
  libcurl4-openssl-dev libssl-dev libsodium-dev
  liblua5.4-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  golang-go golang-github-xtaci-kcp-dev
  g++-arm-linux-gnueabihf qemu-user
  libfixmath-dev libbox2d-dev libcpp-httplib-dev
  python3
  # 32-bit ARM libraries for the cross-architecture determinism check: what the
  # framework, the protocol and the host link (the simulation links no HTTP,
  # signature or XML library)
  libprotobuf-dev:armhf libzip-dev:armhf libssl-dev:armhf libfmt-dev:armhf
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

# The ARM libraries come through multiarch.
if ! dpkg --print-foreign-architectures | grep -qx armhf; then
  $SUDO dpkg --add-architecture armhf
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
