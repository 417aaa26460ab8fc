#!/usr/bin/env bash
# A drive raced against a ghost still proves itself: the demo's replay verifies with its own ghost
# riding beside it (the ghost touches nothing), and with the ghost brought by a share link made from
# the file; a level's drive shared by link plays as it was recorded. A link cut short or edited, and a ghost file that is no replay, are told as such; a bad
# link leaves the run to go on as usual.
#   ghosts_and_links.sh [LAUNCHER...] path/to/kerbside
set -uo pipefail
source "$(dirname "$0")/expect_exit.sh"

demo="$scratch/demo.replay"
expect_exit "the demo records its drive" 0 "recorded level 1" --demo --headless --record "$demo"
recorded_line="$(sed -n 's/^recorded //p' <<<"$output")"
expect_exit "the drive verifies beside its own ghost" 0 "racing the ghost of a level 1 drive.*${recorded_line}$" \
  --verify-replay "$demo" --ghost "$demo"

expect_exit "a replay becomes a link" 0 "^#drive=[A-Za-z0-9_-]+$" --share-link "$demo"
link="https://example.org/kerbside/${output}"
if (( ${#link} > 2048 )); then
  echo "FAIL: level 1's link takes ${#link} characters, over 2 KB"
  failures=$((failures + 1))
fi
expect_exit "the link's ghost rides as the file's" 0 "racing the ghost.*${recorded_line}$" --verify-replay "$demo" \
  --race-link "$link"

# The drives the game keeps and shares are each one level cut from a run: the link carries where
# the drive starts and the progress it began on, or the friend's game plays it from boot astray.
level="$scratch/level.replay"
expect_exit "a run's second level is recorded" 0 "" --headless --record "$level" \
  --script "$(dirname "$0")/two_levels.scn"
expect_exit "a level's drive becomes a link" 0 "^#drive=" --share-link "$level"
expect_exit "the level's drive plays from its link as recorded" 0 "level 2 bus 1 result LevelComplete .* stars 3" \
  --headless --watch-link "$output"

expect_exit "a link cut short" 0 "damaged.*starts as usual" --verify-replay "$demo" --race-link "${link:0:200}"
expect_exit "an edited link" 0 "damaged.*starts as usual" --verify-replay "$demo" --race-link "${link/drive=?/drive=_}"
expect_exit "a ghost that is no replay" 2 "--ghost: .*not a replay" --verify-replay "$demo" --ghost "$0"
expect_exit "a ghost with the demo, which has no ride for one" 2 "--ghost races in a window" --demo --headless \
  --ghost "$demo"
expect_exit "a link made of no replay" 2 "not a replay" --share-link "$0"

exit $((failures > 0))
