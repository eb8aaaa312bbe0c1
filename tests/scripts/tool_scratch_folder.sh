#!/usr/bin/env bash
# A level and a template made in a folder of their own, outside the game's assets, as a new contributor
# tries them: the tool checks, draws and sheets them from there with --assets, and a fault in them is
# reported by its file and line.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"

scratch=$work/scratch
mkdir -p "$scratch/levels" "$scratch/templates" "$scratch/animations" "$work/home"
cat > "$scratch/campaign.yaml" << 'YAML'
start: MainMenu
scenes:
  - { name: MainMenu, file: levels/main-menu.yaml }
  - { name: Level 1, file: levels/tiny.yaml, starTimes: [10, 15, 20] }
YAML
cat > "$scratch/levels/tiny.yaml" << 'YAML'
include: [levels/common.yaml, levels/themes/fern-valley.yaml]
objects:
  - template: templates/camera-zone.yaml
    position: [10, 3]
    components: [{ type: BoxCollider, size: [40, 24] }]
    children:
      - name: Camera
        components: [{ type: VirtualCamera, boundsMin: [-10, -7], boundsMax: [30, 14] }]
level:
  legend:
    '1': { template: templates/lantern-fern.yaml }
  sections:
    - at: [-10, -7]
      map: |
        %%%.........................%%%
        %%%.........o.o.o...........%%%
        %%%.....S..f.w..1....###..E.%%%
        ###############################
YAML
cat > "$scratch/templates/lantern-fern.yaml" << 'YAML'
name: LanternFern
components:
  - { type: Sprite, sprite: fern-valley/decor/fern, sortingLayer: 5 }
  - { type: Sway, angle: 5, period: 2.8 }
  - { type: Animator, controller: animations/bud-breathe.yaml }
children:
  - name: Glow
    position: [0, 1.2]
    components: [{ type: Sprite, sprite: level-props/fire-glow, sortingLayer: 4 }]
YAML
cat > "$scratch/animations/bud-breathe.yaml" << 'YAML'
parameters: { isOpen: bool }
entry: breathe
states: { breathe: breathe, open: open }
transitions:
  - { from: breathe, to: open, when: [isOpen] }
clips:
  breathe:
    length: 2
    tracks: { Glow: { scale: [[0, [0.6, 0.6]], [1, [1, 1]], [2, [0.6, 0.6]]] } }
  open:
    length: 1
    tracks: { Glow: { scale: [[0, [1, 1]], [1, [1.4, 1.4]]] } }
YAML

tool() { env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" "$build/fernfoot-tool" "$@"; }

tool check --assets "$scratch" > "$work/check.out" 2>&1 || fail "check: $(grep -v '^info' "$work/check.out" | tail -n 5)"
grep -q "no faults" "$work/check.out" || fail "check: $(tail -n 1 "$work/check.out")"
tool map 1 "$work/map.png" --assets "$scratch" > "$work/map.out" 2>&1 || fail "map: $(tail -n 3 "$work/map.out")"
grep -q "^map: Level 1, 37 x" "$work/map.out" || fail "map drew something else: $(grep '^map' "$work/map.out")"
tool sheet templates/lantern-fern.yaml "$work/sheet.png" --assets "$scratch" > "$work/sheet.out" 2>&1 ||
    fail "sheet: $(tail -n 3 "$work/sheet.out")"
grep -q "^sheet: 2 clips of templates/lantern-fern.yaml" "$work/sheet.out" || fail "sheet: $(tail -n 1 "$work/sheet.out")"

sed -i 's/angle: 5/angel: 5/' "$scratch/templates/lantern-fern.yaml"
tool check --assets "$scratch" > "$work/bad.out" 2>&1 && fail "a misspelt field passed the check"
grep -qF "templates/lantern-fern.yaml:4: Sway has no field 'angel'" "$work/bad.out" ||
    fail "the misspelt field: $(grep -v '^info' "$work/bad.out" | head -n 3)"

finish tool_scratch_folder
