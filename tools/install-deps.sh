#!/usr/bin/env bash
# Installs the Debian 12 packages of the sets named, those that are missing; installed packages are
# never upgraded, so a player's machine keeps the versions it has.
#   play      what building and running the game needs
#   test      what the test command needs besides (unit tests, benchmarks, windows under Xvfb, the
#             analysis tools, the figures' Python)
#   pictures  what the tools that take and convert the docs' pictures need besides
# Usage: tools/install-deps.sh SET...   (no set: play and test)
set -euo pipefail

declare -A sets=(
  [play]="build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libbullet-dev nlohmann-json3-dev
          libsqlite3-dev zlib1g-dev libopenal-dev"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3 python3-numpy python3-matplotlib ffmpeg
          clang-format clang libclang-rt-14-dev clang-tidy openssl"
  [pictures]="xvfb xauth webp imagemagick"
)

chosen=("$@")
[ ${#chosen[@]} -gt 0 ] || chosen=(play test)
packages=()
for set in "${chosen[@]}"; do
  [ -n "${sets[$set]+x}" ] || { echo "install-deps: no set '$set' (play, test or pictures)" >&2; exit 2; }
  read -r -a listed <<<"${sets[$set]//$'\n'/ }"
  packages+=("${listed[@]}")
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
read -r -a missing <<<"$(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')"

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq </dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends --no-upgrade "${missing[@]}" </dev/null
