#!/usr/bin/env bash
# The level map and the clip sheet come out as pictures of a sensible size with something drawn on them.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
tool=$build/fernfoot-tool

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

draw() { # what, arguments...
    local what=$1
    shift
    SDL_VIDEODRIVER=offscreen "$tool" "$@" > "$work/out" 2>&1 || { fail "$what: $(cat "$work/out")"; return 1; }
}

refuse() { # what, arguments...: the tool must fail cleanly and write nothing
    local what=$1 status=0
    shift
    SDL_VIDEODRIVER=offscreen "$tool" "$@" > "$work/out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    [ ! -e "$work/none.png" ] || fail "$what: a picture was written"
}

# The share of pixels unlike the one at the middle of the top edge (the sky, or the sheet's paper).
drawn_share() {
    local background
    background=$(convert "$1" -format '%[pixel:p{w/2,1}]' info:)
    convert "$1" -alpha off -fuzz 3% -fill black -opaque "$background" -fill white +opaque black \
        -colorspace gray -format '%[fx:mean]' info:
}

at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# Level 1 is about 120 units wide and 20 high, drawn at 32 pixels to the unit with whole units of margin.
if draw map map 1 "$work/map.png"; then
    read -r width height < <(identify -format '%w %h\n' "$work/map.png")
    [ $((width % 32)) -eq 0 ] && [ $((height % 32)) -eq 0 ] || fail "map is ${width}x${height}, not whole units"
    at_least "$width" $((120 * 32)) && at_least "$height" $((20 * 32)) || fail "map is only ${width}x${height}"
    at_least "$(drawn_share "$work/map.png")" 0.1 || fail "map is mostly empty"
fi
if draw "map with outlines" map 1 "$work/outlines.png" --outlines; then
    difference=$(compare -metric AE "$work/map.png" "$work/outlines.png" null: 2>&1 || true)
    at_least "$difference" 1000 || fail "outlines change only $difference pixels of the map"
fi
refuse "missing level" map 999 "$work/none.png"
refuse "missing level" map 99 "$work/none.png"

# The dinosaur has eight clips, eight frames each.
if draw sheet sheet templates/player.yaml "$work/sheet.png"; then
    read -r width height < <(identify -format '%w %h\n' "$work/sheet.png")
    at_least "$width" $((8 * 64)) && at_least "$height" $((8 * 64)) || fail "sheet is only ${width}x${height}"
    at_least "$(drawn_share "$work/sheet.png")" 0.3 || fail "sheet is mostly empty"
fi
refuse "sheet of no template" sheet templates/nothing.yaml "$work/none.png"

[ "$failures" -eq 0 ] && echo "tool_pictures: all checks passed"
exit $((failures > 0))
