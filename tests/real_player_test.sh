#!/bin/sh
# Runs the real-time player test ($1) in a real X window, under Xvfb.
set -u
probe="$1"

xvfb_screen=1600x1000x24
. "$(dirname "$0")/xvfb_display.sh"
QT_QPA_PLATFORM=xcb "$probe"
