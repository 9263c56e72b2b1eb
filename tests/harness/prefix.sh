#!/usr/bin/env bash
# The Wine prefix the Windows tests share: `prefix.sh setup` creates it once (and
# reuses a complete one), `prefix.sh cleanup` ends its wineserver.
# Needs WINEPREFIX (inside the build folder) and HOME (the tests' home folder) set.
set -euo pipefail
: "${WINEPREFIX:?}" "${HOME:?}"
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
marker=$WINEPREFIX/.glimmerack-prefix   # holds the version of Wine that made the prefix

case ${1:-} in
setup)
    # The prefix is remade from nothing when incomplete: only ever one in a build folder.
    [[ -f $(dirname "$WINEPREFIX")/CMakeCache.txt ]] ||
        { echo "prefix.sh: $WINEPREFIX is not in a build folder" >&2; exit 1; }
    # A null ALSA device: Wine then reports one wave-out device and no MIDI device.
    mkdir -p "$HOME"
    printf '%s\n' 'pcm.!default { type null }' 'ctl.!default { type hw card 0 }' > "$HOME/.asoundrc"
    version=$(wine --version)
    # A server left by an earlier run may still serve a display that is gone.
    wineserver -k 2>/dev/null || true
    if [[ -f $marker && $(< "$marker") == "$version" && -f $WINEPREFIX/system.reg ]]; then
        echo "reusing the Wine prefix $WINEPREFIX ($version)"
        exit 0
    fi
    rm -rf "$WINEPREFIX"
    start=$(date +%s%N)
    env -u DISPLAY wineboot -i
    wineserver -w
    [[ -f $WINEPREFIX/system.reg ]] || { echo "wineboot made no registry in $WINEPREFIX"; exit 1; }
    echo "$version" > "$marker"
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    printf 'made the Wine prefix %s in %d.%01d s\n' "$WINEPREFIX" $((ms / 1000)) $((ms % 1000 / 100))
    ;;
cleanup)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "usage: prefix.sh setup|cleanup" >&2
    exit 2
    ;;
esac
