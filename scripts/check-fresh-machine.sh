#!/bin/sh
# Tries the README's two commands as a new user would, on a new machine: a
# minimal Debian 12 root made with debootstrap, from the package archive this
# machine's apt uses, holding a clone of this checkout's committed HEAD and a
# user with sudo. There, with no display, `sh scripts/run.sh` must build the
# program and end by saying there is no display, and `sh scripts/test.sh`
# must pass; then `sh scripts/run.sh` again, after the tests, in the same
# build/. Prints each command and how long it took.
#
# Runs as root (debootstrap, mount, chroot). The root lives in a temporary
# folder, removed on exit. When the archive cannot be reached the check says
# so and is skipped (status 0); once it was reached, any failure fails.
set -eu
cd "$(dirname "$0")/.."
repo=$(pwd)
suite=bookworm
user=eleve

if [ "$(id -u)" -ne 0 ]; then
    echo "check-fresh-machine: must run as root (debootstrap, mount, chroot)" >&2
    exit 2
fi

skip() {
    echo "check-fresh-machine: skipped: $*"
    exit 0
}

# The Debian archive of this machine's apt: the first source of the suite,
# else the first one whose path ends in /debian.
archive() {
    {
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk 'BEGIN { RS = ""; FS = "\n" }
                {
                    types = ""; uris = ""; suites = ""; enabled = 1
                    for (i = 1; i <= NF; i++) {
                        if ($i ~ /^Types:/) types = " " substr($i, 7) " "
                        else if ($i ~ /^URIs:/) uris = substr($i, 6)
                        else if ($i ~ /^Suites:/) suites = " " substr($i, 8) " "
                        else if ($i ~ /^Enabled:[ \t]*no/) enabled = 0
                    }
                    if (!enabled || types !~ /[ \t]deb[ \t]/) next
                    gsub(/\t/, " ", suites)
                    n = split(uris, u, /[ \t]+/)
                    for (j = 1; j <= n; j++) if (u[j] != "") print u[j], suites
                }' "$f"
        done
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$f" ] || continue
            sed -n 's/\[[^]]*\]//; s/^[ \t]*deb[ \t]\+\([^ \t]\+\)[ \t]\+\([^ \t]\+\).*/\1  \2 /p' "$f"
        done
    } | awk -v s="$suite" '
        $1 !~ /^(https?|file):/ { next }
        index($0, " " s " ") && !found { found = $1 }
        $1 ~ /\/debian\/?$/ && !any { any = $1 }
        END { if (found) print found; else if (any) print any }'
}

# Prints a duration in seconds as minutes and seconds.
took() {
    s=$(($(date +%s) - $1))
    if [ "$s" -ge 60 ]; then echo "$((s / 60)) min $((s % 60)) s"; else echo "$s s"; fi
}

mirror=$(archive)
[ -n "$mirror" ] || skip "no Debian archive in this machine's apt sources"

if ! command -v debootstrap >/dev/null 2>&1; then
    echo "check-fresh-machine: installing debootstrap"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -q debootstrap >/dev/null 2>&1 ||
        { apt-get update -q >/dev/null 2>&1 && apt-get install -y -q debootstrap >/dev/null 2>&1; } ||
        skip "debootstrap is missing and could not be installed (no archive reachable?)"
fi

# The proxy apt goes through, if any, for debootstrap and the root's apt.
apt_proxy=""
eval "$(apt-config shell apt_proxy Acquire::http::Proxy 2>/dev/null)"
if [ -n "$apt_proxy" ]; then
    export http_proxy="$apt_proxy"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/pilorine-fresh.XXXXXX")
root="$work/root"

# Mount points under the root, innermost first.
mounts_under_root() {
    awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts | sort -r
}

cleanup() {
    status=$?
    # Whatever the commands left running in the root (a test's X server or
    # bus after a failure).
    for p in /proc/[0-9]*; do
        if [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ]; then
            kill -KILL "${p#/proc/}" 2>/dev/null || true
        fi
    done
    for m in $(mounts_under_root); do
        umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
    done
    if [ -n "$(mounts_under_root)" ]; then
        echo "check-fresh-machine: $root still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

began=$(date +%s)
head=$(git -C "$repo" rev-parse HEAD)
echo "== Pilorine $(git -C "$repo" rev-parse --short HEAD) on a new Debian 12 ($suite) root, $(nproc) processor(s)"

# The root: required and important packages, as a minimal install has, and sudo.
start=$(date +%s)
echo "\$ debootstrap --include=sudo $suite $root $mirror"
if ! debootstrap --include=sudo "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
    if grep -q "Failed getting release\|Couldn't download\|Failure trying to run: .*wget" "$work/debootstrap.log"; then
        tail -n 5 "$work/debootstrap.log"
        skip "the archive $mirror cannot be reached (debootstrap could not download from it)"
    fi
    tail -n 40 "$work/debootstrap.log"
    echo "check-fresh-machine: FAILED: debootstrap did not make the root ($(took "$start"))"
    exit 1
fi
echo "  took $(took "$start")"

# What a running machine has and the root lacks: processes, devices, shared
# memory, its name and its network's name servers.
mount_in_root() {  # type options place
    mount -t "$1" -o "$2" "$1" "$root/$3" ||
        { echo "check-fresh-machine: FAILED: cannot mount $1 on the root's /$3"; exit 1; }
}
mount_in_root proc defaults proc
mount_in_root sysfs ro sys
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount_in_root devpts newinstance,ptmxmode=0666,mode=0620 dev/pts
rm -f "$root/dev/ptmx"
ln -s pts/ptmx "$root/dev/ptmx"
mount_in_root tmpfs mode=1777,nosuid,nodev dev/shm
printf '127.0.0.1\tlocalhost\n127.0.1.1\tpilorine-fresh\n::1\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
echo pilorine-fresh >"$root/etc/hostname"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
if [ -n "${http_proxy:-}" ]; then
    echo "Acquire::http::Proxy \"$http_proxy\";" >"$root/etc/apt/apt.conf.d/01proxy"
fi

in_root() {
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin chroot "$root" "$@" </dev/null
}

# The user, in the sudo group and without a password to type (no terminal).
in_root useradd --create-home --shell /bin/bash --groups sudo "$user"
echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 0440 "$root/etc/sudoers.d/$user"

# The clone, of committed work only; no hard links into this checkout's
# objects, since the copy changes owner.
home="$root/home/$user"
git clone --quiet --no-hardlinks --no-checkout "$repo" "$home/pilorine"
git -C "$home/pilorine" checkout --quiet --detach "$head"
chown -R "$(in_root id -u "$user"):$(in_root id -g "$user")" "$home/pilorine"

# Runs a command as the user, in a login shell of the root, in the clone,
# with no display and no terminal; its output goes to a log.
as_user() {  # log command
    in_root su - "$user" -c "cd pilorine && $2" >"$work/$1" 2>&1
}

failed() {  # log what
    tail -n 80 "$work/$1"
    echo "check-fresh-machine: FAILED: $2"
    exit 1
}

# The first command: builds, then has no display to start the program on.
run_command() {  # log
    start=$(date +%s)
    echo "\$ sh scripts/run.sh    (as $user, no display)"
    code=0
    as_user "$1" "sh scripts/run.sh" || code=$?
    for line in "aucun écran n'est disponible" "there is no display to open its window on."; do
        grep -qF "$line" "$work/$1" || failed "$1" "sh scripts/run.sh did not end by saying there is no display (status $code)"
    done
    [ "$code" -eq 1 ] || failed "$1" "sh scripts/run.sh ended with status $code, not 1 (no display)"
    [ -x "$home/pilorine/build/pilorine" ] || failed "$1" "sh scripts/run.sh built no build/pilorine"
    echo "  took $(took "$start"): built, then said there is no display (status 1)"
}

run_command run.log

start=$(date +%s)
echo "\$ sh scripts/test.sh   (as $user, no display)"
as_user test.log "sh scripts/test.sh" || failed test.log "sh scripts/test.sh failed"
echo "  took $(took "$start"): $(grep -E '^[0-9]+% tests passed' "$work/test.log")"
skipped=$(grep -c '\*\*\*Skipped' "$work/test.log" || true)
[ "$skipped" -eq 0 ] || grep '\*\*\*Skipped' "$work/test.log" | sed 's/^/  /'

# Building for running again, after the tests, in the same build/.
run_command run-again.log

echo "== passed in $(took "$began"): the README's commands work on a new Debian 12 machine"
