# A private desktop session for the accessibility tests, sourced by
# atspi_test.sh and orca_test.sh:
#   - an X server (Xvfb, on the display it picks itself),
#   - a D-Bus session bus (dbus-daemon, not forking),
#   - the accessibility bus and registry (at-spi-bus-launcher, which starts
#     its own dbus-daemon and at-spi2-registryd),
#   - then, on request, the program with Qt's AT-SPI bridge always on.
# Every process is started here, in the foreground of a background job, so
# that its id is known; stop_session ends them and their children by id.
# A script sourcing this sets $work (a fresh temporary folder) first.

# Debian's Python: the one python3-pyatspi installs into, whatever python3
# comes first on PATH.
PYTHON=${PILORINE_A11Y_PYTHON:-/usr/bin/python3}
# No byte code left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
AT_SPI_BUS_LAUNCHER=${AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}

started_pids=""

# Remembers a process to stop at the end, most recent first.
remember_pid() {
    started_pids="$1 $started_pids"
}

# Ends a process and, first, the processes it started (read from /proc, so
# that procps need not be installed).
stop_tree() {
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        stop_tree "$child"
    done
    kill "$1" 2>/dev/null
}

stop_session() {
    # One at a time, the last started first, so that each goes before the
    # buses and the display it uses.
    for pid in $started_pids; do
        stop_tree "$pid"
        for _ in $(seq 30); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null
    done
    started_pids=""
}

# Stops the session and removes its folder; with PILORINE_A11Y_KEEP set to a
# folder, the logs are copied there first.
finish_session() {
    stop_session
    if [ -n "${PILORINE_A11Y_KEEP:-}" ]; then
        mkdir -p "$PILORINE_A11Y_KEEP" && cp -r "$work/." "$PILORINE_A11Y_KEEP/"
    fi
    rm -rf "$work"
}

# Waits until a file is not empty, up to $2 tenths of a second.
wait_for_file() {
    for _ in $(seq "$2"); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Exits 77 (skipped) when a tool the test needs is missing.
require() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

require_pyatspi() {
    if ! "$PYTHON" -c 'import pyatspi' 2>/dev/null; then
        echo "SKIP: $PYTHON cannot import pyatspi (Debian package python3-pyatspi)"
        exit 77
    fi
    if [ ! -x "$AT_SPI_BUS_LAUNCHER" ]; then
        echo "SKIP: $AT_SPI_BUS_LAUNCHER is missing (Debian package at-spi2-core)"
        exit 77
    fi
}

start_session() {
    # Nothing from the desktop this runs in, if any, leaks in.
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM \
        SESSION_MANAGER XDG_SESSION_TYPE GTK_MODULES QT_ACCESSIBILITY NO_AT_BRIDGE
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
        XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"

    # Xvfb picks a free display and writes its number to fd 3.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    remember_pid $!
    wait_for_file "$work/display" 100 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY

    dbus-daemon --session --nofork --print-address=3 \
        3>"$work/bus-address" 2>"$work/dbus.log" &
    remember_pid $!
    wait_for_file "$work/bus-address" 100 || { echo "dbus-daemon did not start"; cat "$work/dbus.log"; exit 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS

    # The launcher owns org.a11y.Bus on the session bus and starts the
    # accessibility bus; the registry is started on that bus when needed.
    "$AT_SPI_BUS_LAUNCHER" --launch-immediately >"$work/at-spi.log" 2>&1 &
    remember_pid $!
    a11y_address=""
    for _ in $(seq 100); do
        a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
            /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
        [ -n "$a11y_address" ] && break
        sleep 0.1
    done
    [ -n "$a11y_address" ] || { echo "the accessibility bus did not start"; cat "$work/at-spi.log"; exit 1; }
    # Tell toolkits that accessibility is wanted, as a desktop with a screen
    # reader would.
    dbus-send --session --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:IsEnabled variant:boolean:true
}

# Starts the program (path in $1) with its AT-SPI bridge on and waits for its
# window; sets $app_pid and $window.
start_program() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >"$work/program.log" 2>&1 &
    app_pid=$!
    remember_pid "$app_pid"
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pilorine$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || { echo "no window titled Pilorine appeared"; cat "$work/program.log"; exit 1; }
    # No window manager here: give the window the keyboard focus directly.
    timeout 10 xdotool windowfocus --sync "$window" || echo "note: could not focus the window"
}
