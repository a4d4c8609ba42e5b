#!/usr/bin/env bash
# Installs, moves the installation, and uses it as an ordinary user with a German locale and a blank in the name of the
# home directory. Usage, on a display of its own: relocation_test.sh <cmake> <build directory>
set -euo pipefail
place=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$place"' EXIT
prefix="$place/Programme des Büros"
home="$place/Jörg Müller"
data="$home/.local/share/vestrix/c/vestrix"

fail() { echo "FAILED: $*"; exit 1; }

umask 022
"$1" --install "$2" --prefix "$place/first" >/dev/null
mv "$place/first" "$prefix"
! ldd "$prefix"/bin/* "$prefix"/lib/* | grep -F -e "$2/" -e "not found" || fail "a library is not the installation's"

entry=$prefix/share/applications/vestrix.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
[[ -f $prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg ]] || fail "the icon is missing"

mkdir -m 700 "$home"
localedef -i de_DE -f UTF-8 "$place/de_DE.UTF-8"
cp "$XAUTHORITY" "$home/.Xauthority"
chmod 755 "$place"
# There is no session bus: without an address the bus library forks a helper, which can deadlock under the sanitizers.
as_user=(env -i "HOME=$home" "XDG_RUNTIME_DIR=$home" "PATH=$prefix/bin" "LOCPATH=$place" LANG=de_DE.UTF-8
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/session-bus ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"}
    ${TSAN_OPTIONS:+"TSAN_OPTIONS=$TSAN_OPTIONS"})
if [[ $EUID == 0 ]]; then
    chown -R nobody "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_user[@]}")
fi
cd /

# Without a display. The channel's plates are 300 x 10 and twice 100 x 12.
"${as_user[@]}" "$command" compute
grep -aqE 'Ax +5400\.00 mm2' "$data/W1/D1/dat0002.003" || fail "the list lacks the channel's area"

# With another data folder, named from the current directory.
(cd "$home" && "${as_user[@]}" VESTRIX_HOME=Statik "$command" compute TRAEGER)
[[ -f $home/Statik/c/vestrix/W1/D1/dat0001.003 ]] || fail "the list is not in the chosen data folder"

# As the desktop starts it.
"${as_user[@]}" "DISPLAY=$DISPLAY" "$command" &
running=$!
until [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == *"Vestrix PK"* ]]; do
    kill -0 $running || fail "no window appeared"
    sleep 0.1
done
xdotool key Escape
wait $running || fail "the start mask did not end well"
