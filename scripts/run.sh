#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo installation under var/
# on first use and starts korvane on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target korvane korvane-setup
export KORVANE_HOME="$PWD/var"
if [ ! -f var/korvane.ini ]; then
  mkdir -p var
  "$BUILD/app/korvane-setup" var | tee var/demo-login.txt
  chmod 600 var/demo-login.txt
else
  echo "Instalarea demo exista deja in var/ (datele de login sunt in var/demo-login.txt)."
fi
exec "$BUILD/app/korvane" "$@"
