#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test Morvane.
# Does nothing when they are all present already.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev
  qt6-l10n-tools qt6-translations-l10n
  libsodium-dev libpulse-dev libxcb1-dev libxcb-shape0-dev libxcb-xfixes0-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  fp-utils libchm-dev
  # run
  fonts-dejavu-core
  # test services and tools
  xvfb trayer xdotool x11-utils x11-apps x11-xserver-utils imagemagick
  pulseaudio pulseaudio-utils ffmpeg openssl procps dbus-daemon dbus-bin dunst
  # a mock login manager on a private system bus (tst_sleepinhibitor)
  python3-dbusmock
  # the test desktops besides the bare display (with-test-services.sh --desktop)
  openbox xcompmgr weston xwayland
  # the xfce desktop: Xfce's panel, whose notification-area plugin is a
  # StatusNotifier host, and its settings daemon
  xfce4-panel xfconf
  # the Debian package, its checks and its test (make package, make
  # package-test); the read-only folder of the program's files test (unshare,
  # mount)
  dpkg-dev lintian desktop-file-utils appstream util-linux mount
  # make format, make format-check (run by CI)
  clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
