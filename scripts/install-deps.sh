#!/usr/bin/env bash
# Installs every Debian package Darvello needs to build, run and test.
# Idempotent: packages already present are left alone, and apt is only
# consulted when something is missing. Mesa (libgl1-mesa-dri, libglx-mesa0) draws the 3D view
# in software where there is no graphics card, as in the tests on the virtual display; Assimp
# (libassimp-dev) reads its model files and FFmpeg's libraries write its video recordings.
# Python 3 reads the report exports back in the tests, with its own csv module. Qt WebEngine
# (with its page process) shows the cloud window's pages; QtKeychain keeps the web account's
# secret in the desktop's keyring, which the tests start in a D-Bus session of their own
# (gnome-keyring, dbus-daemon) and read back with secret-tool. The package is built with CPack
# (dpkg-shlibdeps reads its dependencies); the installed program's test checks the desktop entry
# and the MIME types with the desktop's own tools (desktop-file-validate, xmllint,
# update-mime-database, and gio of libglib2.0-bin, which types a file by its content), the
# package with Debian's checker (lintian), finds its window with xwininfo and keeps the screen
# with netpbm. The program's tests under a virtual display run a window manager there
# (openbox), as every user has one.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev libqt6opengl6-dev libgl-dev qt6-svg-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  libpugixml-dev libcurl4-openssl-dev libdxflib-dev libola-dev ola
  fonts-dejavu-core fonts-liberation2 xvfb xauth libxcb1-dev
  libgl1-mesa-dri libglx-mesa0 libassimp-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  adwaita-icon-theme poppler-utils clang-format-14 clang-14 python3
  qt6-webengine-dev libqt6webenginecore6-bin
  qtkeychain-qt6-dev gnome-keyring dbus-daemon libsecret-tools
  dpkg-dev desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin x11-utils netpbm lintian
  openbox git
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
