#!/usr/bin/env bash
# with-test-services.sh [--desktop=NAME] CMD...
# Starts what the tests need and runs CMD with it:
#   - a session bus of their own (DBUS_SESSION_BUS_ADDRESS), so that nothing a
#     test starts reaches the desktop's bus, and nothing autolaunches one,
#   - a display (DISPLAY) of the desktop asked for (--desktop=NAME, else
#     $MORVANE_DESKTOP, else bare):
#       bare        Xvfb on a free display with a notification-area host
#                   (trayer), and nothing else: no window manager;
#       wm          the same with a window manager (openbox) that frames,
#                   places and focuses windows;
#       composited  wm with an X compositor (xcompmgr), so that see-through
#                   windows are blended; the _NET_WM_CM_S0 selection is owned;
#       xfce        wm with Xfce's panel holding only its notification-area
#                   plugin, which is a StatusNotifier host: it owns
#                   org.kde.StatusNotifierWatcher on the session bus below
#                   (and takes XEmbed icons too, though a program that finds
#                   the watcher's host uses it instead). Its settings come
#                   from an xfconfd of the run's own, from a folder of the
#                   run's own; no trayer;
#       wayland     a headless Wayland compositor (weston, pixman renderer,
#                   its desktop shell) with Xwayland: WAYLAND_DISPLAY and
#                   DISPLAY (Xwayland) are set. No notification area.
#     MORVANE_DESKTOP is set to the one started,
#   - a notification server (dunst) on that session bus and display; its
#     context menu (dmenu) is a script that picks the line holding the text
#     in $MORVANE_NOTIFY_PICK, so tests can invoke any action with
#     `dunstctl action`/`dunstctl context`, and every notification shown is
#     appended to $MORVANE_NOTIFY_LOG (its DUNST_* fields, then "--"),
#   - a PulseAudio server with a null sink "morvane_null" as default sink,
#     in a private runtime folder (XDG_RUNTIME_DIR, PULSE_SERVER); it stays
#     off every D-Bus bus.
# Every wait is bounded. Stops exactly the processes it started (and, for
# weston, the clients and the X server it started itself), whatever CMD's
# outcome, and exits with CMD's exit code.
set -u

usage() {
  echo "usage: $0 [--desktop=bare|wm|composited|xfce|wayland] CMD [ARGS...]" >&2
  exit 2
}

DESKTOP=${MORVANE_DESKTOP:-bare}
while [ $# -gt 0 ]; do
  case $1 in
    --desktop=*) DESKTOP=${1#--desktop=}; shift ;;
    --desktop) [ $# -ge 2 ] || usage; DESKTOP=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
case $DESKTOP in
  bare|wm|composited|xfce|wayland) ;;
  *) echo "with-test-services: unknown desktop '$DESKTOP'" >&2; usage ;;
esac
[ $# -gt 0 ] || usage
export MORVANE_DESKTOP=$DESKTOP

RUNDIR=$(mktemp -d /tmp/morvane-services.XXXXXX)
chmod 700 "$RUNDIR"
PIDS=()
# Services started in a process group of their own (weston starts Xwayland
# and its shell's clients): the whole group is stopped with them.
GROUPS_STARTED=()

cleanup() {
  local pid i
  for ((i=${#PIDS[@]}-1; i>=0; i--)); do
    pid=${PIDS[$i]}
    kill "$pid" 2>/dev/null
  done
  for pid in "${PIDS[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  for pid in "${GROUPS_STARTED[@]}"; do
    kill -- "-$pid" 2>/dev/null || continue
    for _ in $(seq 50); do kill -0 -- "-$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 -- "-$pid" 2>/dev/null
  done
  rm -rf "$RUNDIR"
}
trap cleanup EXIT
# A signal to this script goes on to CMD (which, in the background below,
# does not get it by itself), and the services stop once CMD has ended or
# after 5 s.
CHILD=
on_signal() {
  if [ -n "$CHILD" ]; then
    kill -TERM "$CHILD" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$CHILD" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$CHILD" 2>/dev/null
  fi
  exit 130
}
trap on_signal INT TERM

fail() {
  local log
  echo "with-test-services: $1" >&2
  shift
  for log in "$@"; do [ -f "$log" ] && tail -n 30 "$log" >&2; done
  exit 1
}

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

# Runs the command (up to 10 s, every 0.05 s) until it succeeds.
wait_until() {
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

# The private runtime folder: the sound server's socket, and weston's.
export XDG_RUNTIME_DIR="$RUNDIR/runtime"
mkdir -p "$XDG_RUNTIME_DIR/pulse"
chmod 700 "$XDG_RUNTIME_DIR"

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
  fail "dbus-daemon did not start" "$RUNDIR/bus.log"
fi
export DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS"
unset DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE
# A desktop's own display variables must not leak into the tests'.
unset WAYLAND_DISPLAY WAYLAND_SOCKET XAUTHORITY

# The name of the window manager on DISPLAY, from its check window.
wm_name() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$check" ] || return 1
  xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p' | grep .
}

# Whether a client owns the compositing manager's selection of screen 0.
# xprop and friends only show properties, so ask the server through a few
# lines of XCB, compiled here.
cm_selection_owned() {
  if [ ! -x "$RUNDIR/cm-owner" ]; then
    cat >"$RUNDIR/cm-owner.c" <<'C'
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>
int main(void) {
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) return 2;
    const char *name = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), NULL);
    if (!atom) return 2;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), NULL);
    const int owned = owner && owner->owner != XCB_NONE;
    free(owner);
    free(atom);
    xcb_disconnect(c);
    return owned ? 0 : 1;
}
C
    cc -O -o "$RUNDIR/cm-owner" "$RUNDIR/cm-owner.c" -lxcb 2>"$RUNDIR/cm-owner.log" || return 2
  fi
  "$RUNDIR/cm-owner"
}

# --- the display --------------------------------------------------------------
if [ "$DESKTOP" = wayland ]; then
  # weston's headless backend with the pixman renderer (the default one
  # renders nothing, so nothing could be captured) and its desktop shell; its
  # Xwayland module listens on a free X display at once and starts Xwayland
  # at the first client. weston is a process group of its own: Xwayland and
  # the shell's helper clients are its children.
  setsid weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket=wayland-morvane --xwayland --idle-time=0 --log="$RUNDIR/weston.log" \
    >"$RUNDIR/weston.out" 2>&1 &
  PIDS+=($!)
  GROUPS_STARTED+=($!)
  DISPLAY_NUM=
  for _ in $(seq 200); do
    DISPLAY_NUM=$(sed -n 's/.*xserver listening on display :\([0-9][0-9]*\).*/\1/p' \
                  "$RUNDIR/weston.log" 2>/dev/null | head -n 1)
    [ -n "$DISPLAY_NUM" ] && break
    kill -0 "${PIDS[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$DISPLAY_NUM" ] || fail "weston did not start with Xwayland" \
    "$RUNDIR/weston.log" "$RUNDIR/weston.out"
  [ -S "$XDG_RUNTIME_DIR/wayland-morvane" ] || fail "weston has no socket" "$RUNDIR/weston.log"
  export WAYLAND_DISPLAY=wayland-morvane
  export DISPLAY=":$DISPLAY_NUM"
  # The first client starts Xwayland; it answers within a few seconds.
  wait_until xdpyinfo || fail "Xwayland did not answer on $DISPLAY" "$RUNDIR/weston.log"
else
  # Xvfb picks a free display itself and writes its number to the file on fd 3.
  # -noreset: by default the server resets when its last client goes, and a
  # client that connects meanwhile is turned away (the first check below
  # leaves before openbox or trayer connect).
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac -noreset \
    3>"$RUNDIR/display" >"$RUNDIR/xvfb.log" 2>&1 &
  PIDS+=($!)
  if ! DISPLAY_NUM=$(first_line_of "$RUNDIR/display" "${PIDS[-1]}"); then
    fail "Xvfb did not start" "$RUNDIR/xvfb.log"
  fi
  export DISPLAY=":$DISPLAY_NUM"
  wait_until xdpyinfo || fail "Xvfb does not answer on $DISPLAY" "$RUNDIR/xvfb.log"
fi

# --- a window manager and a compositor --------------------------------------------
if [ "$DESKTOP" = wm ] || [ "$DESKTOP" = composited ] || [ "$DESKTOP" = xfce ]; then
  # Its stock configuration (/etc/xdg/openbox/rc.xml): HOME is the run
  # folder, so no user's own configuration is read and nothing is written
  # into the user's home.
  HOME="$RUNDIR" XDG_CONFIG_HOME="$RUNDIR/config" XDG_CACHE_HOME="$RUNDIR/cache" \
    openbox --sm-disable >"$RUNDIR/openbox.log" 2>&1 &
  PIDS+=($!)
  wait_until wm_name || fail "openbox did not take the display" "$RUNDIR/openbox.log" "$RUNDIR/xvfb.log"
fi
if [ "$DESKTOP" = composited ]; then
  xcompmgr >"$RUNDIR/xcompmgr.log" 2>&1 &
  PIDS+=($!)
  wait_until cm_selection_owned ||
    fail "no compositor owns _NET_WM_CM_S0" "$RUNDIR/xcompmgr.log" "$RUNDIR/cm-owner.log"
fi

# --- a tray host --------------------------------------------------------------
# weston has no notification area (its panel shows none).
if [ "$DESKTOP" = xfce ]; then
  # One panel along the top holding the notification-area plugin alone, as
  # xfconf's channel in a configuration folder of the run's own; the system's
  # default panel layout is out of reach (XDG_CONFIG_DIRS), so nothing else
  # is read. The settings daemon is started on the tests' bus by hand: that
  # bus starts no service by itself.
  XFCE_CONFIG="$RUNDIR/xfce-config"
  mkdir -p "$XFCE_CONFIG/xfce4/xfconf/xfce-perchannel-xml" "$RUNDIR/xfce-dirs"
  cat >"$XFCE_CONFIG/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<'PANEL'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray">
      <property name="square-icons" type="bool" value="true"/>
    </property>
  </property>
</channel>
PANEL
  xfce_env() {
    env HOME="$RUNDIR" XDG_CONFIG_HOME="$XFCE_CONFIG" XDG_CONFIG_DIRS="$RUNDIR/xfce-dirs" \
      XDG_CACHE_HOME="$RUNDIR/cache" XDG_DATA_HOME="$RUNDIR/data" NO_AT_BRIDGE=1 \
      GSETTINGS_BACKEND=memory "$@"
  }
  XFCONFD=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.xfce.Xfconf.service 2>/dev/null)
  [ -x "$XFCONFD" ] || fail "no xfconfd (install-deps.sh installs xfconf)"
  xfce_env "$XFCONFD" >"$RUNDIR/xfconfd.log" 2>&1 &
  PIDS+=($!)
  xfconf_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetNameOwner string:org.xfce.Xfconf
  }
  wait_until xfconf_up || fail "xfconfd did not take its name" "$RUNDIR/xfconfd.log"
  # The panel runs its plugin in a helper process of its own: a group of
  # its own, stopped whole.
  xfce_env setsid xfce4-panel --sm-client-disable >"$RUNDIR/panel.log" 2>&1 &
  PIDS+=($!)
  GROUPS_STARTED+=($!)
  # Ready once the watcher says a host is there: a program started before
  # that would fall back to an XEmbed icon.
  sn_host_up() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
      org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
      string:IsStatusNotifierHostRegistered 2>/dev/null | grep -q 'boolean true'
  }
  wait_until sn_host_up || fail "xfce4-panel registered no StatusNotifier host" \
    "$RUNDIR/panel.log" "$RUNDIR/xfconfd.log"
elif [ "$DESKTOP" != wayland ]; then
  trayer --edge top --align right --widthtype pixel --width 200 --height 32 \
         --transparent false --SetDockType true >"$RUNDIR/trayer.log" 2>&1 &
  PIDS+=($!)
  tray_shown() { xwininfo -root -tree 2>/dev/null | grep -qi trayer; }
  wait_until tray_shown || fail "trayer did not show" "$RUNDIR/trayer.log"
fi

# --- a notification server -------------------------------------------------------
# dunst on the tests' bus and display (on wayland it finds no layer shell in
# weston and shows its notifications through Xwayland). Its window goes to
# the bottom-left corner, away from the tray and the clock.
export MORVANE_NOTIFY_PICK="$RUNDIR/notify-pick"
export MORVANE_NOTIFY_LOG="$RUNDIR/notify-shown.log"
: >"$MORVANE_NOTIFY_LOG"
cat >"$RUNDIR/notify-menu" <<MENU
#!/bin/sh
# Picks the menu line that holds the text of the pick file.
pick=\$(cat "$MORVANE_NOTIFY_PICK" 2>/dev/null)
[ -n "\$pick" ] && grep -F -m 1 -- "\$pick"
MENU
cat >"$RUNDIR/notify-log" <<'LOG'
#!/bin/sh
# The body last: it may run over several lines.
printf 'DUNST_APP_NAME=%s\nDUNST_ID=%s\nDUNST_URGENCY=%s\nDUNST_TIMEOUT=%s\nDUNST_SUMMARY=%s\nDUNST_BODY=%s\n--\n' \
  "$DUNST_APP_NAME" "$DUNST_ID" "$DUNST_URGENCY" "$DUNST_TIMEOUT" "$DUNST_SUMMARY" "$DUNST_BODY" \
  >>"$MORVANE_NOTIFY_LOG"
LOG
chmod +x "$RUNDIR/notify-menu" "$RUNDIR/notify-log"
cat >"$RUNDIR/dunstrc" <<RC
[global]
    dmenu = $RUNDIR/notify-menu
    origin = bottom-left
    offset = 0x0
    width = 240
    history_length = 200
    idle_threshold = 0
    show_age_threshold = -1
[shown]
    appname = "*"
    script = $RUNDIR/notify-log
RC
HOME="$RUNDIR" XDG_CONFIG_HOME="$RUNDIR/config" \
  dunst -config "$RUNDIR/dunstrc" >"$RUNDIR/dunst.log" 2>&1 &
PIDS+=($!)
notify_server_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.freedesktop.Notifications.GetServerInformation
}
wait_until notify_server_up || fail "dunst did not take the notification service" "$RUNDIR/dunst.log"

# --- PulseAudio with a null sink ------------------------------------------------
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
if ! wait_until pactl info; then
  echo "with-test-services: PulseAudio did not start" >&2
  cat "$RUNDIR/pulse.log" >&2
fi
export MORVANE_TEST_SINK=morvane_null

# In the background, so that a signal reaches the trap at once; with the
# standard input kept and SIGINT and SIGQUIT not ignored, as a command in
# the foreground has them (a background one would get /dev/null and ignore
# both).
env --default-signal=INT,QUIT "$@" 0<&0 &
CHILD=$!
wait "$CHILD"
rc=$?
exit $rc
