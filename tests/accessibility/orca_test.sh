#!/bin/sh
# What the Orca screen reader says of Pilorine: starts the built program
# (path in $1) in a private X server and accessibility session with Orca
# running, types a short lesson on its window with xdotool at a hand's pace,
# and checks Orca's debug log (orca_check.py).
# Orca speaks through speech-dispatcher as usual, but to an output module
# that writes each text to a file instead of making a sound; with speech
# turned off Orca would skip what it does only when speaking.
# Exits 77 (skipped) when Orca or another needed tool is missing.
set -u
program="$1"
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
. "$here/session.sh"
trap finish_session EXIT
trap 'exit 1' INT TERM HUP

require orca speech-dispatcher Xvfb xdotool dbus-daemon dbus-send
require_pyatspi
if [ ! -x /usr/lib/speech-dispatcher-modules/sd_generic ]; then
    echo "SKIP: speech-dispatcher's generic output module is missing"
    exit 77
fi

# Orca in French, whatever locales are generated: Python's gettext reads
# LANGUAGE, and C.UTF-8 is always there.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8 LANGUAGE=fr_FR:fr

start_session

# speech-dispatcher, not forking, on a socket of its own; its one output
# module runs "echo" for each text, and its audio goes to libao's null
# driver.
mkdir -p "$work/speechd/modules"
cat >"$work/speechd/speechd.conf" <<EOF
AudioOutputMethod "libao"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
EOF
cat >"$work/speechd/modules/silent.conf" <<EOF
GenericExecuteSynth "echo \'\$DATA\' >>$work/spoken.txt"
AddVoice "fr" "male1" "fr"
AddVoice "en" "male1" "en"
DefaultVoice "fr"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "en" "en" "utf-8"
EOF
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --communication-method unix_socket --socket-path "$XDG_RUNTIME_DIR/speechd.sock" \
    --log-dir "$work" --log-level 3 >"$work/speechd.out" 2>&1 &
remember_pid $!
export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speechd.sock"
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/speechd.sock" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speechd.sock" ] \
    || { echo "speech-dispatcher did not start"; cat "$work/speechd.out" "$work/speech-dispatcher.log" 2>/dev/null; exit 1; }

# Orca's own settings folder, with speech on and keys echoed.
mkdir -p "$work/orca"
cat >"$work/orca/user-settings.conf" <<EOF
{
    "general": {
        "enableSpeech": true,
        "speechServerFactory": "speechdispatcherfactory",
        "enableKeyEcho": true,
        "startingProfile": ["Default", "default"]
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
EOF
orca --user-prefs "$work/orca" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
remember_pid "$orca_pid"

# Orca is ready once it has said that it runs; the output module writes it.
for _ in $(seq 300); do
    [ -s "$work/spoken.txt" ] && break
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work/spoken.txt" ]; then
    echo "Orca did not speak within 30 s"
    tail -n 20 "$work/orca.out"
    tail -n 30 "$work/orca.log" 2>/dev/null
    exit 1
fi

start_program "$program"
# Let Orca present the window before typing.
for _ in $(seq 100); do
    grep -q "Pilorine" "$work/spoken.txt" && break
    sleep 0.1
done
sleep 1

"$PYTHON" "$here/orca_check.py" type "$work/presses.json" "$work/spoken.txt" || exit 1

# Orca writes its log in blocks: stop it, and so let it write the rest,
# before reading.
stop_tree "$orca_pid"
for _ in $(seq 50); do
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
done

"$PYTHON" "$here/orca_check.py" check "$work/orca.log" "$work/presses.json"
status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the last lines of Orca's debug log before it was stopped:"
    sed -n '1,/ORCA: Shutting down/p' "$work/orca.log" | tail -n 40
    echo "--- what reached the speech output module:"
    tail -n 20 "$work/spoken.txt"
fi
exit "$status"
