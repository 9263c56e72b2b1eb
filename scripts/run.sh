#!/usr/bin/env bash
# Builds Glimmerack.exe and shows the tree: runs it under Wine on $DISPLAY with your
# own Wine prefix (WINEPREFIX, default ~/.wine), from ~/.local/share/glimmerack, where
# it keeps its settings file Glimmerack.ini.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
if [[ -z ${DISPLAY:-} ]]; then
    echo "No display: set DISPLAY to an X display to see the tree."
    exit 1
fi
ensure_packages
configure "$GLIMMERACK_ROOT/build/win32" "${WIN32_TOOLCHAIN[@]}"
build "$GLIMMERACK_ROOT/build/win32" --target Glimmerack

home=${XDG_DATA_HOME:-$HOME/.local/share}/glimmerack
mkdir -p "$home"
# Replaced by a rename, so a tree that is still running keeps its own copy.
cp "$GLIMMERACK_ROOT/build/win32/Glimmerack.exe" "$home/.Glimmerack.exe.new"
mv -f "$home/.Glimmerack.exe.new" "$home/Glimmerack.exe"
cd "$home"
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=} WINEDEBUG=${WINEDEBUG:--all}
exec wine Glimmerack.exe
