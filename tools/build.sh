#!/usr/bin/env bash
# Configures and builds Quorvel out of the source tree, in $BUILD_DIR (default:
# build), with $JOBS parallel jobs (default: all cores). Arguments go to the
# configure step as they are (tools/test.sh turns warnings into errors there);
# without them the build folder keeps the options it was configured with.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$src/build}
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "${JOBS:-$(nproc)}"
