#!/bin/sh
# Fails when any C++ file of the tree differs from the repository's .clang-format, and
# names the files; `make format` brings them back in line.
# Usage: check-format.sh CLANG_FORMAT SOURCE_DIR
set -eu
clang_format=$1
cd "$2"
files=$(find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | sort)
# One run over every file; its complaints start with the file's name.
if report=$("$clang_format" --dry-run --Werror $files 2>&1); then
    echo "All $(echo "$files" | wc -l) files follow .clang-format."
    exit 0
fi
echo "Files that differ from .clang-format (run 'make format'):"
echo "$report" | grep -o '^[^ :]*\.\(cpp\|h\):' | tr -d ':' | sort -u | sed 's/^/  /'
exit 1
