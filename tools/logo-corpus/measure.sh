#!/bin/bash
# Dev tool: measures SVG import against librsvg on a corpus of real icon sets and logos.
# Usage: tools/logo-corpus/measure.sh BUILD_DIR OUT.tsv [WORK_DIR]
# Needs (not part of the project's packages): apt-get install librsvg2-bin breeze-icon-theme
# papirus-icon-theme tango-icon-theme iso-flags-svg adwaita-icon-theme, and npm. The npm
# packages are unpacked into WORK_DIR (default /tmp/logo-corpus), never into the tree.
set -euo pipefail
build=${1:?build dir}
out=${2:?output tsv}
work=${3:-/tmp/logo-corpus}
here=$(cd "$(dirname "$0")" && pwd)
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
mkdir -p "$work"
for pkg in simple-icons@16.37.0 @tabler/icons@3.57.0; do
  name=${pkg%@*}; name=${name#@}; name=${name//\//-}
  if [ ! -d "$work/$name" ]; then
    (cd "$work" && npm pack --silent "$pkg" >/dev/null && mkdir -p "$name" && tar xzf "$name"-*.tgz -C "$name")
  fi
done
# The corpus: every file the list names, the npm ones below WORK_DIR.
sed "s#^npm/#$work/#" "$here/corpus.txt" > "$work/list.txt"
"$build/tools/logo-corpus/logo_measure" "$work/list.txt" "$out"
