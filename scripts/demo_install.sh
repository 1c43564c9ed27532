#!/usr/bin/env bash
# Creates the demo installation in a folder unless it is complete:
#   demo_install.sh <korvane-setup program> <folder>
# The completion marker is written last, so a run that was stopped at any
# point is finished by the next one (korvane-setup resumes an installation).
set -euo pipefail
SETUP=$1
DIR=$2
MARKER="$DIR/instalare-completa"
if [ -f "$MARKER" ]; then
  echo "Instalarea demo exista deja in $DIR/ (datele de login sunt in $DIR/demo-login.txt)."
  exit 0
fi
mkdir -p "$DIR"
parola=$(head -c 512 /dev/urandom | LC_ALL=C tr -dc 'abcdefghjkmnpqrstuvwxyz23456789')
parola=${parola:0:10}
printf '%s\n' "$parola" | "$SETUP" --password-stdin "$DIR"
# readable by its owner alone from its first byte
(umask 077 && printf 'Utilizator: admin\nParola: %s\n' "$parola" > "$DIR/demo-login.txt.tmp")
mv "$DIR/demo-login.txt.tmp" "$DIR/demo-login.txt"
cat "$DIR/demo-login.txt"
: > "$MARKER"
