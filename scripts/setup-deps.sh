#!/usr/bin/env bash
# Installs the Debian packages Tavrel needs to build, run and test. Only what is missing is installed.
# Works as root and through sudo.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build ccache pkg-config clang-format python3
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools
  libqt6svg6 libqt6charts6 qt6-qpa-plugins qt6-translations-l10n
  libsqlite3-dev libcurl4-openssl-dev libzip-dev zlib1g-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth adwaita-icon-theme fonts-dejavu-core fonts-liberation2 fontconfig
  hamradio-files
  poppler-utils
  xdg-utils
)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
