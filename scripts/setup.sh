#!/usr/bin/env bash
# Installs the Debian packages Velvet Orchard needs to build, test and run.
# As root it installs what is missing; otherwise it prints the one line to run and exits 1.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  fonts-dejavu-core
)
# Extra tools some scripts use (fuzzing, static analysis); asked for with --tools.
tools=(clang-14 libclang-rt-14-dev clang-tidy-14 clang-format)
if [[ "${1:-}" == "--tools" ]]; then
  packages+=("${tools[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Velvet Orchard needs some Debian packages. Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
