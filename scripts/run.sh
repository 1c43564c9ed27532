#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo installation under var/
# on first use (or finishes one that was interrupted) and starts korvane on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target korvane korvane-setup
export KORVANE_HOME="$PWD/var"
bash scripts/demo_install.sh "$BUILD/app/korvane-setup" var
exec "$BUILD/app/korvane" "$@"
