#!/usr/bin/env bash
# Installs the Debian packages Velvet Orchard needs to build, test and run.
# As root it installs what is missing; otherwise it prints the one line to run and exits 1.
set -euo pipefail
. "$(dirname "$0")/lib/packages.sh"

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

need_packages "Velvet Orchard" "${packages[@]}"
