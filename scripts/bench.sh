#!/bin/sh
# Measures Pilorine beside its baselines and prints each ratio as minimum /
# median / maximum over interleaved pairs (program, baseline, program,
# baseline...), on Qt's offscreen platform and in a real X server (Xvfb):
#   - start-up, the whole process from exec to its first paint: instructions
#     (callgrind), wall time (hyperfine) and peak memory (/usr/bin/time), the
#     baseline a bare QMainWindow with a three-command menu bar;
#   - one action (manual move, guess, call jump, the 9-disc replay's jump
#     by its largest call (255 moves), automatic step, a step by
#     instruction with the execution window shown) and the 9-disc replay
#     there and back: instructions (callgrind) against as many clicks on an
#     empty handler in the same window;
#   - the execution window shown with 9 discs, against an empty top-level
#     window of the same size shown in the same process;
#   - with the graph of positions shown, a manual move (4 and 9 discs) and
#     an automatic step against the same action without it, and the graph
#     window shown with 9 discs against an empty window of its size;
#   - a frame of a disc's glide, drawn, against an empty click;
#   - a step and a glide's frame in a window as large as the screen, the
#     board drawn larger, against the same at the designed size, and a
#     resize to 1920 x 1080 and back against an empty click;
#   - a correct 9-disc program of the pupil's, from "Exécuter" to its
#     verdict, against python3 running the same file untraced (wall time);
#   - playing the 9-disc solution at "Très rapide" for 10 s: the processor
#     time it takes, in % of one core, beside the same window left still;
#   - at rest (after a step once its glide has landed, paused while
#     playing, in manual mode after a move): whether the program waits for
#     events with no timer, its main thread's poll() calls under strace for
#     10 s;
#   - the same actions' wall time in-process (Google Benchmark), the graph
#     window shown with 9 discs, and a speed change and a click on "Animer
#     les disques" with a 20 MB settings file against an empty click with it.
# PILORINE_BENCH_ROUNDS sets the number of pairs (3 by default). The method in
# full, the latest figures and what each change did to them:
# docs/performance.md.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPILORINE_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc 2>/dev/null || echo 2)" --target \
    bench_pilorine_first_paint bench_bare_first_paint bench_action_probe window_bench >/dev/null

rounds=${PILORINE_BENCH_ROUNDS:-3}
bin=build-bench/bench
pilorine=$bin/bench_pilorine_first_paint
bare=$bin/bench_bare_first_paint
probe=$bin/bench_action_probe
work=$(mktemp -d)

# A classroom's screen, with room for the designed window and the views
# beside it; maximised, the board is drawn about one and a half times its
# designed size.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
# The pupil's settings of the runs (speed, gliding) kept apart from this
# user's.
export XDG_CONFIG_HOME="$work/config"
while [ ! -s "$work/display" ]; do sleep 0.1; done
x_display=":$(cat "$work/display")"

# Reads numbers, one a line; prints "min / median / max" in a printf format.
spread() {
    sort -g | awk -v f="${1:-%.2f}" '{ v[NR] = $1 } END { printf f " / " f " / " f, v[1], v[int((NR + 1) / 2)], v[NR] }'
}

# Instructions executed by a command under callgrind (extra options first).
instructions() {
    out="$work/callgrind.out"
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
    awk '/^summary:/ { print $2 }' "$out"
}

# Prints a ratio line from the pairs "measured baseline" in a file.
report() {  # what file unit aim [format of the values]
    ratios=$(awk '{ printf "%.6f\n", $1 / $2 }' "$2" | spread)
    measured=$(awk '{ print $1 }' "$2" | spread "${5:-%.0f}")
    baseline=$(awk '{ print $2 }' "$2" | spread "${5:-%.0f}")
    printf '  %-28s %s   (%s: %s against %s)%s\n' "$1" "$ratios" "$3" "$measured" "$baseline" "${4:+   aim: at most $4}"
}

# Counts a probe action and its baseline, interleaved, $rounds times; the
# pairs "measured baseline" go to a file named after the action.
pairs() {  # action count baseline count
    : >"$work/$1"
    for _ in $(seq "$rounds"); do
        a=$(instructions --collect-atstart=no --toggle-collect='measuredActions*' "$probe" "$1" "$2")
        e=$(instructions --collect-atstart=no --toggle-collect='measuredActions*' "$probe" "$3" "$4")
        echo "$a $e" >>"$work/$1"
    done
}

# Brings the probe to rest in a state, then reads its main thread's poll()
# calls for 10 s under strace: with no timer registered, it waits in one
# poll() with no timeout (-1) and never wakes. A poll with a zero timeout
# only looks for events already there (the event loop does so as it
# settles): it is no timer, as long as the last poll waits without one.
at_rest() {  # state
    log="$work/strace.$1"
    out="$work/rest.$1"
    : >"$out"
    strace -f -tt -e trace=poll,ppoll,write -o "$log" "$probe" "rest-$1" 0 >"$out" 2>/dev/null &
    traced=$!
    i=0
    while ! grep -q settled "$out" && [ "$i" -lt 600 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    sleep 10
    main=$(awk 'NR == 1 { print $1 }' "$log")
    kill "$main" 2>/dev/null || true
    wait "$traced" 2>/dev/null || true
    # After "settled": each poll of the main thread, and those with a timeout.
    awk -v m="$main" '$1 == m' "$log" | sed -n '/write(1, "settled/,$p' | awk '
        /[^p]poll\(|ppoll\(/ {
            polls++
            t = $0
            if (t ~ /ppoll\(/) {
                if (t ~ /\], [0-9]+, NULL/) kind = "wait"
                else if (t ~ /\], [0-9]+, \{tv_sec=0, tv_nsec=0\}/) kind = "zero"
                else { kind = "timed"; last = "?" }
            } else {
                sub(/.*\], [0-9]+, /, "", t); sub(/[) <].*/, "", t)
                kind = t == "-1" ? "wait" : t == "0" ? "zero" : "timed"
                if (kind == "timed") last = t
            }
            if (kind == "timed") timed++
            if (kind == "zero") zero++
            final = kind
        }
        END {
            checks = zero ? " (and " zero " look(s) with a zero timeout)" : ""
            if (polls == 0) verdict = "NOT SEEN (no poll after settling)"
            else if (timed == 0 && final == "wait") verdict = "no timer: " polls - zero " wait(s), none with a timeout" checks
            else if (timed == 0) verdict = "BUSY: the last of " polls " polls had a zero timeout"
            else verdict = "TIMER: " timed " of " polls " waits with a timeout (last " last " ms)"
            print verdict
        }' >"$work/verdict"
    printf '  %-28s %s\n' "at rest ($1), 10 s" "$(cat "$work/verdict")"
}

for platform in offscreen xcb; do
    if [ "$platform" = xcb ]; then
        export QT_QPA_PLATFORM=xcb DISPLAY="$x_display"
        echo "== X server (Xvfb), $rounds pairs each; ratio min / median / max"
    else
        # The same screen (the platform's own is 800 x 600, too small for
        # the designed window).
        export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/screens/1920x1080.json"
        unset DISPLAY
        echo "== offscreen platform, $rounds pairs each; ratio min / median / max"
    fi

    : >"$work/ir"; : >"$work/rss"; : >"$work/wall"
    for _ in $(seq "$rounds"); do
        echo "$(instructions "$pilorine") $(instructions "$bare")" >>"$work/ir"
        p=$( { /usr/bin/time -f %M "$pilorine" >/dev/null; } 2>&1 | tail -n 1)
        b=$( { /usr/bin/time -f %M "$bare" >/dev/null; } 2>&1 | tail -n 1)
        echo "$p $b" >>"$work/rss"
        hyperfine -N --style none --warmup 2 --runs 10 --export-json "$work/h.json" "$pilorine" "$bare" >/dev/null
        sed -n 's/^ *"mean": *\([0-9.e-]*\),*$/\1/p' "$work/h.json" | paste -sd' ' >>"$work/wall"
    done
    report "start-up, instructions" "$work/ir" "Ir" 1.2
    report "start-up, wall time" "$work/wall" "s" "" "%.4f"
    report "start-up, peak memory" "$work/rss" "KiB" 1.05

    pairs move 40 empty 40
    pairs guess 40 empty 40
    pairs jump 40 empty 40
    pairs step 40 empty 40
    report "manual move, instructions" "$work/move" "Ir for 40" 3.5
    report "guess, instructions" "$work/guess" "Ir for 40" 3.5
    report "call jump, instructions" "$work/jump" "Ir for 40" 3.5
    pairs bigjump 10 empty 10
    report "jump by the largest call" "$work/bigjump" "Ir for 10" 8
    report "automatic step, instructions" "$work/step" "Ir for 40" 5
    pairs replay9 0 empty 1022
    report "9-disc replay, instructions" "$work/replay9" "Ir for 1,022"
    pairs show9 1 showempty 1
    pairs instruction 40 empty 40
    report "execution window, instructions" "$work/show9" "Ir" 3
    report "instruction step, instructions" "$work/instruction" "Ir for 40" 5

    # The graph of positions: each action with it shown, against the same
    # action without it; then the window shown.
    pairs graphmove 40 move 40
    pairs graphmove9 40 move9 40
    pairs graphstep 40 step 40
    pairs graph9 1 graphempty 1
    report "move, graph shown / not" "$work/graphmove" "Ir for 40" 2
    report "move (9 discs), graph / not" "$work/graphmove9" "Ir for 40" 2
    report "step, graph shown / not" "$work/graphstep" "Ir for 40" 2
    report "graph window shown (9 discs)" "$work/graph9" "Ir"

    pairs glideframe 40 empty 40
    report "glide frame, instructions" "$work/glideframe" "Ir for 40" 1.5

    # The board drawn larger in a window as large as the screen's room: a
    # step and a glide's frame against the same at the designed size; then
    # a resize to 1920 x 1080 and back, which lays the board out each time.
    pairs maxstep 40 step 40
    pairs maxglideframe 40 glideframe 40
    pairs resize 40 empty 40
    report "step, maximised / designed" "$work/maxstep" "Ir for 40" 1.5
    report "glide frame, max. / designed" "$work/maxglideframe" "Ir for 40" 1.5
    report "resize to 1920 and back" "$work/resize" "Ir for 40"

    # The pupil's program: from "Exécuter" to the verdict of a correct
    # 9-disc program (511 moves, traced step by step in a child python3),
    # against python3 running the same file untraced; wall time, in turns.
    "$probe" program9 "$rounds" >"$work/program9" 2>/dev/null
    report "pupil's program, F5 to verdict" "$work/program9" "ms" 3 "%.1f"

    # Processor seconds in 10 s, as % of one core.
    : >"$work/play"
    for _ in $(seq "$rounds"); do
        echo "$("$probe" play 10 2>/dev/null) $("$probe" still 10 2>/dev/null)" >>"$work/play"
    done
    printf '  %-28s %s %% of a core   (left still: %s %%)   aim: under 5 %%\n' "playing 9 discs, very fast" \
        "$(awk '{ print $1 * 10 }' "$work/play" | spread)" "$(awk '{ print $2 * 10 }' "$work/play" | spread)"

    for state in step paused manual; do
        at_rest "$state"
    done

    echo "  in-process wall time (Google Benchmark, $rounds repetitions, interleaved):"
    $bin/window_bench --benchmark_repetitions="$rounds" --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=false 2>/dev/null | sed -n '/^wall time/,$p' | sed 's/^/  /'
done
