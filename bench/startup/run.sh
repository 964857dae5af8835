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

# CPU time in nanoseconds (scheduler statistics, exact unlike the 10 ms
# ticks of /proc/PID/stat) and context switches, over all threads.
cpu_ns() { cat /proc/$1/task/*/schedstat 2>/dev/null | awk '{s+=$1} END {printf "%d", s}'; }
switches() { cat /proc/$1/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s+=$2} END {print s}'; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2/1024}' /proc/$1/status; }

# CPU is read once a second, half-way between two ticks of the clock. The
# mean over the whole run is the plain figure. On a shared virtual machine
# some seconds run any task several times slower; host_probe, run beside the
# program, does a fixed task just after each second's boundary, and the
# seconds in which it took over three times its median are counted as slow.
# The mean over the other seconds is the program's own cost.
half_second() { # sleeps until the middle of the next second
  local ns
  ns=$(date +%s%N)
  sleep "$(awk -v n="${ns: -9}" 'BEGIN {r = (1500000000 - n) % 1000000000; if (r < 100000000) r += 1000000000; printf "%.3f", r / 1e9}')"
}
measure() { # pid label
  local pid=$1 label=$2 t0 c0 s0 t1 c1 s1 prev cur i
  "$build/bench/startup/host_probe" $((SECS + 1)) > "$work/probe.$pid" &
  local probe=$!
  half_second
  c0=$(cpu_ns $pid); s0=$(switches $pid); t0=$(date +%s.%N)
  prev=$c0
  for i in $(seq "$SECS"); do
    half_second
    cur=$(cpu_ns $pid)
    echo "$(date +%s) $((cur - prev))" >> "$work/seconds.$pid"
    prev=$cur
  done
  c1=$(cpu_ns $pid); s1=$(switches $pid); t1=$(date +%s.%N)
  wait $probe 2>/dev/null
  local median
  median=$(awk '{print $2}' "$work/probe.$pid" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
  awk -v median="$median" -v c=$((c1-c0)) -v s=$((s1-s0)) -v t0=$t0 -v t1=$t1 -v l="$label" -v rss="$(rss_mb $pid)" '
    FNR == NR {probe[$1] = $2; next}
    {ours[$1] = $2}
    END {
      for (k in ours) if (k in probe) {
        if (probe[k] > 3 * median) slow++; else {normal += ours[k]; count++}
      }
      d = t1 - t0
      printf "%-34s cpu %.3f %% of one core; %.3f %% over the %d seconds the machine ran at speed (%d slow); %.2f wake-ups/s; RSS %s MB\n",
             l, 100 * c / 1e9 / d, count ? 100 * normal / 1e9 / count : 0, count, slow, s / d, rss
    }' "$work/probe.$pid" "$work/seconds.$pid"
  rm -f "$work/probe.$pid" "$work/seconds.$pid"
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
measure $pid "morvane, clock hidden" > "$work/hidden.txt" & m1=$!
measure $xpid "xclock -update 1" > "$work/xclock.txt" & m2=$!
wait $m1 $m2
cat "$work/hidden.txt" "$work/xclock.txt"
icon=$(tray_icon)
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
# Away from the icon and the face, as a user moves on: a resting pointer
# brings the icon's tooltip and its timers into the figures.
sleep 0.5
xdotool mousemove 5 1000
sleep 2
measure $pid "morvane, clock shown with seconds"
kill $pid $xpid 2>/dev/null
pactl set-sink-mute @DEFAULT_SINK@ 0 2>/dev/null
