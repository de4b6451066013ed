#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Runs apt-get directly as root and through sudo otherwise.
set -euo pipefail

# libqt6gui6 carries the xcb platform plugin (make run) and the offscreen one (the tests);
# fonts-dejavu-core gives fontconfig a sans-serif and a monospace face; clang builds the
# whole tree as the second supported compiler, and with its runtime libraries the CI fuzz
# targets (-fsanitize=fuzzer,address,undefined).
packages=(
  cmake g++ make pkg-config
  qt6-base-dev libqt6gui6 libgl-dev
  libhidapi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
