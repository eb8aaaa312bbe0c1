#!/usr/bin/env bash
# No level after the first is finished by holding right, on the three-health difficulty: neither by running
# alone nor by jumping at a steady beat (a short hop, or a long jump that glides). Each level is played for a
# minute of game time, longer than any of its fast routes, on records of its own; a finished run would have
# kept its best time.
set -uo pipefail
build=$1
source "$(dirname "$0")/lib/checks.sh"
campaign=$(dirname "$0")/../../assets/campaign.yaml
levels=$(grep -c "name: Level " "$campaign")

# play LEVEL STYLE: the level held right in one style, on fresh records in $work/LEVEL-STYLE.
play() {
    local level=$1 style=$2 dir="$work/$1-$2" beat
    mkdir -p "$dir/home"
    case $style in
        run) beat="wait 60" ;;
        hop) beat=$'key down space\nwait 6\nkey up space\nwait 30' ;;
        glide) beat=$'key down space\nwait 40\nkey up space\nwait 20' ;;
    esac
    {
        printf 'open MainMenu\nwait 120\nclick Canvas/Menu/Main/Difficulty/Hard\nwait 10\nopen Level %s\nwait 60\nkey down d\n' "$level"
        for _ in $(seq 60); do printf '%s\n' "$beat"; done
    } > "$dir/held.txt"
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$dir/home" XDG_DATA_HOME="$dir/home" \
        "$build/fernfoot-tool" run "$dir/held.txt" --save "$dir/records" > "$dir/out" 2>&1
    if awk -v key="Level${level}BestTime" '$2 == key { found = 1 } END { exit !found }' "$dir/records/records" 2>/dev/null; then
        echo "FAIL: level $level is finished by holding right ($style)"
    fi
}
export -f play
export build work

for level in $(seq 2 "$levels"); do
    for style in run hop glide; do echo "$level $style"; done
done | xargs -P 3 -n 2 bash -c 'play "$0" "$1"' > "$work/verdicts"

failures=$(grep -c FAIL "$work/verdicts")
cat "$work/verdicts"
finish "held right"
