#!/usr/bin/env bash
# Starts the editor for `make run`. On a desktop it simply opens the window. A machine with
# no display (a server, a container, an ssh session without -X) gets a private virtual X
# server, and the user is told at once that the window is there and how to look at it.
# Usage: tools/run.sh path/to/orved
set -euo pipefail
orved=$1
# The editor is meant to be seen: a headless platform left over from the tests would hide it.
unset QT_QPA_PLATFORM
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$orved"
fi
tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/displayfd" >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
n=""
read -r -t 10 n <"$tmp/displayfd" || true
if [ -z "$n" ]; then
  echo "make run: there is no display here, and a virtual X server (Xvfb) did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$n"
openbox >/dev/null 2>&1 &
pids+=($!)
cat >&2 <<MSG

  There is no display on this machine (DISPLAY and WAYLAND_DISPLAY are not set), so no
  screen of yours can show the editor's window. It now runs in a virtual X server on
  DISPLAY=:$n, where you cannot see it directly. To see it:
    - take a screenshot:   DISPLAY=:$n import -window root orved.png
    - or run 'make run' from a desktop session, or over 'ssh -X', to get the window itself.
  Press Ctrl+C to stop the editor.

MSG
"$orved" &
pids+=($!)
wait "${pids[-1]}"
