#!/bin/sh
# Installs what is missing, builds Pilorine and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh build
sh scripts/build.sh program

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Pilorine est compilé (build/pilorine), mais aucun écran n'est disponible :" >&2
    echo "lancez-le depuis une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n'est défini)." >&2
    echo "Pilorine is built (build/pilorine), but there is no display to open its window on." >&2
    exit 1
fi
exec build/pilorine
