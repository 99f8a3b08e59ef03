#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvel need,
# asking apt-get only for those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  qt6-webengine-dev qt6-webengine-dev-tools
  libtidy-dev tidy
  libhunspell-dev hunspell-en-us
  libgtest-dev clang-format-14
  clang libclang-rt-14-dev
  python3 python3-pyftpdlib curl
  qtkeychain-qt6-dev gnome-keyring dbus-bin
  xvfb xauth
  poppler-utils fonts-dejavu-core
  qt6-multimedia-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
