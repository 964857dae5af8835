#!/usr/bin/env bash
# Start-up and idle figures of the real program under Xvfb with a tray host
# (run by `make bench`, inside scripts/with-test-services.sh):
#   - process start to tray icon shown, median of RUNS starts;
#   - CPU and wake-ups over BENCH_SECONDS, clock hidden, then shown with the
#     seconds hand, over all seconds and over those the machine ran at
#     speed; resident memory;
#   - the same figures for `xclock -update 1` from the same run.
set -u
build=${1:?build dir}
RUNS=${RUNS:-11}
SECS=${BENCH_SECONDS:-60}
exe="$build/bin/morvane"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
cp "$exe" "$work/morvane"

tray_icon() { xdotool search --onlyvisible --class morvane 2>/dev/null | head -1; }

# shellcheck source=../lib/measure.sh
. "$(dirname "$0")/../lib/measure.sh"

# Reads the processes (NAME=PID) once a second for SECS seconds, half-way
# between two ticks of the clocks, and prints each one's CPU over all
# seconds and over those the machine ran at speed, its wake-ups and memory.
measure() { # TAG NAME=PID...
  local tag=$1 p
  shift
  rm -f "$work/samples"
  start_probe $((SECS + 2))
  sample "$work/samples" "$tag" "$SECS" "$@"
  stop_probe
  summarize "$work/samples" >"$work/summary"
  for p in "$@"; do
    awk -v name="${p%%=*}" -v rss="$(rss_mb "${p#*=}")" '$2 == name {
      printf "%-34s cpu %.3f %% of one core; %.3f %% over the %d seconds the machine ran at speed (%d slow); %.2f wake-ups/s; RSS %s MB\n",
             name, $3 / 1e4, $4 / 1e4, $6 - $7, $7, $5, rss}' "$work/summary"
  done
}

# --- start to tray icon -------------------------------------------------------
times=()
for i in $(seq "$RUNS"); do
  rm -f "$work/settings.ini"
  t0=$(date +%s%N)
  (cd "$work" && exec ./morvane) & pid=$!
  while [ -z "$(tray_icon)" ]; do sleep 0.005; done
  t1=$(date +%s%N)
  times+=($(( (t1 - t0) / 1000000 )))
  kill $pid; wait $pid 2>/dev/null
  sleep 0.3
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "start to tray icon: median ${median} ms over $RUNS starts (all: $(echo $sorted | tr '\n' ' '))"

# --- idle, hidden and shown; xclock beside it ------------------------------------
# The start above wrote Silenciar=1, which would mute the sink for the
# benchmarks that follow; this run leaves the speakers alone.
printf '[CLOCK]\nSilenciar=0\n' > "$work/settings.ini"
(cd "$work" && exec ./morvane) & pid=$!
while [ -z "$(tray_icon)" ]; do sleep 0.01; done
xclock -update 1 & xpid=$!
sleep 3
measure hidden "morvane,_clock_hidden=$pid" "xclock_-update_1=$xpid" | tr _ ' '
icon=$(tray_icon)
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
# Away from the icon and the face, as a user moves on: a resting pointer
# brings the icon's tooltip and its timers into the figures.
sleep 0.5
xdotool mousemove 5 1000
sleep 2
measure shown "morvane,_clock_shown_with_seconds=$pid" | tr _ ' '
kill $pid $xpid 2>/dev/null
pactl set-sink-mute @DEFAULT_SINK@ 0 2>/dev/null
