#!/bin/sh
# What Pilorine shows screen readers through AT-SPI: starts the built program
# (path in $1) in a private X server and accessibility session, and lets
# atspi_check.py type on its window and read its accessible objects.
# Exits 77 (skipped) when a needed tool is missing.
set -u
program="$1"
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
. "$here/session.sh"
trap finish_session EXIT
trap 'exit 1' INT TERM HUP

require Xvfb xdotool dbus-daemon dbus-send
require_pyatspi

start_session
start_program "$program"

"$PYTHON" "$here/atspi_check.py"
status=$?

# The check ends with Ctrl+Q.
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if [ "$status" -ne 0 ] && [ -s "$work/program.log" ]; then
    echo "--- the program's output:"
    tail -n 20 "$work/program.log"
fi
exit "$status"
