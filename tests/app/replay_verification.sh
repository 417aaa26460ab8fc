#!/usr/bin/env bash
# A recorded drive proves itself: the demo's replay verifies (exit 0) and prints the line it
# recorded, the same line on every build (the desktop's and the browser's under node), as does the
# second level of a scripted run on its own; the same replay with one input changed, or from another
# physics version, is refused with exit 1; what is not a replay at all is refused with exit 2 and
# says why.
#   replay_verification.sh [LAUNCHER...] path/to/kerbside
set -uo pipefail
source "$(dirname "$0")/expect_exit.sh"

# The demo's drive, pinned: a change to the physics, the city, the menus or the autopilot changes it
# (record the demo and take the line it prints).
demo_line="level 1 bus 1 result LevelComplete seconds 62.933 health 3 stars 3 hash df35b97baf473f39"
demo="$scratch/demo.replay"
expect_exit "the demo records its drive" 0 "recorded ${demo_line}" --demo --headless --record "$demo"
expect_exit "the demo's replay verifies" 0 "^${demo_line}$" --verify-replay "$demo"
expect_exit "a replay plays through headless" 0 "result LevelComplete" --headless --replay "$demo"

# A level played after another in one run is recorded as it is played, and replays alone.
level="$scratch/level.replay"
expect_exit "a run's second level is recorded" 0 "" --headless --record "$level" \
  --script "$(dirname "$0")/two_levels.scn"
expect_exit "the second level's replay verifies alone" 0 "^level 2 bus 1 result LevelComplete .* stars 3 hash" \
  --verify-replay "$level"

# The first step with the throttle open eased by one notch: the drive goes otherwise by a hair. The
# packed steps are each field's change from the step before, lane after lane, deflated, in base64.
python3 - "$demo" "$scratch/one-input.replay" <<'EOF'
import base64, sys, zlib
lines = open(sys.argv[1]).read().splitlines()
count = next(int(l.split()[1]) for l in lines if l.startswith("packed-steps "))
packed = "".join(l.split()[1] for l in lines if l.startswith("packed "))
lanes = bytearray(zlib.decompress(base64.b64decode(packed)))
first = next(i for i in range(count) if lanes[i] != 0)  # the throttle's lane comes first
lanes[first] = (lanes[first] - 1) % 256
lanes[first + 1] = (lanes[first + 1] + 1) % 256
packed = base64.b64encode(zlib.compress(bytes(lanes), 9)).decode()
kept = [l for l in lines if not l.startswith("packed ")]
at = kept.index(f"packed-steps {count}") + 1
kept[at:at] = ["packed " + packed[i:i + 76] for i in range(0, len(packed), 76)]
open(sys.argv[2], "w").write("\n".join(kept) + "\n")
EOF
if cmp -s "$demo" "$scratch/one-input.replay"; then
  echo "FAIL: the demo's replay has no run of throttle steps to change"
  failures=$((failures + 1))
fi
expect_exit "one input changed" 1 "does not reproduce" --verify-replay "$scratch/one-input.replay"
sed 's/^level .*/level 99/' "$level" >"$scratch/other-level.replay"
expect_exit "a level's drive claiming a level it did not play" 1 "^level 2 .*does not reproduce" \
  --verify-replay "$scratch/other-level.replay"
sed 's/^start .*/start Menu/' "$level" >"$scratch/other-start.replay"
expect_exit "a level's drive starting in another scene" 1 "refused: it starts in Menu" \
  --verify-replay "$scratch/other-start.replay"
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
