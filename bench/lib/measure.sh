# Sourced by the benchmarks' scripts: CPU time and wake-ups of processes,
# read once a second half-way between two ticks of the clocks measured, with
# the seconds in which the machine itself ran slowly told apart.
#
# Needs $build (the build folder: its host_probe) and $work (a scratch
# folder). A measure is a file of samples, one line per process and second:
#   EPOCH_SECOND TAG NAME CPU_NS WAKEUPS
# (CPU_NS and WAKEUPS: what the process spent since the sample before).

# CPU time in nanoseconds over all threads (scheduler statistics, exact unlike
# the 10 ms ticks of /proc/PID/stat), and voluntary context switches: each is
# a thread going to sleep, so one per wake-up.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}'; }
threads() { ls /proc/"$1"/task 2>/dev/null | wc -l; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' /proc/"$1"/status; }

# Sleeps until the middle of the next second: the clocks tick at a second's
# start, so every reading falls between two ticks.
half_second() {
  local ns
  ns=$(date +%s%N)
  sleep "$(awk -v n="${ns: -9}" 'BEGIN {r = (1500000000 - n) % 1000000000; if (r < 100000000) r += 1000000000; printf "%.3f", r / 1e9}')"
}

# "PID TID CPU_NS WAKEUPS" for each thread of each PID.
read_counters() {
  local pid task
  for pid in "$@"; do
    for task in /proc/"$pid"/task/*; do
      cat "$task"/schedstat "$task"/status 2>/dev/null |
        awk -v pid="$pid" -v tid="${task##*/}" 'NF == 3 && $1 ~ /^[0-9]+$/ {c = $1}
          /^voluntary_ctxt_switches/ {w = $2}
          END {if (c != "") printf "%s %s %d %d\n", pid, tid, c, w}'
    done
  done
}

# On a shared virtual machine some seconds run any task several times slower.
# host_probe does a fixed task just after each second's boundary and prints
# how long it took; the seconds in which it took over three times its median
# are slow, and the figures "at speed" leave them out.
start_probe() { # SECONDS: writes $work/probe
  "$build/bench/startup/host_probe" "$1" >"$work/probe" &
  probe_pid=$!
}
stop_probe() { kill "$probe_pid" 2>/dev/null; wait "$probe_pid" 2>/dev/null; }

# Samples SECS seconds of the processes, each given as NAME=PID, into the file
# of samples with TAG. Starts half-way through a second.
sample() { # FILE TAG SECS NAME=PID...
  local file=$1 tag=$2 secs=$3 i p t c w
  shift 3
  local -a pids=()
  local -A name=() cpu0=() wake0=() cpu=() wake=()
  for p in "$@"; do name[${p#*=}]=${p%%=*}; pids+=("${p#*=}"); done
  half_second
  while read -r p t c w; do cpu0[$t]=$c; wake0[$t]=$w; done < <(read_counters "${pids[@]}")
  for i in $(seq "$secs"); do
    half_second
    local now
    now=$(date +%s)
    cpu=() wake=()
    for p in "${pids[@]}"; do cpu[$p]=0; wake[$p]=0; done
    # Per thread: one that ended since takes its time with it, one that
    # began counts from nothing.
    while read -r p t c w; do
      cpu[$p]=$((cpu[$p] + c - ${cpu0[$t]:-0}))
      wake[$p]=$((wake[$p] + w - ${wake0[$t]:-0}))
      cpu0[$t]=$c
      wake0[$t]=$w
    done < <(read_counters "${pids[@]}")
    # One line per name: the processes of one name are added up.
    for p in "${pids[@]}"; do echo "${name[$p]} ${cpu[$p]} ${wake[$p]}"; done |
      awk -v now="$now" -v tag="$tag" '{c[$1] += $2; w[$1] += $3}
        END {for (n in c) print now, tag, n, c[n], w[n]}' >>"$file"
  done
}

# Per TAG and NAME of the samples: CPU in microseconds per second over all
# seconds and over those at speed, and wake-ups per second. Prints
#   TAG NAME CPU_US CPU_US_AT_SPEED WAKEUPS SECONDS SLOW
summarize() { # FILE [PROBE]
  local probe=${2:-$work/probe}
  awk -v probefile="$probe" '
    BEGIN {while ((getline line < probefile) > 0) {split(line, f, " "); probe[f[1]] = f[2]; n++; all[n] = f[2]}}
    {
      key = $2 " " $3
      keys[key] = 1
      secs[key]++; cpu[key] += $4; wake[key] += $5
      if (($1 in probe) && probe[$1] > 3 * median()) slow[key]++
      else {fast[key] += $4; fastsecs[key]++}
    }
    function median(   i, j, t) {
      if (med != "") return med
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (all[j] < all[i]) {t = all[i]; all[i] = all[j]; all[j] = t}
      med = n ? all[int((n + 1) / 2)] : 1e18
      return med
    }
    END {
      for (key in keys)
        printf "%s %.0f %.0f %.2f %d %d\n", key, cpu[key] / secs[key] / 1000,
               fastsecs[key] ? fast[key] / fastsecs[key] / 1000 : 0, wake[key] / secs[key],
               secs[key], slow[key] + 0
    }' "$1"
}
