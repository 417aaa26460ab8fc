#!/usr/bin/env bash
# A recorded drive proves itself: the demo's replay verifies (exit 0) and prints the line it
# recorded, as does the second level of a scripted run on its own; the same replay with one input
# changed, or from another physics version, is refused with exit 1; what is not a replay at all is
# refused with exit 2 and says why.
#   replay_verification.sh [LAUNCHER...] path/to/kerbside
set -uo pipefail
game=("$@")
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
output=""

expect_exit() {
  local what="$1" code_wanted="$2" pattern="$3"; shift 3
  local code
  output="$(timeout 120 "${game[@]}" "$@" 2>&1)"
  code=$?
  if [[ $code -ne $code_wanted || ! "$output" =~ $pattern ]]; then
    echo "FAIL: $what: exit $code (wanted $code_wanted), output: $output"
    failures=$((failures + 1))
  else
    echo "ok: $what: ${output##*$'\n'}"
  fi
}

demo="$scratch/demo.replay"
expect_exit "the demo records its drive" 0 "recorded level 1 bus 1 result LevelComplete" --demo --headless \
  --record "$demo"
recorded_line="$(sed -n 's/^recorded //p' <<<"$output")"
expect_exit "the demo's replay verifies" 0 "^${recorded_line}$" --verify-replay "$demo"
expect_exit "a replay plays through headless" 0 "result LevelComplete" --headless --replay "$demo"

# A level played after another in one run is recorded as it is played, and replays alone.
level="$scratch/level.replay"
expect_exit "a run's second level is recorded" 0 "" --headless --record "$level" \
  --script "$(dirname "$0")/two_levels.scn"
expect_exit "the second level's replay verifies alone" 0 "^level 2 bus 1 result LevelComplete .* stars 3 hash" \
  --verify-replay "$level"

# The first run of throttle steps eased by one notch: the drive goes otherwise by a hair.
awk '!done && /^steps / { for (i = 2; i <= NF; ++i) if (match($i, /^[0-9]+\*[1-9][0-9]*/)) {
       split(substr($i, 1, RLENGTH), run, "*"); $i = run[1] "*" (run[2] - 1) substr($i, RLENGTH + 1)
       done = 1; break } }
     { print }' "$demo" >"$scratch/one-input.replay"
if cmp -s "$demo" "$scratch/one-input.replay"; then
  echo "FAIL: the demo's replay has no run of throttle steps to change"
  failures=$((failures + 1))
fi
expect_exit "one input changed" 1 "does not reproduce" --verify-replay "$scratch/one-input.replay"
sed 's/^physics .*/physics 999/' "$demo" >"$scratch/other-physics.replay"
expect_exit "another physics version" 1 "refused: recorded with physics 999" --verify-replay "$scratch/other-physics.replay"

printf 'load Menu\nexpect scene Menu\n' >"$scratch/script.scn"
head -c 300 "$demo" >"$scratch/cut.replay"
mkdir "$scratch/folder"
expect_exit "a scenario script" 2 "not a replay" --verify-replay "$scratch/script.scn"
expect_exit "a replay cut short" 2 "cut short" --verify-replay "$scratch/cut.replay"
expect_exit "a file that is not there" 2 "cannot read" --verify-replay "$scratch/missing.replay"
expect_exit "a folder" 2 "cannot read|not a replay" --verify-replay "$scratch/folder"
expect_exit "a device that never ends" 2 "larger than any replay" --verify-replay /dev/zero
expect_exit "--record without --demo" 2 "give --demo or --script" --headless --record "$scratch/x.replay"
[[ -e "$scratch/x.replay" ]] && echo "FAIL: a refused --record wrote its file" && failures=$((failures + 1))

exit $((failures > 0))
