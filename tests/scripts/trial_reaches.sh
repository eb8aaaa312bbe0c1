#!/usr/bin/env bash
# Plays the flat start of level 1 through the real input path and holds the dinosaur to its reaches.
set -euo pipefail
build=$1
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat > "$script" <<'SCRIPT'
# appear, then run right for half a second
wait 60
expect y < 2.0
key down d
wait 30
expect x > 9.5
# a jump from the flat ground rises about 3.7 units
key down space
wait 23
expect y > 5.3
key up space
key up d
wait 60
expect y < 2.0
SCRIPT
SDL_AUDIODRIVER=dummy "$build/fernfoot-tool" run "$script"
