#!/usr/bin/env bash
# The fruit that the fast routes alone bank pays for every level in order: each level's fast route is played
# on records of its own, and the fruit banked by the routes before each level covers the prices of every
# level up to it (the level list's requiredFruits). No level costs more than 60% of the fruit on the fast route
# before it, so nobody must play a level twice to go on; and a player who banks only the fast routes' fruit and
# buys each skin as soon as the next level's price is left over gets one about every eight levels.
set -uo pipefail
build=$1
source "$(dirname "$0")/lib/checks.sh"
here=$(cd "$(dirname "$0")" && pwd)
routes=$here/../routes
prices=$(sed -nE 's/.*requiredFruits: \[([^]]*)\].*/\1/p' "$here/../../assets/templates/menu/level-list.yaml" | tr -d ' ')
IFS=, read -r -a price <<< "$prices"
skin_prices=$(sed -nE 's/.*priceForSkin: \[([^]]*)\].*/\1/p' "$here/../../assets/templates/menu/skin-panel.yaml" | tr -d ' ')
IFS=, read -r -a skin <<< "$skin_prices"
skins_every=10 # levels at most from one skin to the next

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

bank=0 paid=0 spare=0 owned=1 last_skin=0 earned_before=0
for ((level = 1; level <= ${#price[@]}; ++level)); do
    [ -f "$routes/level-$(printf %02d $level)-fast.txt" ] || { fail "level $level has no fast route"; break; }
    paid=$((paid + price[level - 1]))
    if [ "$bank" -lt "$paid" ]; then
        fail "level $level costs ${price[level - 1]}: the fast routes before it banked $bank, and the levels up to it cost $paid"
    fi
    if [ "$level" -gt 1 ] && [ $((10 * price[level - 1])) -gt $((6 * earned_before)) ]; then
        fail "level $level costs ${price[level - 1]}, more than 60% of the $earned_before fruit on the fast route before it"
    fi
    earned=$(banked "$level")
    bank=$((bank + earned))
    # the skins, bought from what is left once the next level is paid for
    spare=$((spare + earned - price[level - 1]))
    next=${price[level]:-0}
    if [ "$owned" -lt ${#skin[@]} ] && [ $((spare - next)) -ge "${skin[owned]}" ]; then
        spare=$((spare - skin[owned])) owned=$((owned + 1)) last_skin=$level
        echo "  skin $((owned - 1)) (${skin[owned - 1]}) is bought after level $level"
    elif [ "$owned" -lt ${#skin[@]} ] && [ $((level - last_skin)) -ge "$skins_every" ]; then
        fail "after level $level the spare fruit ($spare) has bought no skin for $skins_every levels"
        last_skin=$level
    fi
    earned_before=$earned
    echo "level $level: price ${price[level - 1]}, its fast route banks $earned, $bank in all"
done
finish "fast routes pay"
