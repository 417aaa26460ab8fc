#!/usr/bin/env bash
# Command lines that must be refused with exit 2 and a clear message, leaving every file as it was:
# a --store path that is not a database the game made (a mistyped shell profile, another program's
# database, an empty file, a link to nothing, a folder that does not exist), a pipe or a device, a --script
# that is a folder or a device that never ends, a --dpi no screen has, and insets that are not four sides.
#   command_line_refusals.sh path/to/kerbside path/to/any-passing-script.scn
set -uo pipefail
game="$1"
script="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

expect_refusal() {
  local what="$1" pattern="$2"; shift 2
  local output code
  output="$(timeout 20 "$game" --headless "$@" 2>&1)"
  code=$?
  if [[ $code -ne 2 || ! "$output" =~ $pattern ]]; then
    echo "FAIL: $what: exit $code, output: $output"
    failures=$((failures + 1))
  else
    echo "ok: $what: $output"
  fi
}

printf 'export PATH=$HOME/bin:$PATH\n' > "$scratch/.profile"
mkfifo "$scratch/pipe"
mkdir "$scratch/folder"
python3 - "$scratch" <<'PY'
import sqlite3, sys
folder = sys.argv[1]
other = sqlite3.connect(folder + "/other.db")
other.execute("CREATE TABLE contacts (name TEXT)")
other.execute("INSERT INTO contacts VALUES ('kept')")
other.commit()
shaped = sqlite3.connect(folder + "/shaped.db")
shaped.execute("CREATE TABLE settings (name TEXT, value TEXT, owner TEXT)")
shaped.commit()
with open(folder + "/header.txt", "wb") as text:
    text.write(b"SQLite format 3\0" + b"only the header, then text\n" * 40)
PY
: > "$scratch/empty"
ln -s "$scratch/nowhere.db" "$scratch/dangling"
listing="$(cd "$scratch" && find . -printf '%p %y %l\n' | sort)"
sums="$(cd "$scratch" && find . -type f -exec sha256sum {} + | sort)"

expect_refusal "--store names a text file" "not a SQLite database" --store "$scratch/.profile" --script "$script"
expect_refusal "--store names a pipe" "named pipe" --store "$scratch/pipe" --script "$script"
expect_refusal "--store names a device" "device" --store /dev/zero --script "$script"
expect_refusal "--store names a folder" "folder" --store "$scratch/folder" --script "$script"
expect_refusal "--store names another program's database" "another program's database" --store "$scratch/other.db" --script "$script"
expect_refusal "--store names a settings table of another shape" "settings table the game did not make" --store "$scratch/shaped.db" --script "$script"
expect_refusal "--store names a text file with a database header" "cannot be read as one" --store "$scratch/header.txt" --script "$script"
expect_refusal "--store names an empty file" "empty file" --store "$scratch/empty" --script "$script"
expect_refusal "--store names a link to nothing" "link to a file that does not exist" --store "$scratch/dangling" --script "$script"
expect_refusal "--store in a folder that does not exist" "folder .* does not exist" --store "$scratch/missing/progress.db" --script "$script"
expect_refusal "--script names a folder" "not a regular file" --script "$scratch/folder"
expect_refusal "--script names /dev/zero" "not a regular file" --script /dev/zero
for dpi in 0 40 1001 96.5 -300 abc ""; do
  expect_refusal "--dpi '$dpi'" "--dpi takes the screen's pixels per inch|--dpi needs a value" --dpi "$dpi" --script "$script"
done
for insets in 47,0,47 47,0,47,0,1 -1,0,0,0 1001,0,0,0 a,b,c,d 4.5,0,0,0 ,,, ""; do
  expect_refusal "--safe-insets '$insets'" "--safe-insets takes LEFT,TOP,RIGHT,BOTTOM|--safe-insets needs a value" \
    --safe-insets "$insets" --script "$script"
done

if [[ "$listing" != "$(cd "$scratch" && find . -printf '%p %y %l\n' | sort)" ||
      "$sums" != "$(cd "$scratch" && find . -type f -exec sha256sum {} + | sort)" ]]; then
  echo "FAIL: a refused run changed or added files: $(ls -A "$scratch")"
  failures=$((failures + 1))
fi
exit $((failures > 0))
