#!/usr/bin/env bash
# Runs a command on an Xvfb screen of its own, whose display number the server picks itself
# (-displayfd): tests run side by side never race for one number, as `xvfb-run -a` can (a loser
# finds another test's server and is refused its authorization).
#   tools/xvfb.sh WIDTHxHEIGHT COMMAND...
set -uo pipefail
size="$1"; shift
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
display="$(head -n 1 "$work/display" 2>/dev/null)"
if [[ ! "$display" =~ ^[0-9]+$ ]]; then
  echo "xvfb.sh: Xvfb did not start: $(cat "$work/log")" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
