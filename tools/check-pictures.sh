#!/usr/bin/env bash
# Keeps the repository light: the pictures it tracks are WebP or JPEG (SVG for the page's icon), and
# all of them together stay under 3 MB. Screenshots are PNGs in build/; tools/doc-picture.sh makes the
# docs' copies. Outside a git checkout (a source archive) there is nothing to check.
# Usage: tools/check-pictures.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
limit=$((3 * 1024 * 1024))
cd "$root"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "check-pictures: not a git checkout, nothing to check"; exit 0; }

status=0 total=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  case "${file,,}" in
    *.webp | *.jpg | *.jpeg | *.svg) total=$((total + $(stat -c %s "$file"))) ;;
    *.png | *.gif | *.bmp | *.tif | *.tiff | *.ppm)
      echo "check-pictures: $file: pictures are kept as WebP or JPEG (tools/doc-picture.sh)"
      status=1
      ;;
  esac
done < <(git ls-files -z)
if [ "$total" -gt "$limit" ]; then
  echo "check-pictures: the pictures come to $((total / 1024)) KB, over the $((limit / 1024)) KB the repository allows"
  status=1
fi
[ "$status" -eq 0 ] && echo "check-pictures: $((total / 1024)) KB of pictures, all WebP, JPEG or SVG"
exit "$status"
