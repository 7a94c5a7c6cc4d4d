#!/bin/sh
# Runs one fuzz target on its seeds and its own corpus; the remaining arguments go to
# libFuzzer (-runs=N for a short check, -max_total_time=S for a fuzzing session).
# usage: run_fuzz.sh TARGET-BINARY SEED-FOLDER CORPUS-FOLDER [libFuzzer options...]
set -eu
binary=$1 seeds=$2 corpus=$3
shift 3
# ORVED_FUZZ_FRESH=1 (the test pass) starts from the seeds alone, so each run is the same.
[ "${ORVED_FUZZ_FRESH:-0}" = 1 ] && rm -rf "$corpus"
mkdir -p "$corpus" "$corpus/../artifacts"
# System libraries keep some memory for the life of the process; their leaks are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../cmake/lsan.supp}"
# The time-out is generous: the sanitizers slow every input, and the machine may be busy.
# New inputs go into the first folder, the corpus; the seeds are only read.
exec "$binary" -timeout=60 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$corpus/../artifacts/$(basename "$binary")-" "$@" "$corpus" "$seeds"
