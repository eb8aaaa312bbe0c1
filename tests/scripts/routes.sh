#!/usr/bin/env bash
# Plays every route in tests/routes through the real input path; each checks its own progress with expect.
set -euo pipefail
build=$1
routes=$(dirname "$0")/../routes
failures=0
for route in "$routes"/*.txt; do
    if ! SDL_AUDIODRIVER=dummy "$build/fernfoot-tool" run "$route"; then
        echo "FAIL: $route"
        failures=$((failures + 1))
    fi
done
exit $failures
