#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Quick when everything is already there.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev qt6-l10n-tools
  libgl-dev libfontconfig-dev
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
  libcurl4-openssl-dev libssl-dev libzip-dev libxlsxwriter-dev libfreexl-dev libzint-dev libzxing-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-utils libsaxonhe-java default-jre-headless
  poppler-utils xvfb xauth fonts-dejavu-core fonts-liberation fonts-liberation2
)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
