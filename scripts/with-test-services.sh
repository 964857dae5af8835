#!/usr/bin/env bash
# with-test-services.sh CMD...
# Starts what the tests need and runs CMD with it:
#   - a session bus of their own (DBUS_SESSION_BUS_ADDRESS), so that nothing a
#     test starts reaches the desktop's bus, and nothing autolaunches one,
#   - Xvfb on a free display (DISPLAY),
#   - a notification-area host (trayer) on that display,
#   - a PulseAudio server with a null sink "morvane_null" as default sink,
#     in a private runtime folder (XDG_RUNTIME_DIR, PULSE_SERVER); it stays
#     off every D-Bus bus.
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

# Waits until the file holds a whole line (a server writes its address or
# display there once it is ready) or the process ends; prints that line.
first_line_of() {
  local file=$1 pid=$2
  for _ in $(seq 300); do
    if grep -q . "$file" 2>/dev/null && [ "$(tail -c 1 "$file" | od -An -c | tr -d ' ')" = '\n' ]; then
      head -n 1 "$file" | tr -d '[:space:]'
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# --- a session bus of the tests' own --------------------------------------------
# A session bus whose socket lives in the run folder. Its configuration names
# no service folders, so it never starts an installed service by itself. Set
# before anything else starts: with DBUS_SESSION_BUS_ADDRESS unset and a
# display at hand, libdbus would autolaunch a bus on that display
# (dbus-x11), or a desktop's bus would be found through the environment.
cat >"$RUNDIR/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$RUNDIR/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$RUNDIR/bus.conf" --nofork --nopidfile --print-address=3 \
  3>"$RUNDIR/bus.address" >"$RUNDIR/bus.log" 2>&1 &
PIDS+=($!)
if ! BUS_ADDRESS=$(first_line_of "$RUNDIR/bus.address" "${PIDS[-1]}"); then
  echo "with-test-services: dbus-daemon did not start" >&2
  cat "$RUNDIR/bus.log" >&2
  exit 1
fi
export DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS"
unset DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE

# --- Xvfb on a free display -------------------------------------------------
# Xvfb picks a free display itself and writes its number to the file on fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac \
  3>"$RUNDIR/display" >"$RUNDIR/xvfb.log" 2>&1 &
PIDS+=($!)
if ! DISPLAY_NUM=$(first_line_of "$RUNDIR/display" "${PIDS[-1]}"); then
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
# No bus for it ("disabled:" is no address libdbus can reach; its log says
# "Unable to contact D-Bus"): on a session bus it claims org.PulseAudio1, and
# every other PulseAudio there, such as a test's own server, then ends at once.
# On the system bus it would ask the desktop's rtkit for real-time scheduling;
# as root it takes that itself.
HOME="$RUNDIR" DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=disabled: \
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit=yes \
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
