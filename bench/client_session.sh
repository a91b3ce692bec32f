# Sourced by the scripts that drive the real client on an Xvfb display: the processes they start
# (stopped together, and on exit), the stand-in service and a display of their own. Needs OUT,
# the folder for logs, and SERVICE, the stand-in's executable.
pids=()
stop_started() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
trap stop_started EXIT

# Starts Xvfb on a free display number, 1024 x 768, and sets DISPLAY_NAME to it. Without -noreset
# the server resets whenever its last client leaves (the readiness probe below, the renderer
# probe, a client that ended), and a client that connects just then is dropped by the reset: its
# video start fails ("No available video device").
start_display() {
  local n
  for _ in $(seq 20); do
    n=$((200 + RANDOM % 500))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$OUT/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        DISPLAY_NAME=":$n"
        return 0
      fi
      sleep 0.2
    done
  done
  return 1
}

# Starts the stand-in service with its output in the file $1 and waits until it answers, with
# its records reset to the demo data.
start_service() {
  "$SERVICE" >"$1" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    curl -s -o /dev/null -X POST http://127.0.0.1:5555/__control/reset && break
    sleep 0.2
  done
}
