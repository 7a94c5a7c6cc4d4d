#!/bin/sh
# Fails when a file under src/ includes a header of a room above its own, or when a .cpp
# that has a header of its own does not include it first; names each such include.
# Usage: check-rooms.sh SOURCE_DIR
#
# The rooms, lowest first; a room sees only its own headers and those of the rooms below.
# files/tracing is the editor's QtGui side of tracing pictures (it waits for drawings too),
# so it stands with display and export, above vector, and the core's files never see it.
set -eu
cd "$1"
find src -name '*.cpp' -o -name '*.h' | sort | xargs awk '
BEGIN {
    n = split("model figures editing path io ilda files scanner laser vector " \
              "display export files/tracing decode shell", order, " ")
    for (i = 1; i <= n; ++i)
        rank[order[i]] = i
    rank["export"] = rank["display"]
    rank["files/tracing"] = rank["display"]
    bad = 0
}
function roomOf(path,    part) {
    split(path, part, "/")
    if (part[1] == "files" && part[2] == "tracing")
        return "files/tracing"
    return part[1]
}
FNR == 1 {
    file = FILENAME
    own = file
    sub(/^src\//, "", own)
    room = roomOf(own)
    # The header a .cpp must include first, when there is one beside it.
    header = ""
    if (file ~ /\.cpp$/) {
        h = file
        sub(/\.cpp$/, ".h", h)
        if ((getline line < h) >= 0) {
            header = h
            sub(/^src\//, "", header)
        }
        close(h)
    }
    firstSeen = 0
}
/^#include "/ {
    inc = $0
    sub(/^#include "/, "", inc)
    sub(/".*$/, "", inc)
    if (!firstSeen && header != "" && inc != header) {
        print file ": includes " inc " before its own header " header
        bad = 1
    }
    target = roomOf(inc)
    if ((target in rank) && rank[target] > rank[room]) {
        print file ": room " room " includes " inc " of the higher room " target
        bad = 1
    }
    firstSeen = 1
}
/^#include </ {
    if (!firstSeen && header != "") {
        print file ": includes " $2 " before its own header " header
        bad = 1
    }
    firstSeen = 1
}
END {
    if (bad)
        exit 1
    print "Every include keeps to the order of the rooms; every .cpp includes its own header first."
}'
