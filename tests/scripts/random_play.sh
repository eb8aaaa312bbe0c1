#!/usr/bin/env bash
# A short stretch of seeded random play from the menu, with the records kept on disk: keys, fingers and
# pads at random, windows resized and sent to the background, scenes changed. The tool fails on any logged
# error, a negative fruit bank or a saved record going back; the sanitized build also catches memory faults.
# Two seeds, so a second game starts from the records the first one left; the sanitized build, some ten
# times slower, plays a shorter stretch of one.
set -uo pipefail
build=$1
source "$(dirname "$0")/lib/checks.sh"
seeds="11 12" frames=6000
case $(basename "$build") in sanitize*) seeds=11 frames=2400 ;; esac
frames=${RANDOM_FRAMES:-$frames}

for seed in $seeds; do
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home" \
        "$build/fernfoot-tool" random "$seed" "$frames" --save "$work/records" > "$work/out" 2>&1 ||
        fail "random play with seed $seed: $(grep -v '^info' "$work/out" | tail -n 15)"
    grep '^random' "$work/out" | tail -n 1
done
[ -s "$work/records/records" ] || fail "random play kept no records"
finish "random play"
