#!/bin/sh
# Fails when any C++ file of the tree differs from the repository's .clang-format, and
# names the files; `make format` brings them back in line.
# Usage: check-format.sh CLANG_FORMAT SOURCE_DIR
set -eu
clang_format=$1
cd "$2"
files=$(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
drift=""
for f in $files; do
    if ! "$clang_format" --dry-run --Werror "$f" >/dev/null 2>&1; then
        drift="$drift $f"
    fi
done
if [ -n "$drift" ]; then
    echo "Files that differ from .clang-format (run 'make format'):"
    for f in $drift; do echo "  $f"; done
    exit 1
fi
echo "All $(echo "$files" | wc -l) files follow .clang-format."
