#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
"$src/tools/deps.sh"
"$src/tools/build.sh"
build=${BUILD_DIR:-$src/build}
# The web engine refuses to start as root unless its sandbox is off; only the
# test processes get that, never the program a user runs.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
