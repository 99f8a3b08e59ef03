#!/usr/bin/env bash
# Configures and builds Quorvel out of the source tree, in $BUILD_DIR (default: build).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$src/build}
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=$werror >/dev/null
cmake --build "$build" -j "$(nproc)"
