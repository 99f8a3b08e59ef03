#!/usr/bin/env bash
# Fails when a C++ source (*.cpp, *.h outside the build folders) is not as
# clang-format makes it with the .clang-format at the root, and names each one.
# Debian 12's clang-format 14 is the reference: other versions format some
# constructs differently.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
cd "$src"
format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" >/dev/null; then
  echo "check-format: $format not found (apt-get install clang-format-14)" >&2
  exit 1
fi

# Files in parallel batches; each batch prints the names of those that differ.
mapfile -t unformatted < <(
  find . \( -path ./.git -o -path './build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r -n 16 -P "$(nproc)" bash -c \
      'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "${f#./}"; done' "$format" |
    sort)

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: ${#unformatted[@]} file(s) not formatted; fix with: $format -i FILE..." >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: every C++ source is formatted"
