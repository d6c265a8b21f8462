#!/usr/bin/env bash
# Proves the game's code on a 64-bit ARM CPU, as phones run it: there `char` is unsigned and the
# compiler fuses multiply-adds. Cross-builds the headless libraries, the two programs and the
# tests with Debian's aarch64 toolchain (preset "arm64", no SDL) and runs every test under
# qemu-user. As root it first installs what is missing (the arm64 libraries through dpkg's
# multiarch); otherwise it prints the line to run and exits 1. Running it again only rebuilds.
set -euo pipefail
cd "$(dirname "$0")/.."

# Native: the cross compiler, the emulator, the build tools and the header-only libraries
# (nlohmann-json and CLI11 are the same on every architecture). Foreign: what the tests link.
native=(crossbuild-essential-arm64 cmake make nlohmann-json3-dev libcli11-dev)
foreign=(libgtest-dev:arm64 libgmock-dev:arm64)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${native[@]}" "${foreign[@]}"; do
  installed "$p" || missing+=("$p")
done
# Either emulator package does; qemu-user is the smaller one.
if ! command -v qemu-aarch64 >/dev/null && ! command -v qemu-aarch64-static >/dev/null; then
  missing+=(qemu-user)
fi
has_arch=true
dpkg --print-foreign-architectures | grep -qx arm64 || has_arch=false

if [[ ${#missing[@]} -gt 0 ]]; then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $has_arch || dpkg --add-architecture arm64
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "The ARM64 build needs some Debian packages. Install them with:"
    if $has_arch; then
      echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    else
      echo "  sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    fi
    exit 1
  fi
fi

jobs=$(nproc)
start=$SECONDS
cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j "$jobs"
echo "arm64: build took $((SECONDS - start)) s"
start=$SECONDS
# ctest starts each test binary through qemu-aarch64 (the toolchain file's emulator).
ctest --preset arm64 -j "$jobs"
echo "arm64: tests took $((SECONDS - start)) s"
