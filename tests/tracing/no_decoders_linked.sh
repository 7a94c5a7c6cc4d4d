#!/bin/sh
# The decoders of outside pictures stay behind the process line: the decoding program needs
# libwmf and libemf2svg, the programs given as the other arguments need neither.
# usage: no_decoders_linked.sh ORVED-DECODE PROGRAM...
set -u
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
decoder=$1
shift
status=0
for lib in libwmf libemf2svg; do
    if ! needed "$decoder" | grep -q "^$lib"; then
        echo "FAIL: $decoder does not link $lib; the check below would prove nothing"
        status=1
    fi
done
for program in "$@"; do
    linked=$(needed "$program" | grep -E '^lib(wmf|emf2svg)')
    if [ -n "$linked" ]; then
        echo "FAIL: $program links" $linked
        status=1
    fi
done
[ $status -eq 0 ] && echo "PASS: only $decoder links the decoders' libraries"
exit $status
