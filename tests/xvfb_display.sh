# Sourced by the real-window tests: starts Xvfb on a free display in a
# folder of the test's own ($workdir), exports DISPLAY, and removes both at
# exit. Sets xvfb_pid; $xvfb_screen is the screen's size (WxHxD).
workdir=$(mktemp -d)
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 "$xvfb_screen" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$workdir/display" ] && break
    sleep 0.1
done
[ -s "$workdir/display" ] || { echo "Xvfb did not start"; cat "$workdir/xvfb.log"; exit 1; }
DISPLAY=":$(cat "$workdir/display")"
export DISPLAY
unset WAYLAND_DISPLAY
