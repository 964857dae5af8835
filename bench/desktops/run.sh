#!/usr/bin/env bash
# The shown clock's cost on a bare display and on a composited desktop (run by
# `make bench`): CPU and wake-ups per second over all threads of the program,
# beside `xclock -update 1` measured over the same seconds, on each of
#   bare        Xvfb and a tray host,
#   composited  the same with openbox and xcompmgr, where each repaint of the
#               see-through face is blended again by the compositor.
# Each desktop is a run of scripts/with-test-services.sh of its own, so this
# also works inside the one that `make bench` starts.
#   run.sh BUILD_DIR            both desktops
#   run.sh --measure BUILD_DIR  one, on the present DISPLAY (used by the above)
# BENCH_SECONDS (default 30) seconds are measured on each.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ "${1:-}" != --measure ]; then
  build=${1:?build dir}
  build=$(cd "$build" && pwd)
  status=0
  for desktop in bare composited; do
    "$root/scripts/with-test-services.sh" --desktop=$desktop \
      bash "$here/run.sh" --measure "$build" || { echo "!! $desktop failed"; status=1; }
  done
  exit $status
fi

build=${2:?build dir}
SECS=${BENCH_SECONDS:-30}
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
cp "$build/bin/morvane" "$work/morvane"

# CPU time in nanoseconds over all threads (scheduler statistics, exact unlike
# the 10 ms ticks of /proc/PID/stat), and voluntary context switches: each is
# a thread going to sleep, so one per wake-up.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}'; }
threads() { ls /proc/"$1"/task | wc -l; }

# Sleeps until the middle of the next second: both programs tick at a
# second's start, so every reading falls between two ticks.
half_second() {
  local ns
  ns=$(date +%s%N)
  sleep "$(awk -v n="${ns: -9}" 'BEGIN {r = (1500000000 - n) % 1000000000; if (r < 100000000) r += 1000000000; printf "%.3f", r / 1e9}')"
}

# Reads both programs once a second for SECS seconds; beside them host_probe
# times a fixed task just after each second's boundary, and the seconds in
# which it took over three times its median (the shared machine running
# everything slowly) are left out of the second CPU figure.
measure() { # label pid label pid
  local probe t0 t1 i
  local -a label=("$1" "$3") pid=("$2" "$4") c0 s0 prev c1 s1
  "$build/bench/startup/host_probe" $((SECS + 1)) >"$work/probe" &
  probe=$!
  half_second
  t0=$(date +%s.%N)
  for k in 0 1; do c0[k]=$(cpu_ns "${pid[k]}"); s0[k]=$(wakeups "${pid[k]}"); prev[k]=${c0[k]}; done
  for i in $(seq "$SECS"); do
    half_second
    for k in 0 1; do
      cur=$(cpu_ns "${pid[k]}")
      echo "$(date +%s) $((cur - prev[k]))" >>"$work/seconds.$k"
      prev[k]=$cur
    done
  done
  t1=$(date +%s.%N)
  for k in 0 1; do c1[k]=$(cpu_ns "${pid[k]}"); s1[k]=$(wakeups "${pid[k]}"); done
  wait "$probe" 2>/dev/null
  local median
  median=$(awk '{print $2}' "$work/probe" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
  for k in 0 1; do
    awk -v median="$median" -v c=$((c1[k] - c0[k])) -v s=$((s1[k] - s0[k])) -v t0="$t0" -v t1="$t1" \
        -v l="$MORVANE_DESKTOP: ${label[k]}" -v th="$(threads "${pid[k]}")" '
      FNR == NR {probe[$1] = $2; next}
      {ours[$1] = $2}
      END {
        for (t in ours) if (t in probe) {
          if (probe[t] > 3 * median) slow++; else {normal += ours[t]; count++}
        }
        d = t1 - t0
        printf "%-38s cpu %.3f %% of one core; %.3f %% over the %d seconds at speed (%d slow); %.2f wake-ups/s (%d threads)\n",
               l, 100 * c / 1e9 / d, count ? 100 * normal / 1e9 / count : 0, count, slow, s / d, th
      }' "$work/probe" "$work/seconds.$k"
  done
}

# Sound left on: the sink's mute stays as it was.
printf '[CLOCK]\nSilenciar=0\n' >"$work/settings.ini"
(cd "$work" && exec ./morvane) &
pid=$!
pids+=("$pid")
icon=
for _ in $(seq 200); do
  icon=$(xdotool search --onlyvisible --class morvane 2>/dev/null | head -n 1)
  [ -n "$icon" ] && break
  sleep 0.05
done
[ -n "$icon" ] || { echo "!! no tray icon on $MORVANE_DESKTOP"; exit 1; }
eval "$(xwininfo -id "$icon" | awk -F: '/Absolute upper-left X/ {print "X=" $2+0} /Absolute upper-left Y/ {print "Y=" $2+0}')"
xdotool mousemove $((X + 5)) $((Y + 5)) click 1
shown=
for _ in $(seq 100); do
  shown=$(xdotool search --onlyvisible --name '^frmMorvane$' 2>/dev/null | head -n 1)
  [ -n "$shown" ] && break
  sleep 0.05
done
[ -n "$shown" ] || { echo "!! the clock did not show on $MORVANE_DESKTOP"; exit 1; }
# Off the face, so that no hover repaints it.
xdotool mousemove 5 1000
xclock -update 1 -geometry 125x125+100+700 &
xpid=$!
pids+=("$xpid")
sleep 3
measure "morvane, clock shown with seconds" "$pid" "xclock -update 1" "$xpid"
