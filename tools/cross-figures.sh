#!/bin/sh
# ovptool built for another processor, run under emulation, against this machine's build:
# the figure buttons' pictures byte for byte over their shapes, sizes and parameters.
# usage: cross-figures.sh NATIVE_OVPTOOL CROSS_OVPTOOL "EMULATOR [ARGS]"
set -eu
native=$1
cross=$2
emulator=$3
export QT_QPA_PLATFORM=offscreen
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

count=0
failed=0
# figure ARGS...: one picture from both builds.
figure() {
    "$native" figure "$@" -o "$dir/native.ovp"
    # shellcheck disable=SC2086 # the emulator and its arguments
    $emulator "$cross" figure "$@" -o "$dir/cross.ovp"
    count=$((count + 1))
    if ! cmp -s "$dir/native.ovp" "$dir/cross.ovp"; then
        echo "differs: ovptool figure $*"
        failed=$((failed + 1))
    fi
}

for sizes in "200 200" "201 120" "20 250" "248 36"; do
    set -- $sizes
    for option in 1 46 254; do
        for mode in 1 2 12; do
            figure circle --size-x "$1" --size-y "$2" --option "$option" --mode "$mode"
            figure circle --half --size-x "$1" --size-y "$2" --option "$option" --mode "$mode"
        done
    done
done
for sizes in "200 200" "248 36"; do
    set -- $sizes
    for option in 1 91; do
        for corners in 1 2 3 4 5 6 7 8 9 10 11 12; do
            figure polygon --size-x "$1" --size-y "$2" --option "$option" --mode "$corners"
        done
    done
done

echo "$count figures, $failed differ"
[ "$failed" -eq 0 ]
