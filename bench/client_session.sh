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

# Starts Xvfb, 1024 x 768, on a display number the server picks itself and writes to a file
# (-displayfd) once it accepts clients, so that runs side by side never take the same one; sets
# DISPLAY_NAME to it. Without -noreset the server resets whenever its last client leaves (the
# renderer probe, a client that ended), and a client that connects just then is dropped by the
# reset: its video start fails ("No available video device").
start_display() {
  local number="$OUT/xvfb.display" n
  : >"$number"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" >"$OUT/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do
    if [ "$(wc -l <"$number")" -ge 1 ]; then
      n=$(head -n 1 "$number")
      DISPLAY_NAME=":$n"
      return 0
    fi
    kill -0 "${pids[-1]}" 2>/dev/null || return 1
    sleep 0.2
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
