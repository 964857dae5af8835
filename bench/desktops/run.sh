#!/usr/bin/env bash
# What the shown clock costs the whole desktop (run by `make bench`): CPU and
# wake-ups of every process of the desktop (the program, the X server, the
# window manager, the compositor, the tray host and the session's other
# services) with the clock shown, against the same desktop with
# `xclock -update 1` ticking instead, on each of
#   bare        Xvfb and a tray host,
#   wm          the same with openbox, which frames the window after its shape,
#   composited  wm with xcompmgr, which blends each repaint of the face again,
#   wayland     weston with Xwayland (no tray host: the clock shows at start).
# Both clocks are on the screen all along; in turns of BENCH_BLOCK seconds
# (default 5) one ticks and the other is stopped (SIGSTOP), so their figures
# come from interleaved seconds of the same desktop. Each desktop is a run of
# scripts/with-test-services.sh of its own, so this also works inside the
# one that `make bench` starts.
#   run.sh BUILD_DIR            every desktop (BENCH_DESKTOPS), BENCH_RUNS times
#   run.sh --measure BUILD_DIR  one, on the present DISPLAY (used by the above)
# BENCH_SECONDS (default 30) seconds of each clock are measured per desktop.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ "${1:-}" != --measure ]; then
  build=${1:?build dir}
  build=$(cd "$build" && pwd)
  status=0
  printf '%-11s %-8s | %-29s | %-29s | %s\n' desktop clock \
    'program: us/s (at speed) wk/s' 'desktop: us/s (at speed) wk/s' \
    'ours/xclock: cpu (at speed) wake-ups; X, wm, compositor, tray, others us/s'
  for run in $(seq "${BENCH_RUNS:-1}"); do
    for desktop in ${BENCH_DESKTOPS:-bare wm composited wayland}; do
      "$root/scripts/with-test-services.sh" --desktop="$desktop" \
        bash "$here/run.sh" --measure "$build" || { echo "!! $desktop failed"; status=1; }
    done
  done
  exit $status
fi

build=${2:?build dir}
SECS=${BENCH_SECONDS:-30}
BLOCK=${BENCH_BLOCK:-5}
work=$(mktemp -d)
pid=
xpid=
cleanup() {
  for p in $pid $xpid; do kill -CONT "$p" 2>/dev/null; kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../lib/measure.sh
. "$here/../lib/measure.sh"
cp "$build/bin/morvane" "$work/morvane"

# Sound left on: the sink's mute stays as it was.
printf '[CLOCK]\nSilenciar=0\n' >"$work/settings.ini"
(cd "$work" && exec ./morvane) &
pid=$!
if [ "$MORVANE_DESKTOP" != wayland ]; then
  icon=
  for _ in $(seq 200); do
    icon=$(xdotool search --onlyvisible --class morvane 2>/dev/null | head -n 1)
    [ -n "$icon" ] && break
    sleep 0.05
  done
  [ -n "$icon" ] || { echo "!! no tray icon on $MORVANE_DESKTOP"; exit 1; }
  eval "$(xwininfo -id "$icon" | awk -F: '/Absolute upper-left X/ {print "X=" $2+0} /Absolute upper-left Y/ {print "Y=" $2+0}')"
  xdotool mousemove $((X + 5)) $((Y + 5)) click 1
fi
shown=
for _ in $(seq 200); do
  shown=$(xdotool search --onlyvisible --name '^frmMorvane$' 2>/dev/null | head -n 1)
  [ -n "$shown" ] && break
  sleep 0.05
done
[ -n "$shown" ] || { echo "!! the clock did not show on $MORVANE_DESKTOP"; exit 1; }
# Off the face, so that no hover repaints it (weston's pointer is nowhere
# near it, and a pointer moved through Xwayland brings weston down).
[ "$MORVANE_DESKTOP" = wayland ] || xdotool mousemove 5 1000
xclock -update 1 -geometry 125x125+100+700 &
xpid=$!

# The desktop's processes: what scripts/with-test-services.sh started (this
# script's siblings), and what weston started in turn (Xwayland, its shell's
# clients).
services=()
role() {
  case $1 in
    Xvfb | Xwayland) echo x ;;
    openbox) echo wm ;;
    xcompmgr | weston | weston-*) echo compositor ;;
    trayer) echo tray ;;
    *) echo other ;;
  esac
}
add_children() {
  local p c
  while read -r p c; do
    [ "$p" = $$ ] && continue
    services+=("$(role "$c")=$p")
    [ "$c" = weston ] && add_children "$p"
  done < <(ps -o pid=,comm= --ppid "$1")
}
sleep 2 # Xwayland's and the shell's clients are up by now
add_children "$PPID"

samples="$work/samples"
blocks=$(((SECS + BLOCK - 1) / BLOCK))
start_probe $((blocks * 2 * (BLOCK + 3) + 5))
for _ in $(seq "$blocks"); do
  kill -STOP "$xpid"
  kill -CONT "$pid"
  sleep 1
  sample "$samples" morvane "$BLOCK" program="$pid" "${services[@]}"
  kill -STOP "$pid"
  kill -CONT "$xpid"
  sleep 1
  sample "$samples" xclock "$BLOCK" program="$xpid" "${services[@]}"
done
kill -CONT "$pid"
stop_probe

summarize "$samples" >"$work/summary"
# One line per clock, then the ratios.
awk -v desktop="$MORVANE_DESKTOP" '
  {cpu[$1, $2] = $3; fast[$1, $2] = $4; wake[$1, $2] = $5; secs[$1] = $6; slow[$1] = $7}
  function sum(tag, a,   r, n) {
    r = 0
    for (n in names) r += a[tag, names[n]]
    return r
  }
  END {
    split("program x wm compositor tray other", names, " ")
    for (t = 1; t <= 2; t++) {
      tag = t == 1 ? "morvane" : "xclock"
      whole[tag] = sum(tag, cpu); wholeFast[tag] = sum(tag, fast); wholeWake[tag] = sum(tag, wake)
      printf "%-11s %-8s | %6.0f (%6.0f) %6.2f      | %6.0f (%6.0f) %6.2f      | %d s, %d slow; %.0f %.0f %.0f %.0f %.0f\n",
             desktop, tag, cpu[tag, "program"], fast[tag, "program"], wake[tag, "program"],
             whole[tag], wholeFast[tag], wholeWake[tag], secs[tag], slow[tag],
             cpu[tag, "x"], cpu[tag, "wm"], cpu[tag, "compositor"], cpu[tag, "tray"], cpu[tag, "other"]
    }
    r = whole["xclock"] ? whole["morvane"] / whole["xclock"] : 0
    rf = wholeFast["xclock"] ? wholeFast["morvane"] / wholeFast["xclock"] : 0
    rw = wholeWake["xclock"] ? wholeWake["morvane"] / wholeWake["xclock"] : 0
    rp = cpu["xclock", "program"] ? cpu["morvane", "program"] / cpu["xclock", "program"] : 0
    printf "%-11s %-8s | program cpu %.2fx %-13s | desktop cpu %.2fx (%.2fx) wake-ups %.2fx\n",
           desktop, "ratio", rp, "", r, rf, rw
  }' "$work/summary"
