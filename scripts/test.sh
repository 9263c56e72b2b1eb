#!/usr/bin/env bash
# Builds both configurations and runs every test:
#   build/native  the portable code's unit tests (and the tools that make the assets)
#   build/win32   Glimmerack.exe and the tests under Wine on Xvfb
# Ends with one line "N passed, N failed"; exits non-zero when anything failed or no
# test ran.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ensure_packages || exit 1
cd "$GLIMMERACK_ROOT" || exit 1

passed=0 failed=0 skipped=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Adds one ctest run's counts, read from its summary, to the totals.
count() {
    local summary total bad notrun
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
    if [[ -z $summary ]]; then
        grep -q 'No tests were found' "$log" || failed=$((failed + 1))
        return
    fi
    bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
    notrun=$(grep -cE '^[[:space:]]+[0-9]+ - .* \((Skipped|Disabled)\)$' "$log")
    passed=$((passed + total - bad - notrun))
    failed=$((failed + bad))
    skipped=$((skipped + notrun))
}

# build_and_test NAME DIR "CTEST ARGS" [CMAKE ARGS...]: a folder that configured is
# tested even when part of its build failed, so the tests of what did build still run.
build_and_test() {
    local name=$1 dir=$2 ctest_args=$3
    shift 3
    echo "== $name build"
    if ! configure "$dir" "$@"; then
        echo "Configuring the $name build failed."
        failed=$((failed + 1))
        return
    fi
    if ! build "$dir"; then
        echo "The $name build failed; running the tests of what did build."
        failed=$((failed + 1))
    fi
    echo "== $name tests"
    # shellcheck disable=SC2086
    ctest --test-dir "$dir" --output-on-failure $ctest_args 2>&1 | tee "$log"
    count
}

build_and_test native build/native "-j$(nproc)"
# The Windows tests share one Wine prefix and run one at a time.
build_and_test Windows build/win32 "" "${WIN32_TOOLCHAIN[@]}"

line="$passed passed, $failed failed"
((skipped > 0)) && line+=", $skipped skipped"
echo "$line"
((failed == 0 && passed > 0))
