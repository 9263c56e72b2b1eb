#!/usr/bin/env bash
# Runs the SoundTrace tests of win32_tests.exe under Wine with winmm's and MCI's traces
# on, and checks that the exact commands and flags of the sound module reach winmm.
# Environment: WINE (default "wine"), WINEPREFIX, BUILD_DIR (holds win32_tests.exe).
set -u

WINE=${WINE:-wine}
BUILD_DIR=${BUILD_DIR:-.}
exe="$BUILD_DIR/win32_tests.exe"
[ -f "$exe" ] || { echo "sound_trace: $exe not found" >&2; exit 2; }

# Keep the prefix the caller meant before HOME changes below.
export WINEPREFIX=${WINEPREFIX:-$HOME/.wine}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An ALSA null output: Wine then reports one wave output device, so the media path runs.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$work/.asoundrc"

log="$work/trace.log"
HOME="$work" WINEDEBUG=-all,trace+mci,trace+winmm \
    "$WINE" "$exe" --gtest_filter='SoundTrace*' > "$log" 2>&1
status=$?

fail() {
    echo "sound_trace: $1" >&2
    echo "--- last lines of the trace ---" >&2
    tail -n 40 "$log" >&2
    exit 1
}

[ "$status" -eq 0 ] || fail "win32_tests.exe exited with $status"
grep -q '\[  PASSED  \]' "$log" || fail "the SoundTrace tests did not pass"
grep -q '\[  SKIPPED \]' "$log" && fail "SoundTrace tests were skipped (no audio output device under Wine?)"

# Each command with a return buffer of length 0 and no notification window.
expect=(
    'L"open \"C:\\glimmerack missing\\missing.mid\" type sequencer alias filename", 00000000, 0, 00000000)'
    '(L"play filename", 00000000, 0, 00000000)'
    '(L"play filename wait", 00000000, 0, 00000000)'
    '(L"close filename", 00000000, 0, 00000000)'
    "pszSound='00000000' hmod=00000000 fdwSound=00012010"
    'hmod=00000000 fdwSound=00022012'
)
for line in "${expect[@]}"; do
    grep -qF -- "$line" "$log" || fail "not in the trace: $line"
done
echo "sound_trace: all commands and flags reached winmm"
