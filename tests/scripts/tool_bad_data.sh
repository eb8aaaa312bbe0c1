#!/usr/bin/env bash
# Breaks the baked data one fault at a time and holds the tool's check, and once the game itself, to a clear
# `file:line: what` naming the right place, an exit status of 1 and no crash.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"

# The programs find their assets beside themselves, so a copy of both reads the copied data.
cp -r "$build/assets" "$work/pristine"
cp "$build/fernfoot-tool" "$build/fernfoot" "$work/"
restore() {
    rm -rf "$work/assets"
    cp -r "$work/pristine" "$work/assets"
}

# The number of the first line of FILE (under assets/) matching PATTERN.
line_of() { grep -n -m1 -- "$2" "$work/assets/$1" | cut -d: -f1; }

# Runs a program on the broken data and holds it to its answer: status 1, the place named, no crash.
expect_fault() { # what, expected "file:line", expected words of the message, command...
    local what=$1 place=$2 words=$3
    shift 3
    local status=0
    "$@" > "$work/out" 2>&1 || status=$?
    if [ "$status" -ne 1 ]; then
        fail "$what: exit status $status, not 1"
        sed 's/^/    /' "$work/out"
    elif grep -qE 'Sanitizer|runtime error:' "$work/out"; then
        fail "$what: the sanitizers spoke"
        sed 's/^/    /' "$work/out"
    elif ! grep -qF -- "$place: " "$work/out" || ! grep -F -- "$place: " "$work/out" | grep -qF -- "$words"; then
        fail "$what: expected '$place: ...$words...', got:"
        sed 's/^/    /' "$work/out"
    fi
}

check() { (cd "$work" && ./fernfoot-tool check); }

player=templates/player.yaml
level=levels/first-steps.yaml
start=templates/start-point.yaml
zone=templates/camera-zone.yaml
clips=animations/dinosaur.yaml
badge='  - name: Badge\n    components:\n      - type: Sprite\n        sprite: nowhere/badge'

# what | file | line to break (a grep pattern; "END" appends) | what it becomes | words of the message
while IFS='|' read -r what file pattern replacement words; do
    restore
    if [ "$pattern" = END ]; then
        printf '%b\n' "$replacement" >> "$work/assets/$file"
        line=$(wc -l < "$work/assets/$file")
    else
        line=$(line_of "$file" "$pattern")
        sed -i "${line}s|$pattern|$replacement|" "$work/assets/$file"
    fi
    expect_fault "$what" "$file:$line" "$words" check
done <<CASES
unknown component|$player|type: PlayerInputHandler|type: PlayerInputHandlr|unknown component 'PlayerInputHandlr'
unknown field|$player|^    moveSpeed: 9$|    moveSped: 9|no field 'moveSped'
wrong type|$player|gravityScale: 5|gravityScale: heavy|'heavy'
unknown sprite|$player|END|$badge|unknown sprite 'nowhere/badge'
reference to nothing|$start|respPoint: RespawnPoint|respPoint: /Nowhere|nothing at path '/Nowhere'
template that contains itself|$player|END|  - template: $player|contains itself
unknown clip|$clips|^  run: run$|  run: sprint|unknown clip 'sprint'
wrong type in a clip|$clips|near-leg: { rotation: \[\[0,|near-leg: { rotation: [[zero,|bad conversion
broken YAML line|$zone|lookAhead: 2.5|lookAhead: 2.5: 12|illegal map value
sound with no clip|templates/props/crate.yaml|sfxToPlay: 37|sfxToPlay: 96|plays effect 96, which has no clip
sound past the table|templates/props/crate.yaml|sfxToPlay: 37|sfxToPlay: 4000|plays effect 4000, which has no clip
clip event with no sound|animations/traps/spike-door.yaml|\[\[0, PlaySFX, 46\]\]|[[0, PlaySFX, 97]]|plays effect 97, which has no clip
CASES

# A required reference left out is named at the component that lacks it.
restore
sed -i '/respPoint: RespawnPoint/d' "$work/assets/$start"
expect_fault "missing required reference" "$start:$(line_of "$start" "type: StartPoint")" "needs 'respPoint'" check

# So is a hazard's: the traps whose clips need a part of their own (the hammer's dust, the axe's check
# centre), the fire vent without its blast or a point, the fin creature without its points.
while IFS='|' read -r file type field; do
    restore
    sed -i "/^ *$field:/d" "$work/assets/$file"
    expect_fault "$type without $field" "$file:$(line_of "$file" "type: $type")" "needs '$field'" check
done <<CASES
templates/traps/spike-hammer.yaml|Trap_SpikeHammer|HammerDustFX
templates/traps/swinging-axe.yaml|Trap_Axe|playerCheck
templates/traps/fire-blast-spawner.yaml|FireBlastSpawner|fireBlastPrefab
templates/traps/fire-blast-spawner.yaml|FireBlastSpawner|endPoint
templates/traps/fin.yaml|Enemy_Fin|movePoints
CASES
# So is a hazard's: the spiked ball without the body it swings, the lava lamp without an end point.
for hazard in "templates/traps/spiked-ball.yaml|rb: Ball|Trap_Spiked_Ball|Trap_Spiked_Ball needs 'rb'" \
    "templates/traps/lava-lamp.yaml|pointB: ../PointB|LavaLamp$|LavaLamp needs 'pointB'"; do
    IFS='|' read -r file field component words <<< "$hazard"
    sed -i "\|$field|d" "$work/assets/$file"
    expect_fault "missing $words" "$file:$(line_of "$file" "type: $component")" "$words" check
done

# The hazards that travel their points: a route left empty is named where it is written, and the spinner's
# blast, a blast's spray point and the spinner's fire points are required.
saw=templates/traps/saw.yaml
spinner=templates/traps/water-spinner.yaml
restore
sed -i 's|movePoint: \[../Point0, ../Point1\]|movePoint: []|' "$work/assets/$saw"
expect_fault "saw with an empty route" "$saw:$(line_of "$saw" "movePoint: \[\]")" "'movePoint' needs at least one entry" check
restore
sed -i 's|firePoints: \[.*\]|firePoints: []|' "$work/assets/$spinner"
expect_fault "spinner without fire points" "$spinner:$(line_of "$spinner" "firePoints: \[\]")" "'firePoints' needs at least one entry" check
for broken in "$spinner|Trap_WaterSpinner|waterBlastPrefab" "templates/traps/water-blast.yaml|Trap_WaterBlastBullet|splashFXSpawnPoint"; do
    IFS='|' read -r file type field <<<"$broken"
    restore
    sed -i "/^ *$field: /d" "$work/assets/$file"
    expect_fault "hazard without $field" "$file:$(line_of "$file" "type: $type")" "needs '$field'" check
done

# The game says so too, exits with a failure and leaves the records alone.
restore
sed -i 's/type: PlayerInputHandler/type: PlayerInputHandlr/' "$work/assets/$player"
mkdir "$work/home"
expect_fault "the game" "$player:$(line_of "$player" PlayerInputHandlr)" "unknown component" \
    env SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$work/home" HOME="$work/home" "$work/fernfoot" "Level 1"
grep -q "data has faults" "$work/out" || fail "the game did not say that its data has faults"
[ -z "$(find "$work/home" -type f)" ] || fail "the game wrote records: $(find "$work/home" -type f)"

# Unbroken data passes.
restore
check > "$work/out" 2>&1 || fail "the check fails on good data: $(cat "$work/out")"

finish tool_bad_data
