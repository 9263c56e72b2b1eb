# shellcheck shell=bash
# Shared by scripts/test.sh and scripts/run.sh; source it, don't run it.

GLIMMERACK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The Debian 12 packages that building and testing need.
GLIMMERACK_PACKAGES=(cmake g++ libgtest-dev libgmock-dev googletest g++-mingw-w64-i686
    wine wine32:i386 xvfb openbox xdotool imagemagick x11-utils icoutils python3)

missing_packages() {
    local p
    for p in "${GLIMMERACK_PACKAGES[@]}"; do
        [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) == "install ok installed" ]] ||
            printf '%s\n' "$p"
    done
}

# Installs the missing packages when run as root; otherwise names them and fails.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} == 0)) && return 0
    if ((EUID != 0)); then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root, or run this script as root:" >&2
        [[ " ${missing[*]} " == *" wine32:i386 "* ]] &&
            echo "  dpkg --add-architecture i386 && apt-get update" >&2
        echo "  apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    if [[ " ${missing[*]} " == *" wine32:i386 "* ]] &&
        ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386 || return 1
    fi
    if ! DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        ! DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null; then
        echo "Installing the packages failed." >&2
        return 1
    fi
}

# Configures a build folder: configure DIR [CMAKE ARGS...]
configure() {
    local dir=$1
    shift
    cmake -S "$GLIMMERACK_ROOT" -B "$dir" "$@"
}

# Builds a configured folder, going on past a failing target so that everything
# that can be built is: build DIR [BUILD ARGS...]
build() {
    local dir=$1 keep_going=()
    shift
    case $(grep -s '^CMAKE_GENERATOR:' "$dir/CMakeCache.txt") in
    *Ninja*) keep_going=(-- -k 0) ;;
    *Makefiles*) keep_going=(-- -k) ;;
    esac
    cmake --build "$dir" -j"$(nproc)" "$@" "${keep_going[@]}"
}

# shellcheck disable=SC2034  # used by the scripts that source this file
WIN32_TOOLCHAIN=(-DCMAKE_TOOLCHAIN_FILE="$GLIMMERACK_ROOT/cmake/mingw-i686.cmake")
