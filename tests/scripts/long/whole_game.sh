#!/usr/bin/env bash
# The whole game from empty records, by the menu and the level routes alone, on records kept from one start
# of the game to the next. Every level is played by its full route (stars, puzzle piece, goat) and then by its
# fast route (the three time stars), each play a start of its own: the difficulty chosen, the level's card
# tapped, its skin panel's play, the route, and back to the list by the results' button. After the last play of
# a level the next one is bought on its card with the fruit earned so far. The scripts are made here from
# tests/routes, so a remade route needs no second edit. At the end the records hold thirty
# puzzle pieces, seven goats, ninety time stars and every achievement; the goals board shows 100% and the
# thank-you note opens.
#
# A level with no full route yet is played by its fast route alone; then what only a full route earns (its
# piece, its hidden stars, its goat) is missing, and the checks that need every full route are left out and
# named. A goat the last level's wall needs is then stored, so that the rest of the game can still be played.
# Set SHOTS=DIR to keep a picture of each theme's list, the goals board and the note.
set -uo pipefail
build=$1
source "$(dirname "$0")/../lib/checks.sh"
routes=$(cd "$(dirname "$0")/../../routes" && pwd)
shots=${SHOTS:-$work}
mkdir -p "$shots"

list=Canvas/Menu/LevelList/Content/LevelList/Scroll/Content
panel=Canvas/Menu/Skins/Content/SkinPanel
first_levels=(1 7 13 19 25) # each theme's first level: what was earned is told and checked as each ends
last_level=30
goat_levels=(3 7 11 15 19 23 27) # goat i is freed in level goat_levels[i]
missing=()                       # levels that have no full route yet

route_file() { printf '%s/level-%02d-%s.txt' "$routes" "$1" "$2"; }

# LEVEL: the list dragged to its top, then up by the rows above the level's card, which brings the card's row
# to the top of the list's window wherever the list was scrolled before. On the 1280x720 screen of the tool a
# row of cards (356 layout units) is 237.33 pixels, and a drag from 300 down to 719 scrolls back past five rows.
to_card() {
    local i
    for i in 1 2 3 4 5 6; do
        printf 'touch down 0 640 300\nwait 1\ntouch move 0 640 719\nwait 1\ntouch up 0\nwait 1\n'
    done
    awk -v rows=$((($1 - 1) / 3)) 'BEGIN {
        for (left = rows * 237.333; left > 0; left -= step) {
            step = left < 500 ? left : 500
            printf "touch down 0 640 560\nwait 1\ntouch move 0 640 %.2f\nwait 1\ntouch up 0\nwait 1\n", 560 - step
        }
    }'
    printf 'wait 10\n'
}

# LEVEL: bought on its card, which a tap on a locked card does when the bank holds its price.
buy() {
    to_card "$1"
    printf 'click %s/Level%d\nwait 120\nexpect saved Level%dUnlocked = 1\n' "$list" "$1" "$1"
}

# LEVEL KIND [NEXT]: one start of the game: from the menu to the list, one play of a route from the level's
# card to the results and back to the list by their button, then NEXT bought, and out. The game is started
# afresh for every play because a level's random events (thrown fruit, a snort's turns) draw on one source
# that runs on through a session: a route plays as it was found only as the first level of a start. The
# level starts on the frame that opening it outright would, so the route's body plays as it is.
play_script() {
    # the difficulty the route was found on; one that opens its level outright plays on the first
    local difficulty
    difficulty=$(sed -n 's#^click Canvas/Menu/Main/Difficulty/\(.*\)$#\1#p' "$(route_file "$1" "$2")" | head -1)
    printf 'open MainMenu\nwait 120\nclick Canvas/Menu/Main/Difficulty/%s\nwait 10\n' "${difficulty:-Easy}"
    printf 'click Canvas/Menu/Main/Start/Play\nwait 150\n'
    to_card "$1"
    printf 'click %s/Level%d\nwait 150\nclick %s/Play\nexpect scene Level %d\n' "$list" "$1" "$panel" "$1"
    sed "1,/^open Level $1\$/d" "$(route_file "$1" "$2")"
    # routes end anywhere from the goal to the banked fruit: the results bank within twelve seconds
    printf 'wait 720\nclick Canvas/EndLevel/Panel/Buttons/Levels\nwait 150\nexpect scene MainMenu\n'
    [ -n "${3:-}" ] && buy "$3"
    printf 'click Canvas/Menu/LevelList/Back\nwait 180\nclick Canvas/Menu/Main/Corners/Quit\nwait 10\n'
}

count_saved() { # PREFIX FROM TO: how many of the flags PREFIX FROM..TO are saved as 1
    local n=0 i
    for ((i = $2; i <= $3; ++i)); do [ "$(saved "$1$i")" = 1 ] && n=$((n + 1)); done
    echo "$n"
}

time_stars() { # TO: the best time stars of levels 1..TO
    local n=0 i
    for ((i = 1; i <= $1; ++i)); do n=$((n + $(saved "Level${i}BestStars" || true) + 0)); done
    echo "$n"
}

for ((level = 1; level <= last_level; ++level)); do
    [ -f "$(route_file "$level" full)" ] || missing+=("$level")
done
[ ${#missing[@]} -eq 0 ] || echo "no full route yet for level(s) ${missing[*]}: their piece, stars and goat are not earned"

for ((level = 1; level <= last_level; ++level)); do
    next=$((level < last_level ? level + 1 : 0))
    kinds=(fast)
    [ -f "$(route_file "$level" full)" ] && kinds=(full fast)
    for kind in "${kinds[@]}"; do
        {
            # A goat that only a missing full route frees is stored for the last level: its wall wants all seven.
            if [ "$level" = "$last_level" ]; then
                for ((g = 0; g < ${#goat_levels[@]}; ++g)); do
                    [ -f "$(route_file "${goat_levels[g]}" full)" ] || printf 'store Goat%d 1\n' "$g"
                done
            fi
            # the next level is bought after the last play of this one
            if [ "$kind" = fast ] && [ "$next" != 0 ]; then
                play_script "$level" "$kind" "$next"
            else
                play_script "$level" "$kind"
            fi
        } > "$work/play.txt"
        play_kept "$work/play.txt" || { fail "level $level, $kind route: $(said | tail -20)"; break 2; }
    done
    # At the end of each theme, what it has earned.
    [[ " ${first_levels[*]} $((last_level + 1)) " == *" $((level + 1)) "* ]] || continue
    stars=$(time_stars "$level")
    [ "$stars" = $((3 * level)) ] || fail "after level $level the records hold $stars time stars, not $((3 * level))"
    echo "up to level $level: bank $(saved TotalFruitsCollected), $stars time stars," \
        "$(count_saved PuzzlePiece 0 29) pieces, $(count_saved Goat 0 6) goats"
done

# The finished game, looked at on a last start: the goals board, and the note that every piece opens.
complete=$([ ${#missing[@]} -eq 0 ] && echo yes)
{
    printf 'open MainMenu\nwait 120\nclick Canvas/Menu/Main/Boards/GoalsButton\nwait 150\nshot %s/goals.png\n' "$shots"
    if [ -n "$complete" ]; then
        printf 'expect text Canvas/Menu/Goals/Content/Achievements/Bar/Percent = 100%%\n'
        printf 'expect saved Achievement_AllAchievementsComplete = 1\n'
    fi
    printf 'click Canvas/Menu/Goals/Back\nwait 180\n'
    if [ -n "$complete" ]; then
        printf 'click Canvas/Menu/Main/Corners/Thanks\nwait 10\nshot %s/thanks.png\n' "$shots"
        printf 'click Canvas/Note/Board/Close\nwait 10\n'
    fi
} > "$work/end.txt"
[ "$failures" -eq 0 ] && { play_kept "$work/end.txt" || fail "the finished game: $(said | tail -20)"; }

[ "$(time_stars $last_level)" = 90 ] || fail "the records hold $(time_stars $last_level) time stars, not 90"
[ "$(saved Level30BestTime | cut -d. -f1)" != "" ] || fail "the last level was never finished"
if [ -n "$complete" ]; then
    [ "$(count_saved PuzzlePiece 0 29)" = 30 ] || fail "$(count_saved PuzzlePiece 0 29) puzzle pieces, not 30"
    [ "$(count_saved Goat 0 6)" = 7 ] || fail "$(count_saved Goat 0 6) goats, not 7"
else
    echo "left out until levels ${missing[*]} have full routes: 30 pieces, 7 goats, 100% and the note"
fi
finish whole_game
