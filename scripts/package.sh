#!/usr/bin/env bash
# Installs what is missing, builds the program optimised at -O2 in ./build-release (or
# DARVELLO_BUILD_DIR, as scripts/run.sh does) and makes the Debian package of it with CPack:
# build-release/darvello_<version>_<arch>.deb, which `apt install ./darvello_*.deb` installs
# with the libraries it needs and `apt remove darvello` removes. The package's archives are
# dated with the commit built (cmake/CPackOptions.cmake), so that two packages of one commit are
# the same bytes.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVELLO_BUILD_DIR:-$here/build-release}"
bash "$here/scripts/install-deps.sh"
DARVELLO_BUILD_DIR="$build" DARVELLO_OPTIMISE=-O2 bash "$here/scripts/build.sh" \
  --target darvello desktop_icons
cd "$build"
# Only what the package holds is built above; the tests stay out of the package's build.
cmake -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON . >/dev/null
cpack -G DEB
ls "$build"/darvello_*.deb
