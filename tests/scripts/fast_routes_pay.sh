#!/usr/bin/env bash
# The fruit that the fast routes alone bank pays for every level in order: each level's fast route is played
# on records of its own, and the fruit banked by the routes before each level covers the prices of every
# level up to it (the level list's requiredFruits).
set -uo pipefail
build=$1
source "$(dirname "$0")/lib/checks.sh"
here=$(cd "$(dirname "$0")" && pwd)
routes=$here/../routes
prices=$(sed -nE 's/.*requiredFruits: \[([^]]*)\].*/\1/p' "$here/../../assets/templates/menu/level-list.yaml" | tr -d ' ')
IFS=, read -r -a price <<< "$prices"

# Each fast route on fresh records of its own, four at once: what it banks is read from them below.
play() {
    local dir="$work/$1"
    mkdir -p "$dir/home"
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$dir/home" XDG_DATA_HOME="$dir/home" \
        "$build/fernfoot-tool" run "$routes/level-$(printf %02d "$1")-fast.txt" --save "$dir/records" > "$dir/out" 2>&1
}
export -f play
export build work routes
for ((level = 1; level <= ${#price[@]}; ++level)); do
    [ -f "$routes/level-$(printf %02d $level)-fast.txt" ] && echo "$level"
done | xargs -P 4 -I{} bash -c 'play "$1"' _ {}

banked() { # LEVEL: the fruit its fast route banked
    awk '$2 == "TotalFruitsCollected" { print $3; found = 1 } END { if (!found) print 0 }' "$work/$1/records/records" 2>/dev/null || echo 0
}

bank=0 paid=0
for ((level = 1; level <= ${#price[@]}; ++level)); do
    [ -f "$routes/level-$(printf %02d $level)-fast.txt" ] || { fail "level $level has no fast route"; break; }
    paid=$((paid + price[level - 1]))
    if [ "$bank" -lt "$paid" ]; then
        fail "level $level costs ${price[level - 1]}: the fast routes before it banked $bank, and the levels up to it cost $paid"
    fi
    earned=$(banked "$level")
    bank=$((bank + earned))
    echo "level $level: price ${price[level - 1]}, its fast route banks $earned, $bank in all"
done
finish "fast routes pay"
