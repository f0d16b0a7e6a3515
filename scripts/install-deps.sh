#!/bin/sh
# Installs, with apt-get, whatever Pilorine needs that this Debian or Ubuntu
# machine lacks. On a machine that has everything it installs nothing.
#   install-deps.sh build   what building and running needs (python3 runs
#                           the pupil's programs)
#   install-deps.sh test    that, plus what the tests need
#   install-deps.sh bench   that, plus what the benchmarks need
#   install-deps.sh orca    that of "test", plus the Orca screen reader, so
#                           that the suite also checks what Orca says
set -eu

packages="cmake g++ make qt6-base-dev qt6-translations-l10n fonts-dejavu-core python3"
if [ "${1:-build}" = test ] || [ "${1:-build}" = bench ] || [ "${1:-build}" = orca ]; then
    packages="$packages fonts-noto-core fonts-noto-mono libgtest-dev xvfb xauth xdotool desktop-file-utils appstream dpkg-dev file"
    packages="$packages dbus at-spi2-core python3-pyatspi qt6-image-formats-plugins"
fi
if [ "${1:-build}" = orca ]; then
    packages="$packages orca speech-dispatcher"
fi
if [ "${1:-build}" = bench ]; then
    packages="$packages libbenchmark-dev valgrind hyperfine time strace"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installation de :$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    echo "Il manque$missing, et sudo n'est pas disponible pour les installer." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q --no-install-recommends $missing
