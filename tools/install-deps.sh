#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libbullet-dev nlohmann-json3-dev libsqlite3-dev zlib1g-dev
  libopenal-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3 python3-numpy python3-matplotlib clang-format
  clang libclang-rt-14-dev
  # the test command's static analysis (tools/check-tidy.sh)
  clang-tidy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq </dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
