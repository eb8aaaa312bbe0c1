#!/usr/bin/env bash
# Plays the game in a real window on a virtual X screen. Real key presses make the dinosaur walk both ways,
# jump, glide and jump off a wall, and the window takes new sizes; all of it is judged from grabs of the
# window's picture alone. Lengths are in world units, from the window's height and the camera's lens size:
# heights from the grass under the dinosaur, distances from the face of the wall that closes the level on
# the left (at the start the camera rests against the level's left bound, so that wall stays in sight).
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
game=$build/fernfoot
probe=$build/tests/fernfoot-shot-probe
level=$source_dir/assets/levels/first-steps.yaml
give_up_after=90 # seconds for the whole run

for tool in Xvfb xdotool xwd; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed (see packages.txt)"; exit 1; }
done
[ -x "$game" ] && [ -x "$probe" ] || { echo "FAIL: build $game and $probe first"; exit 1; }

work=$(mktemp -d)
xvfb_pid='' game_pid=''
# Still running: there, and not just an exit status waiting to be collected.
running() {
    local state
    state=$(ps -o stat= -p "$1" 2> /dev/null) && [ "${state:0:1}" != Z ]
}
finish() {
    local status=$?
    set +e
    [ -s "$work/watchdog" ] && kill "$(cat "$work/watchdog")" 2> /dev/null
    for pid in $game_pid $xvfb_pid; do
        kill "$pid" 2> /dev/null || continue
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
        kill -KILL "$pid" 2> /dev/null
        wait "$pid" 2> /dev/null
    done
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
# A run stuck anywhere still ends, and cleans up on the way out.
trap 'echo "FAIL: gave up after $give_up_after s"; exit 1' TERM
watchdog() {
    sleep "$give_up_after" &
    echo $! > "$work/watchdog"
    wait $! && kill -TERM $$
}
watchdog > /dev/null 2>&1 &

fail() {
    echo "FAIL: $*"
    if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2> /dev/null; then echo "(the game is no longer running)"; fi
    if [ -s "$work/game.log" ]; then
        echo "--- the game's output:"
        tail -n 20 "$work/game.log"
    fi
    exit 1
}

# --- A screen of our own, and the game on it

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2> /dev/null || fail "Xvfb stopped: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb named no display within 10 s"
export DISPLAY=":$(head -n 1 "$work/display")"

# Records go to the scratch folder, not among the player's own.
(cd "$work" && XDG_DATA_HOME="$work" SDL_AUDIODRIVER=dummy exec "$game" "Level 1") > "$work/game.log" 2>&1 &
game_pid=$!

window=''
for _ in 1 2 3; do
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Fernfoot$' 2> /dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2> /dev/null || fail "the game stopped before its window opened"
done
[ -n "$window" ] || fail "no window named Fernfoot appeared within 30 s"

# Key presses go to the window with the keyboard focus, and without a window manager nobody hands it over.
timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null || true
[ "$(xdotool getwindowfocus 2> /dev/null)" = "$window" ] || fail "the game's window did not take the keyboard focus"
press() { xdotool keydown "$@"; }
release() { xdotool keyup "$@"; }

# --- Looking at the window

# With nothing stored, the camera zone shows its default zoom: the level's own, or its template's.
zone=$source_dir/assets/templates/camera-zone.yaml
lens=$(sed -n 's/^ *defaultOrthoSize: *\([0-9.]*\).*/\1/p' "$level" "$zone" | head -n 1)
[ -n "$lens" ] || fail "no defaultOrthoSize in $level or $zone"

# Adds to each of the probe's lines: unit (pixels a unit; the camera shows 2 x lensSize units from top to
# bottom), h (the feet over the grass), x (the middle of the drawing from the wall's face), size (height).
derive='{
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    unit = v["height"] / (2 * lens)
    printf "%s unit=%.2f", $0, unit
    if (v["dino"] == 1)
        printf " h=%.2f x=%.2f size=%.2f", (v["ground"] - v["bottom"]) / unit,
            ((v["left"] + v["right"]) / 2 - v["wall"]) / unit, (v["bottom"] - v["top"] + 1) / unit
    printf "\n"
}'

declare -A m
# look NAME: grabs the window and reads what it shows into m[...].
look() {
    local line
    timeout 5 xwd -id "$window" -silent > "$work/$1.xwd" 2> /dev/null || fail "could not grab the window"
    line=$("$probe" "$work/$1.xwd" | awk -v lens="$lens" "$derive") || fail "could not read the grab $1"
    m=()
    for pair in ${line#* }; do m[${pair%%=*}]=${pair#*=}; done
}
# true when an awk condition over numbers holds: `holds "$a > $b + 1"`
holds() { awk "BEGIN { exit !($1) }"; }
report() { echo "ok: $*"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# film NAME SECONDS: grabs the window as often as it can until SECONDS after $t0, then prints the grabs
# that show the dinosaur, one a line: "ms-since-t0 h leaf x facing".
film() {
    local name=$1 until n=0 t
    until=$((t0 + $(awk -v s="$2" 'BEGIN { printf "%d", s * 1000 }')))
    : > "$work/$name.times"
    while t=$(now_ms) && [ "$t" -lt "$until" ]; do
        n=$((n + 1))
        timeout 5 xwd -id "$window" -silent > "$work/$name-$n.xwd" 2> /dev/null || fail "could not grab the window"
        echo "$work/$name-$n.xwd $((t - t0))" >> "$work/$name.times"
    done
    # shellcheck disable=SC2046 # one argument a grab
    "$probe" $(cut -d ' ' -f 1 "$work/$name.times") | awk -v lens="$lens" "$derive" |
        awk 'NR == FNR { at[$1] = $2; next }
            { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] } }
            v["dino"] == 1 { print at[$1], v["h"], v["leaf"], v["x"], v["facing"] }' "$work/$name.times" - ||
        fail "could not read the grabs of $name"
}

# --- The level is in once the dinosaur stands on the grass and the picture has come to rest.

still() { echo "${m[dino]} ${m[bottom]} ${m[ground]} ${m[wall]}"; } # the feet and the camera
settled=''
for _ in $(seq 50); do
    look start
    if [ "${m[dino]}" = 1 ] && [ "${m[ground]}" -ge 0 ] && holds "${m[h]} < 0.3 && ${m[h]} > -0.3"; then
        before=$(still)
        sleep 0.2
        look start
        [ "$(still)" = "$before" ] && settled=1 && break
    fi
    sleep 0.2
done
[ -n "$settled" ] || fail "the dinosaur never came to rest on the grass (last grab: ${m[*]})"
[ "${m[wall]}" -gt 0 ] || fail "the level's left wall is not in sight at the start"
[ "${m[facing]}" = right ] || fail "the dinosaur starts facing ${m[facing]}, not right"
unit=${m[unit]} start_x=${m[x]} start_size=${m[size]}
# The camera rests on the level's lower bound while the dinosaur stands, so the grass lies at a fixed part
# of the window's height whatever its size.
start_ground=$(awk -v g="${m[ground]}" -v h="${m[height]}" 'BEGIN { printf "%.3f", g / h }')
report "the dinosaur stands on the grass $start_x units from the left wall, $start_size units tall, facing right"

# --- Jumps: a tap rises and falls back; space held through the top opens the leaf and sinks slowly.

# jump NAME HOLD FILM: presses space for HOLD seconds and films FILM seconds from the press.
jump() {
    t0=$(now_ms)
    press space
    (sleep "$2" && release space) &
    local releaser=$!
    film "$1" "$3" > "$work/$1.txt"
    wait "$releaser"
    [ -s "$work/$1.txt" ] || fail "no grab of the $1 jump showed the dinosaur"
}
# flight FILE: "peak peak-ms landed-ms falling-grabs leaf-grabs fall-rate" from a film; landed-ms is -1
# when the dinosaur was still in the air at the end. Leaf over a quarter of a square unit counts.
flight() {
    awk -v unit="$unit" '
        { t[NR] = $1; h[NR] = $2; leaf[NR] = $3 }
        END {
            top = 1
            for (i = 1; i <= NR; ++i) if (h[i] > h[top]) top = i
            land = 0
            for (i = top; i <= NR && !land; ++i) if (h[i] < 0.25) land = i
            last = land ? land - 1 : NR
            falling = 0; leafy = 0
            for (i = top + 1; i <= last; ++i) { ++falling; if (leaf[i] > 0.25 * unit * unit) ++leafy }
            rate = last > top ? (h[top] - h[last]) / ((t[last] - t[top]) / 1000) : 0
            printf "%.2f %d %d %d %d %.1f\n", h[top], t[top], land ? t[land] : -1, falling, leafy, rate
        }' "$1"
}

# The films run well past a landing, so that a machine too busy to keep up with real time still shows it.
jump tap 0.1 2.5
read -r tap_peak tap_top tap_land _ tap_leafy tap_rate < <(flight "$work/tap.txt") || fail "could not read the tap film"
holds "$tap_peak > 2.5" || fail "space made the dinosaur rise only $tap_peak units"
[ "$tap_land" -ge 0 ] || fail "a tapped jump was still in the air after 2.5 s"
[ "$tap_leafy" = 0 ] || fail "the leaf showed in $tap_leafy grabs of a tapped jump"
report "space tapped: rose $tap_peak units in $tap_top ms, fell at $tap_rate units/s," \
    "back on the grass after $tap_land ms, no leaf"

sleep 0.3
jump glide 1.9 3.5
read -r glide_peak _ glide_land glide_falling glide_leafy glide_rate < <(flight "$work/glide.txt") ||
    fail "could not read the glide film"
[ "$glide_land" -ge 0 ] || fail "a jump with space held was still in the air after 3.5 s"
holds "$glide_falling > 2 && $glide_leafy >= 0.8 * $glide_falling" ||
    fail "with space held the leaf showed in only $glide_leafy of $glide_falling grabs on the way down"
holds "$glide_rate < 0.5 * $tap_rate" ||
    fail "with space held the dinosaur sank at $glide_rate units/s; tapped it fell at $tap_rate"
holds "$glide_land > 1.5 * $tap_land" ||
    fail "with space held the dinosaur was down after $glide_land ms, tapped after $tap_land ms"
report "space held: rose $glide_peak units, the leaf showed in $glide_leafy of $glide_falling grabs on the way" \
    "down, sank at $glide_rate units/s, back on the grass after $glide_land ms"

# --- a walks to the wall and turns the dinosaur round.

press a
sleep 1.5 # most of the way, at the walking speed
for _ in $(seq 20); do
    look wall-reached
    [ "${m[dino]}" = 1 ] && [ "${m[wall]}" -gt 0 ] || fail "while holding a the dinosaur or the wall went out of sight"
    holds "${m[x]} < 1.5" && break
    sleep 0.1
done
release a
holds "${m[x]} < 1.5" || fail "after holding a for 3 s the dinosaur was still ${m[x]} units from the left wall"
[ "${m[facing]}" = left ] || fail "holding a left the dinosaur facing ${m[facing]}"
report "a held: walked from $start_x to ${m[x]} units from the left wall, the drawing turned to face left"

# --- Off the wall: space with a held, a slide down the wall, then space with d.

press a
t0=$(now_ms)
press space
(
    sleep 0.15 && release space && sleep 0.6
    now_ms > "$work/second-press"
    xdotool keyup a keydown d space && sleep 0.3 && release space && sleep 0.5 && release d
) &
releaser=$!
film wall 2.2 > "$work/wall.txt"
wait "$releaser"
second=$(($(cat "$work/second-press") - t0))
# "peak, then height and distance in the last grab before the second press, slide rate, highest point after
# it and the distance there"
read -r wall_peak slide_h slide_x slide_rate off_h off_x < <(awk -v second="$second" '
    $1 < second { if ($2 > peak) { peak = $2; peak_t = $1 } h = $2; x = $4; t = $1 }
    $1 > second + 30 && $2 > off_h { off_h = $2; off_x = $4 }
    END {
        rate = t > peak_t ? (peak - h) / ((t - peak_t) / 1000) : 0
        printf "%.2f %.2f %.2f %.1f %.2f %.2f\n", peak, h, x, rate, off_h, off_x
    }' "$work/wall.txt") || fail "could not read the wall film"
holds "$slide_h > 1 && $slide_x < 1.5" ||
    fail "at the second press the dinosaur was $slide_h units up and $slide_x from the wall, not on it"
holds "$slide_rate > 0.5 && $slide_rate < 0.5 * $tap_rate" ||
    fail "the dinosaur came down the wall at $slide_rate units/s; it falls at $tap_rate"
holds "$off_h > $slide_h + 1 && $off_x > $slide_x + 1" ||
    fail "the second press took the dinosaur from $slide_h to $off_h units up, from $slide_x to $off_x from the wall"
report "wall: jumped $wall_peak units up along it, slid down at $slide_rate units/s to $slide_h;" \
    "space again took it up to $off_h units and $off_x units away from the wall"

# --- d walks away from the wall, facing right.

sleep 0.5
look before-right
[ "${m[dino]}" = 1 ] && [ "${m[wall]}" -gt 0 ] || fail "after the wall jump the dinosaur or the wall was out of sight"
holds "${m[h]} < 0.3" || fail "the dinosaur had not come down from the wall jump (${m[h]} units up)"
from=${m[x]}
press d
sleep 0.5
release d
sleep 0.2
look after-right
[ "${m[dino]}" = 1 ] && [ "${m[wall]}" -gt 0 ] || fail "after holding d the dinosaur or the wall was out of sight"
holds "${m[x]} > $from + 3" || fail "holding d for 0.5 s took the dinosaur only from $from to ${m[x]} units"
[ "${m[facing]}" = right ] || fail "holding d left the dinosaur facing ${m[facing]}"
report "d held: walked from $from to ${m[x]} units from the left wall, facing right"

# --- New window sizes: the picture fills the window and scales with it.

for size in 1024x768 1600x900; do
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    for _ in $(seq 20); do
        look "size-$size"
        [ "${m[width]}x${m[height]}" = "$size" ] && break
        sleep 0.1
    done
    [ "${m[width]}x${m[height]}" = "$size" ] || fail "the window is ${m[width]}x${m[height]}, not $size"
    sleep 0.3 # a few frames drawn at the new size
    look "size-$size"
    [ "${m[black]}" = 0 ] || fail "at $size, ${m[black]} pixels of the window are unpainted black"
    [ "${m[dino]}" = 1 ] && [ "${m[ground]}" -ge 0 ] || fail "at $size the dinosaur or the grass under it is out of sight"
    ground=$(awk -v g="${m[ground]}" -v h="${m[height]}" 'BEGIN { printf "%.3f", g / h }')
    holds "$ground > $start_ground - 0.01 && $ground < $start_ground + 0.01" ||
        fail "at $size the grass lies at $ground of the window's height, at first $start_ground: the picture did not scale"
    holds "${m[size]} > 0.93 * $start_size && ${m[size]} < 1.07 * $start_size" ||
        fail "at $size the dinosaur is ${m[size]} units tall, at first $start_size: the picture did not scale"
    report "window at $size: no black pixels, the grass at $ground of the height (at first $start_ground)," \
        "the dinosaur ${m[size]} units tall (at first $start_size)"
done
