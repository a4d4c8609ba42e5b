#!/usr/bin/env bash
# Operates the probe program in a real window. Usage, on a display of its own: desktop_test.sh <window_probe>
set -euo pipefail
probe=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export VESTRIX_HOME=$home XDG_RUNTIME_DIR=$home LC_ALL=C.UTF-8
# Qt is not instrumented: ThreadSanitizer would see its malloc and free, but not the locks between them. So it checks
# the accesses of compiled code of ours only.
export TSAN_OPTIONS="halt_on_error=1 ignore_interceptors_accesses=1 suppressions=$(dirname "$(realpath "$0")")/tsan.supp"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# No session bus here: without an address the bus library forks a helper, which can deadlock under the sanitizers.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/session-bus
mkdir -p "$home/c/vestrix/p1w"
cd "$home/c/vestrix/p1w"

fail() { echo "FAILED: $*"; exit 1; }

# Repeats a command until it succeeds.
await() {
    for _ in $(seq 600); do
        "$@" && return
        kill -0 $running || break
        sleep 0.1
    done
    diff expected log || true
    fail "waiting for: $*"
}

has_focus() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == *"$1"* ]]; }

# The probe must have printed these lines, and nothing else, since the last call.
expect() {
    printf '%s\n' "$@" >>expected
    await cmp -s expected log
}

start() {
    : >expected
    "$probe" >log &
    running=$!
    expect ready
    await has_focus Probe
}

start

# A burst arrives whole and in order, doubled digits included.
burst=$(printf '1122334455%.0s' $(seq 50))
xdotool type --delay 0 "$burst"
mapfile -t digits < <(grep -o . <<<"$burst")
expect "${digits[@]}"

# Tab and Alt reach the program, and leave the keyboard with it; so does a held key, once.
xdotool key Tab alt+d Alt_L KP_Enter Down keydown x sleep 1 keyup x key y
expect "scan 9" "scan 32" "scan 28" "scan 80" x y

# A key struck again is no repeat, however long it was down and however soon it follows.
xdotool keydown 1 sleep 0.3 keyup --delay 0 1 key --delay 0 1
expect 1 1

# A shortcut fires once; the clipboard keeps umlauts.
xdotool key ctrl+c ctrl+v
expect "paste Träger"

# A German keyboard types umlauts, directly and through a dead key; AltGr+q is its "@", and no Alt+q.
setxkbmap de
xdotool key adiaeresis odiaeresis udiaeresis ssharp dead_circumflex a ISO_Level3_Shift+q
expect ä ö ü ß â @
setxkbmap us

window=$(xdotool getwindowfocus)
xdotool mousemove --window "$window" 100 200 click 1 click 3
expect "click 1" "click 2"

# The menu's "Beenden" is an Esc, and a dialog gives the keyboard back.
xdotool key F10 Up Return
expect "scan 27"
xdotool key F11
await has_focus Zwischenspeichern
xdotool key alt+n
expect "answer 0"
await has_focus Probe
xdotool key F1
await has_focus Hilfe

# Keys that follow a dialog's answer in the same burst belong to the program, even if it stalls meanwhile.
kill -STOP $running
xdotool key --delay 0 Escape 1 1 2
kill -CONT $running
xdotool key --delay 0 3 4 5
expect 1 1 2 3 4 5
await has_focus Probe

# A second program is refused and puts the work header back.
echo old >arbi.bak
echo new >arbi
"$probe" >second &
second=$!
await has_focus STOP
xdotool key Return
wait $second
[[ ! -s second && $(<arbi) == old ]] || fail "the second program was not refused"

# The guard dies with its program.
kill -KILL $running
wait $running 2>/dev/null || true
start
xdotool key alt+q
wait $running

# Without a display a dialog answers itself, and waiting for a key is a failure.
[[ $(DISPLAY='' "$probe" ask 2>errors) == "answer 1" ]] || fail "the dialog took no default answer"
! DISPLAY='' "$probe" >/dev/null 2>errors || fail "waiting without a display succeeded"
grep -q "keine Anzeige" errors || fail "no message without a display"
