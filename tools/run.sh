#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor with the given files.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
"$src/tools/deps.sh"
"$src/tools/build.sh"
exec "${BUILD_DIR:-$src/build}/quorvel" "$@"
