#!/usr/bin/env bash
# Without a display the game says in one line that it needs one, and fails.
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$home" HOME="$home" \
    "$build/fernfoot" 2>&1) || status=$?
if [ "$status" -eq 0 ] || [ "$status" -gt 125 ]; then
    echo "FAIL: exit status $status"
    exit 1
fi
if [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] || ! grep -qi "needs a display" <<<"$output"; then
    echo "FAIL: expected one line about the display, got:"
    printf '%s\n' "$output"
    exit 1
fi
echo "tool_no_display: passed ($output)"
