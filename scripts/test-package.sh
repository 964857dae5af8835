#!/usr/bin/env bash
# test-package.sh BUILD_DIR
# Installs BUILD_DIR/packaging/morvane_*.deb (scripts/build-package.sh makes
# it), checks what it installed, starts the installed program the way a
# desktop does, and removes the package again. Run as root, under
# scripts/with-test-services.sh (DISPLAY with a tray host, session bus,
# sound server): `make package-test`.
#
# What it checks:
#   - the package's dependencies were computed, including the decoder
#     libraries that the program loads at run time;
#   - the installed layout: the program is /usr/bin/morvane, its help files
#     (and font) in /usr/share/morvane, where it looks for them after its own
#     folder, and every link in the package resolves;
#   - the desktop entry (desktop-file-validate) and the metainfo
#     (appstreamcli validate), a name and comment in each of the program's
#     languages, the icon it names at every size and as SVG;
#   - the program, started from the Exec line of the installed entry, shows
#     its tray icon and nothing else, ends cleanly on SIGTERM with exit code
#     0, and keeps its files (settings.ini) in $XDG_CONFIG_HOME/morvane,
#     writing nothing beside its executable or its data;
#   - the same as a user who cannot write the program's folder (nobody),
#     started from a copy of the entry in $XDG_CONFIG_HOME/autostart, as a
#     session starts it at login: the copy is one a session would start, and
#     the files it writes are that user's own;
#   - after `dpkg -r`, nothing that `dpkg -L` listed is left.
#
# The package must not be installed before; the test removes it whatever
# happens, ends every program it started and deletes its temporary folder.
# Ends with "N passed, N failed"; exit code 0 only when none failed, 77 when
# it cannot run here (not root, a tool missing, the package installed).
set -u

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)

PACKAGE=morvane
PROGRAM=/usr/bin/morvane
DATA_DIR=/usr/share/morvane
APP_ID=app.morvane.Morvane
DESKTOP=/usr/share/applications/$APP_ID.desktop
METAINFO=/usr/share/metainfo/$APP_ID.metainfo.xml
ICON_SIZES="16 22 24 32 48 64 128 256"
START_SECONDS=20 # until the tray icon shows
END_SECONDS=15   # from SIGTERM until the program is gone
LAUNCH_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

die() {
  echo "test-package: $*" >&2
  exit 1
}
# Exit code 77 (CTest's skip): the test cannot run on this machine as it is.
cannot_run() {
  echo "test-package: cannot run here: $*" >&2
  exit 77
}

[ "$(id -u)" -eq 0 ] || cannot_run "it must run as root (it installs and removes the package)"
[ -n "${DISPLAY:-}" ] || cannot_run "no DISPLAY: run it under scripts/with-test-services.sh"
[ "${MORVANE_DESKTOP:-bare}" != wayland ] ||
  cannot_run "the checks of the start need a notification area, which the wayland desktop has not"
for tool in apt-get dpkg dpkg-deb dpkg-query desktop-file-validate appstreamcli xdotool xprop \
  setpriv flock timeout; do
  command -v "$tool" >/dev/null || cannot_run "$tool is missing"
done
debs=("$build"/packaging/"$PACKAGE"_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  die "expected one package in $build/packaging (scripts/build-package.sh $build makes it)"
fi
deb=$(realpath "${debs[0]}")

# One run of this test at a time on the machine (two builds' test suites may
# run side by side): a lock on dpkg's folder, which dpkg itself does not take
# this way, and which leaves no file behind.
exec 9</var/lib/dpkg
flock -w 600 9 || die "another run of this test held the lock for 10 minutes"
if [ "$(dpkg-query -W -f='${db:Status-Status}' "$PACKAGE" 2>/dev/null)" = installed ]; then
  cannot_run "$PACKAGE is installed already, and the test would remove it at its end"
fi

passed=0
failed=0
pass() {
  passed=$((passed + 1))
  echo "PASS: $*"
}
fail() {
  failed=$((failed + 1))
  echo "FAIL: $*"
}
note() { echo "NOTE: $*"; }
# check DESCRIPTION PROBLEMS: passes when PROBLEMS is blank, otherwise fails
# listing them.
check() {
  if [ -z "${2//[[:space:]]/}" ]; then
    pass "$1"
  else
    fail "$1"
    printf '%s\n' "$2" | sed -e '/^[[:space:]]*$/d' -e 's/^/    /'
  fi
}

work=$(mktemp -d /tmp/morvane-package-test.XXXXXX)
chmod 755 "$work" # the test user reaches its own folder inside
started=()
installed=no

alive() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${state:0:1}" != Z ]
}

# The program's files (and the temporary files of their writes) beside its
# executable or in its data folder: what an installed copy must never write.
written_in_program_dir() {
  local dir name
  for dir in "${PROGRAM%/*}" "$DATA_DIR"; do
    for name in settings.ini alarm.ran WUPDATE.LOG; do
      compgen -G "$dir/$name" || true
      compgen -G "$dir/$name.morvane-*" || true
    done
  done
}

cleanup() {
  local pid
  for pid in "${started[@]}"; do
    alive "$pid" && kill -TERM "$pid" 2>/dev/null
  done
  for pid in "${started[@]}"; do
    for _ in $(seq 50); do alive "$pid" || break; sleep 0.1; done
    alive "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  if [ "$installed" = yes ]; then
    written_in_program_dir | xargs -r rm -f --
    timeout 300 dpkg -r "$PACKAGE" >"$work/dpkg-remove.log" 2>&1 ||
      { echo "test-package: dpkg -r $PACKAGE failed:" >&2; cat "$work/dpkg-remove.log" >&2; }
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- the package itself ---------------------------------------------------------
echo "== $deb"
depends=$(dpkg-deb --field "$deb" Depends)
problems=""
for lib in libqt6widgets6 libavformat libavcodec libswresample libavutil; do
  [[ "$depends" == *"$lib"* ]] || problems+="Depends names no $lib"$'\n'
done
check "dependencies computed, with the decoder libraries loaded at run time" "${problems%$'\n'}"

# Every path the package holds, and which of them were there before it.
dpkg-deb --contents "$deb" | awk '{print $6}' | sed -e 's|^\./|/|' -e 's|/$||' |
  grep -v '^/\?$' | sort >"$work/deb-paths"
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done <"$work/deb-paths" >"$work/there-before"
problems=""
while read -r path; do
  [ -d "$path" ] && [ ! -L "$path" ] || problems+="$path exists already"$'\n'
done <"$work/there-before"
check "no file of the package exists before it is installed" "${problems%$'\n'}"

# --- installing ---------------------------------------------------------------------
echo "== apt-get install"
installed=yes
if DEBIAN_FRONTEND=noninteractive timeout 600 apt-get install -y "$deb" >"$work/apt.log" 2>&1 &&
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$PACKAGE")" = installed ]; then
  pass "apt-get install -y $deb"
else
  fail "apt-get install -y $deb"
  sed 's/^/    /' "$work/apt.log"
  echo "$passed passed, $failed failed"
  exit 1
fi
dpkg -L "$PACKAGE" | grep -v '^/\.$' | sort >"$work/package-paths"
check "dpkg -L lists what the package holds" \
  "$(diff "$work/deb-paths" "$work/package-paths" | grep '^[<>]')"

# --- the installed layout -----------------------------------------------------------
problems=""
[ -f "$PROGRAM" ] && [ ! -L "$PROGRAM" ] && [ -x "$PROGRAM" ] ||
  problems+="$PROGRAM is not an executable file"$'\n'
[ "$(PATH=$LAUNCH_PATH command -v morvane)" = /usr/bin/morvane ] ||
  problems+="morvane on the PATH is '$(PATH=$LAUNCH_PATH command -v morvane)'"$'\n'
while read -r path; do
  [ -L "$path" ] && [ ! -e "$path" ] && problems+="$path is a broken link"$'\n'
done <"$work/package-paths"
# The program looks for its help files and its font in <its folder>/../share/morvane.
for chm in Morvane-Portuguese Morvane-English Morvane-French Morvane-Spanish; do
  [ -f "$DATA_DIR/$chm.chm" ] || problems+="no help file $DATA_DIR/$chm.chm"$'\n'
done
[ "$(readlink -f "${PROGRAM%/*}/../share/morvane")" = "$DATA_DIR" ] ||
  problems+="$DATA_DIR is not <program folder>/../share/morvane"$'\n'
check "layout: $PROGRAM, help files in $DATA_DIR" "${problems%$'\n'}"

# --- desktop entry, metainfo, icons -------------------------------------------------
# desktop_value FILE KEY: the key's value in the file's [Desktop Entry] group.
desktop_value() {
  awk -v key="$2" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}

check "desktop-file-validate $DESKTOP" "$(desktop-file-validate "$DESKTOP" 2>&1)"
out=$(appstreamcli validate --no-net "$METAINFO" 2>&1)
rc=$?
check "appstreamcli validate $METAINFO" "$([ $rc -eq 0 ] || echo "$out")"

# The program's languages: Portuguese (the source texts) and one translation
# file for each other.
languages="pt"
for ts in "$source_dir"/translations/morvane_*.ts; do
  code=${ts##*/morvane_}
  languages+=" ${code%.ts}"
done
problems=""
comment=$(desktop_value "$DESKTOP" Comment)
for code in $languages; do
  for key in Name Comment; do
    [ -n "$(desktop_value "$DESKTOP" "${key}[$code]")" ] || problems+="no ${key}[$code]"$'\n'
  done
  if [ "$code" != en ]; then
    [ "$(desktop_value "$DESKTOP" "Comment[$code]")" != "$comment" ] ||
      problems+="Comment[$code] is the untranslated comment"$'\n'
    grep -q "<summary xml:lang=\"$code\">" "$METAINFO" || problems+="metainfo: no summary for $code"$'\n'
  fi
done
categories=$(desktop_value "$DESKTOP" Categories)
[[ ";$categories" == *";Utility;"* && ";$categories" == *";Clock;"* ]] ||
  problems+="Categories=$categories"$'\n'
grep -q "<launchable type=\"desktop-id\">${DESKTOP##*/}</launchable>" "$METAINFO" ||
  problems+="metainfo does not launch ${DESKTOP##*/}"$'\n'
check "entry and metainfo in the $(wc -w <<<"$languages") languages ($languages)" \
  "${problems%$'\n'}"

problems=""
icon=$(desktop_value "$DESKTOP" Icon)
for size in $ICON_SIZES; do
  png=/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  if [ ! -f "$png" ]; then
    problems+="no $png"$'\n'
    continue
  fi
  # PNG signature, then the IHDR chunk's width and height.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] &&
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || problems+="$png is not a ${size}x$size PNG"$'\n'
done
svg=/usr/share/icons/hicolor/scalable/apps/$icon.svg
grep -q '<svg' "$svg" 2>/dev/null || problems+="no SVG $svg"$'\n'
grep -q "<icon type=\"stock\">$icon</icon>" "$METAINFO" || problems+="metainfo names another icon"$'\n'
check "icon '$icon' at $ICON_SIZES px and scalable" "${problems%$'\n'}"

# --- starting the program ---------------------------------------------------------
# exec_argv FILE: the entry's Exec line as words in ARGV, field codes dropped.
exec_argv() {
  local line
  line=$(desktop_value "$1" Exec | sed -E 's/(^|[[:space:]])%[fFuUdDnNickvm]//g')
  if [[ "$line" == *[\"\'\\]* ]]; then
    echo "Exec line with quoting, which this test does not parse: $line" >&2
    return 1
  fi
  read -r -a ARGV <<<"$line"
  [ ${#ARGV[@]} -gt 0 ]
}

# windows_of PID: the visible windows of the process, "id x y width height name".
windows_of() {
  local w
  for w in $(xdotool search --onlyvisible --class morvane 2>/dev/null); do
    [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{print $3}')" = "$1" ] || continue
    local X=0 Y=0 WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=-?[0-9]+$')"
    echo "$w $X $Y $WIDTH $HEIGHT $(xdotool getwindowname "$w" 2>/dev/null)"
  done
}
# Docked icons sit in the tray host's panel along the top edge.
is_tray_icon() { [ "$3" -lt 40 ] && [ "$4" -le 64 ] && [ "$5" -le 64 ]; }

# run_program LABEL USER CONFIG_HOME ENV...: starts ARGV as USER with exactly
# ENV, waits for its tray icon, checks that nothing else shows, ends it with
# SIGTERM and checks where its settings went.
run_program() {
  local label=$1 user=$2 config_home=$3
  shift 3
  echo "== $label: ${ARGV[*]}"

  local before
  before=$(written_in_program_dir)
  local -a as_user=()
  [ "$user" = root ] ||
    as_user=(setpriv "--reuid=$(id -u "$user")" "--regid=$(id -g "$user")" --clear-groups)
  "${as_user[@]}" env -i "$@" "${ARGV[@]}" >"$work/$user.log" 2>&1 9<&- &
  local pid=$!
  started+=("$pid")

  # Started from the entry, it is the installed program that runs.
  local exe=""
  for _ in $(seq 50); do
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null)
    [ "$exe" = "$PROGRAM" ] && break
    alive "$pid" || break
    sleep 0.1
  done
  check "$label: the Exec line starts $PROGRAM" \
    "$([ "$exe" = "$PROGRAM" ] || echo "process $pid runs '$exe'")"

  local tray="" others="" line
  for _ in $(seq $((START_SECONDS * 10))); do
    alive "$pid" || break
    tray=""
    while read -r line; do
      [ -n "$line" ] || continue
      # shellcheck disable=SC2086
      if is_tray_icon $line; then tray=${line%% *}; fi
    done < <(windows_of "$pid")
    if [ -n "$tray" ]; then
      # Whatever else comes up at the start has come up by now.
      sleep 1.5
      others=$(windows_of "$pid" | while read -r line; do
        # shellcheck disable=SC2086
        is_tray_icon $line || echo "${line#* * * * * }"
      done)
      break
    fi
    sleep 0.1
  done
  check "$label: tray icon shows within ${START_SECONDS}s" \
    "$([ -n "$tray" ] || alive "$pid" || echo "the program ended: $(cat "$work/$user.log")")
$([ -n "$tray" ] || echo "no tray icon")"
  check "$label: no window but the tray icon shows at start" \
    "$([ -z "$others" ] || echo "shown: ${others//$'\n'/, }")"

  kill -TERM "$pid" 2>/dev/null
  local gone=no
  for _ in $(seq $((END_SECONDS * 10))); do
    alive "$pid" || { gone=yes; break; }
    sleep 0.1
  done
  if [ "$gone" = no ]; then
    # A second signal while it ends ends it at once.
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 30); do alive "$pid" || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid"
  local rc=$?
  check "$label: SIGTERM ends it within ${END_SECONDS}s with exit code 0" \
    "$([ "$gone" = yes ] && [ $rc -eq 0 ] || echo "gone: $gone, exit code $rc"; cat "$work/$user.log")"

  local written
  written=$(comm -13 <(echo "$before") <(written_in_program_dir) | sed '/^$/d')
  check "$label: settings.ini in $config_home/morvane, nothing beside the program or its data" \
    "$([ -f "$config_home/morvane/settings.ini" ] || echo "no $config_home/morvane/settings.ini")
$([ -z "$written" ] || echo "written: $written")"
  if [ "$user" != root ]; then
    check "$label: its files belong to $user" \
      "$(find "$config_home/morvane" ! -user "$user" 2>/dev/null)"
  fi
  # The next run starts as on a first start again.
  echo "$written" | xargs -r rm -f --
}

# A home of the test's own for each user, so that nothing of a real one is
# read or written. The root run uses the test services' bus and sound server;
# the test user reaches neither (they sit in root's private folder), and is
# given none, with no sound server started on its behalf.
make_home() {
  local home=$1 user=$2
  mkdir -p "$home"/{.config,.cache,.local/share,runtime,tmp}
  printf 'autospawn = no\n' >"$home/pulse-client.conf"
  chown -R "$user": "$home"
  chmod 700 "$home" "$home/runtime"
}
session_env() {
  local home=$1
  echo "PATH=$LAUNCH_PATH" "DISPLAY=$DISPLAY" "HOME=$home" "XDG_CONFIG_HOME=$home/.config" \
    "XDG_CACHE_HOME=$home/.cache" "XDG_DATA_HOME=$home/.local/share" "TMPDIR=$home/tmp" \
    "LANG=C.UTF-8"
}

root_home=$work/root
make_home "$root_home" root
if exec_argv "$DESKTOP"; then
  services=()
  for var in XDG_RUNTIME_DIR PULSE_SERVER DBUS_SESSION_BUS_ADDRESS; do
    [ -z "${!var:-}" ] || services+=("$var=${!var}")
  done
  # Without them, no bus is autolaunched and no sound server started for it.
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || services+=("DBUS_SESSION_BUS_ADDRESS=disabled:")
  [ -n "${PULSE_SERVER:-}" ] || services+=("PULSE_CLIENTCONFIG=$root_home/pulse-client.conf")
  # shellcheck disable=SC2046
  run_program "as root, from $DESKTOP" root "$root_home/.config" $(session_env "$root_home") \
    "${services[@]}"
else
  fail "Exec line of $DESKTOP"
fi

# --- starting at login, as a user who cannot write the program's folder ----------------
user=nobody
user_home=$work/$user
make_home "$user_home" "$user"
autostart=$user_home/.config/autostart/${DESKTOP##*/}
mkdir -p "${autostart%/*}"
cp "$DESKTOP" "$autostart"
chown -R "$user": "$user_home/.config"
problems=""
[ "$(desktop_value "$autostart" Hidden)" != true ] || problems+="Hidden=true"$'\n'
[ "$(desktop_value "$autostart" X-GNOME-Autostart-enabled)" != false ] ||
  problems+="X-GNOME-Autostart-enabled=false"$'\n'
[ -z "$(desktop_value "$autostart" OnlyShowIn)" ] || problems+="OnlyShowIn limits it"$'\n'
tryexec=$(desktop_value "$autostart" TryExec)
[ -z "$tryexec" ] || PATH=$LAUNCH_PATH command -v "$tryexec" >/dev/null ||
  problems+="TryExec=$tryexec is not found"$'\n'
check "a copy in \$XDG_CONFIG_HOME/autostart is one a session starts" "${problems%$'\n'}"
if exec_argv "$autostart"; then
  # shellcheck disable=SC2046
  run_program "as $user, from \$XDG_CONFIG_HOME/autostart" "$user" "$user_home/.config" \
    $(session_env "$user_home") "XDG_RUNTIME_DIR=$user_home/runtime" \
    "PULSE_SERVER=unix:$user_home/runtime/no-sound-server" \
    "PULSE_CLIENTCONFIG=$user_home/pulse-client.conf" "DBUS_SESSION_BUS_ADDRESS=disabled:"
else
  fail "Exec line of $autostart"
fi

# --- removing ---------------------------------------------------------------------------
echo "== dpkg -r $PACKAGE"
written_in_program_dir | xargs -r rm -f --
if timeout 300 dpkg -r "$PACKAGE" >"$work/dpkg-remove.log" 2>&1; then
  installed=no
  pass "dpkg -r $PACKAGE"
else
  fail "dpkg -r $PACKAGE"
  sed 's/^/    /' "$work/dpkg-remove.log"
fi
problems=""
status=$(dpkg-query -W -f='${db:Status-Status}' "$PACKAGE" 2>/dev/null)
[ -z "$status" ] || [ "$status" = not-installed ] || problems+="dpkg still has it: $status"$'\n'
while read -r path; do
  grep -qxF "$path" "$work/there-before" && continue
  if [ -e "$path" ] || [ -L "$path" ]; then problems+="left behind: $path"$'\n'; fi
done <"$work/package-paths"
check "nothing of the package is left behind" "${problems%$'\n'}"

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
