# Sourced by the game's command-line tests: `game` (the launcher and the game) runs with a scratch
# folder; expect_exit WHAT CODE PATTERN ARGS... runs it, keeps its output in `output` and counts a
# failure when the exit code or the output is not what was wanted.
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
