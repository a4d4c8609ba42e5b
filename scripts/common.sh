# Shared by ./run, ./test and the other scripts. Source it from the repository's root.

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    if ! "${as_root[@]}" apt-get update -qq; then
        echo "Have an administrator run: apt-get install --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_required_packages() {
    install_packages $(grep -v '^#' packages.txt)
}

# Each preset's build tree has a lock on descriptor 9. A script holds it alone while it builds, and shared from then on,
# so that two builds never mix and no build replaces a program under a running test.
open_build_lock() {
    mkdir -p .cache
    exec 9>".cache/$1.lock"
}

configure_with_lock_held() {
    install_required_packages
    cmake --preset "$1" --log-level=WARNING >/dev/null 9>&-
}

build_with_lock_held() {
    local preset=$1
    shift
    configure_with_lock_held "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"} 9>&-
    flock --shared 9
}

# build PRESET [TARGET...]: installs what is missing, configures and builds.
build() {
    open_build_lock "$1"
    flock --nonblock 9 || { echo "Waiting for another script to finish with the $1 build" && flock 9; }
    build_with_lock_held "$@"
}

# The same, but a tree in which another script has built and now runs its programs is taken as it is.
build_unless_in_use() {
    unless_in_use build_with_lock_held "$@"
}

# configure_unless_in_use PRESET: only configures, for the compile database; a tree in use is taken as it is.
configure_unless_in_use() {
    unless_in_use configure_with_lock_held "$1"
}

# unless_in_use STEP PRESET [ARGUMENT...]: runs STEP PRESET ARGUMENT... unless another script uses the preset's tree.
unless_in_use() {
    local step=$1
    shift
    open_build_lock "$1"
    flock --shared --nonblock 9 || { echo "Waiting for another $1 build" && flock --shared 9; }
    if flock --nonblock 9; then
        "$step" "$@"
    else
        echo "The $1 build is in use, and is taken as it is"
    fi
    flock --shared 9
}
