#!/usr/bin/env bash
# Runs a command on an X server of its own, 1280 x 1024, on a display number the server picks
# itself and writes once it accepts clients (-displayfd): runs side by side (another build's
# suite) never take the same number, as a number chosen by looking for a free one can. The
# server is kept through its clients' comings and goings (-noreset): one that resets drops a
# client connecting in the meantime.
set -uo pipefail
number=$(mktemp "${TMPDIR:-/tmp}/kiv-display-XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number"' EXIT
until [ "$(wc -l <"$number")" -ge 1 ]; do
  kill -0 "$server" 2>/dev/null || { echo "[own_display] Xvfb ended before it took a display" >&2; exit 1; }
  sleep 0.1
done
DISPLAY=":$(head -n 1 "$number")" "$@"
