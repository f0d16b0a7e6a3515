#!/bin/sh
# With the accessibility layer on (as under a screen reader), thousands of
# actions must not make the program grow: the resident memory after 3,000
# actions may exceed that after 500 by at most 1 MiB (it grew by some 3 MiB
# when rows of the execution window's tree left objects behind).
set -u
probe="$1"
work=$(mktemp -d)
. "$(dirname "$0")/accessibility/session.sh"
trap finish_session EXIT
require Xvfb dbus-daemon dbus-send xdotool
[ -x "$AT_SPI_BUS_LAUNCHER" ] || { echo "SKIP: $AT_SPI_BUS_LAUNCHER is missing"; exit 77; }
start_session
set -- $(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$probe" 2>"$work/probe.log")
[ $# -eq 2 ] || { echo "the probe printed nothing"; cat "$work/probe.log"; exit 1; }
echo "resident memory: $1 KiB after 500 actions, $2 KiB after 3,000"
[ $(($2 - $1)) -le 1024 ] || { echo "grew by $(($2 - $1)) KiB"; exit 1; }
