#!/bin/sh
# Starts the built program in a real X window under Xvfb, checks the window's
# title, clicks "Quitter" in its menu bar and expects exit status 0.
set -u
program="$1"

xvfb_screen=1280x1024x24
. "$(dirname "$0")/xvfb_display.sh"
unset QT_QPA_PLATFORM

# Options Qt would otherwise obey: with -reverse the menu bar would be mirrored
# and the click below would miss "Quitter".
"$program" -reverse -style windows &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pilorine$' | head -n 1)
[ -n "$window" ] || { echo "no window titled Pilorine appeared"; exit 1; }
title=$(xdotool getwindowname "$window")
[ "$title" = "Pilorine" ] || { echo "window title is '$title'"; exit 1; }

# The screen has room for it: the window opens at its designed place, with
# its 1200-pixel wide client area under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" -eq 28 ] && [ "$Y" -eq 120 ] && [ "$WIDTH" -eq 1200 ] && [ "$HEIGHT" -gt 687 ] \
    || { echo "window at $X,$Y, $WIDTH x $HEIGHT; expected at 28,120, 1200 wide"; exit 1; }

# "Quitter" is the first command of the menu bar, at the window's top left.
sleep 0.5
xdotool mousemove --sync $((X + 20)) $((Y + 10)) click 1

status=124
for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid"
        status=$?
        break
    fi
    sleep 0.1
done
app_pid=
[ "$status" -eq 0 ] || { echo "program ended with status $status (124: still running)"; exit 1; }
echo "window 'Pilorine' opened and closed through Quitter with status 0"
