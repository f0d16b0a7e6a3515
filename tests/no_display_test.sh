#!/bin/sh
# Without a display the program says so in French and English and exits with
# status 1, instead of aborting: with no DISPLAY at all, and with a DISPLAY
# where no X server answers.
set -u
program="$1"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
for display in "" ":250"; do
    if [ -z "$display" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>&1
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" >"$out" 2>&1
    fi
    code=$?
    if [ "$code" -ne 1 ]; then
        echo "DISPLAY='$display': exit status $code, expected 1"
        status=1
    fi
    for line in "Pilorine ne peut pas ouvrir sa fenêtre" "Pilorine cannot open its window: no display could be opened."; do
        grep -qF "$line" "$out" || { echo "DISPLAY='$display': no line '$line'"; cat "$out"; status=1; }
    done
done
exit $status
