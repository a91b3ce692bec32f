#!/usr/bin/env bash
# Sets up and builds, starts the stand-in data service, then the client.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$ROOT/scripts/build.sh"
BUILD_DIR="${KIV_BUILD_DIR:-$ROOT/build}"
SERVICE="$BUILD_DIR/tests/standin/kiv_standin_service"
if [ -x "$SERVICE" ]; then
  "$SERVICE" &
  SERVICE_PID=$!
  trap 'kill $SERVICE_PID 2>/dev/null || true' EXIT
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "[run] no display found: starting the client under Xvfb" >&2
  exec_cmd=(xvfb-run -a -s "-screen 0 1280x1024x24")
else
  exec_cmd=()
fi
"${exec_cmd[@]}" "$BUILD_DIR/stage/bin/kiv_client"
