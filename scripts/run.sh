#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests) and starts Darvello. Arguments
# go to the program.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" --target darvello
exec "${DARVELLO_BUILD_DIR:-$here/build}/darvello" "$@"
