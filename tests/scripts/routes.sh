#!/usr/bin/env bash
# Plays every route in tests/routes through the real input path; each checks its own progress with expect.
# The routes are independent, so four play at once; a failing one shows what its checks said.
set -uo pipefail
build=$1
source "$(dirname "$0")/lib/checks.sh"
routes=$(cd "$(dirname "$0")/../routes" && pwd)
export build work
play_route() {
    local said="$work/$(basename "$1").out"
    if ! SDL_AUDIODRIVER=dummy "$build/fernfoot-tool" run "$1" > "$said" 2>&1; then
        grep -v '^info' "$said"
        echo "FAIL: $1"
    fi
}
export -f play_route
printf '%s\n' "$routes"/*.txt | xargs -P 4 -I{} bash -c 'play_route "$1"' _ {} > "$work/verdicts"
grep -v '^$' "$work/verdicts"
failures=$(grep -c '^FAIL: ' "$work/verdicts")
finish routes
