#!/usr/bin/env bash
# with-test-services.sh CMD...
# Starts what the tests need and runs CMD with it:
#   - Xvfb on a free display (DISPLAY),
#   - a notification-area host (trayer) on that display,
#   - a PulseAudio server with a null sink "morvane_null" as default sink,
#     in a private runtime folder (XDG_RUNTIME_DIR, PULSE_SERVER).
# Stops exactly the processes it started, whatever CMD's outcome, and exits
# with CMD's exit code.
set -u

if [ $# -eq 0 ]; then
  echo "usage: $0 CMD [ARGS...]" >&2
  exit 2
fi

RUNDIR=$(mktemp -d /tmp/morvane-services.XXXXXX)
chmod 700 "$RUNDIR"
PIDS=()

cleanup() {
  local pid
  for ((i=${#PIDS[@]}-1; i>=0; i--)); do
    pid=${PIDS[$i]}
    kill "$pid" 2>/dev/null
  done
  for pid in "${PIDS[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$RUNDIR"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- Xvfb on a free display -------------------------------------------------
# Xvfb picks a free display itself and writes its number to the file on fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac \
  3>"$RUNDIR/display" >"$RUNDIR/xvfb.log" 2>&1 &
PIDS+=($!)
DISPLAY_NUM=""
for _ in $(seq 300); do
  if grep -q . "$RUNDIR/display" 2>/dev/null && [ "$(tail -c 1 "$RUNDIR/display" | od -An -c | tr -d ' ')" = '\n' ]; then
    DISPLAY_NUM=$(head -n 1 "$RUNDIR/display" | tr -d '[:space:]')
    break
  fi
  kill -0 "${PIDS[0]}" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$DISPLAY_NUM" ]; then
  echo "with-test-services: Xvfb did not start" >&2
  cat "$RUNDIR/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$DISPLAY_NUM"

# --- a tray host --------------------------------------------------------------
trayer --edge top --align right --widthtype pixel --width 200 --height 32 \
       --transparent false --SetDockType true >"$RUNDIR/trayer.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || true
  if xdpyinfo >/dev/null 2>&1 && xwininfo -root -tree 2>/dev/null | grep -qi trayer; then break; fi
  sleep 0.05
done

# --- PulseAudio with a null sink ------------------------------------------------
export XDG_RUNTIME_DIR="$RUNDIR/runtime"
mkdir -p "$XDG_RUNTIME_DIR/pulse"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$RUNDIR/pulse.pa" <<PA
load-module module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse/native auth-anonymous=1
load-module module-null-sink sink_name=morvane_null sink_properties=device.description=MorvaneNull rate=48000
set-default-sink morvane_null
PA
HOME="$RUNDIR" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit=yes \
  --use-pid-file=no --system=false -F "$RUNDIR/pulse.pa" \
  --log-target=file:"$RUNDIR/pulse.log" >/dev/null 2>&1 &
PIDS+=($!)
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "with-test-services: PulseAudio did not start" >&2
  cat "$RUNDIR/pulse.log" >&2
fi
export MORVANE_TEST_SINK=morvane_null

"$@"
rc=$?
exit $rc
