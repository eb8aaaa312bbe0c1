#!/usr/bin/env bash
# Installs the game into a scratch prefix, moves the folder elsewhere and starts it from a third place: it finds
# its assets from its own location, opens the menu and keeps its records in the preference folder; the icon
# and the desktop entry are where a desktop looks for them.
set -euo pipefail
build=$(cd "$1" && pwd)
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"

readonly ICON_SIDE=256      # pixels of the baked icon
readonly GIVE_UP_AFTER=30   # seconds for the game to open its menu and store its first record
readonly render_key=RenderScale # the record the menu stores on its first run

cmake --install "$build" --prefix "$work/first" > "$work/install.log" 2>&1 ||
    { fail "the install failed: $(tail -n 5 "$work/install.log")"; finish install_moves; }
mv "$work/first" "$work/moved"
root=$work/moved
mkdir "$work/elsewhere" "$work/home"

for file in bin/fernfoot share/fernfoot/assets/campaign.yaml share/fernfoot/assets/audio/effects.yaml \
    share/applications/fernfoot.desktop share/icons/hicolor/256x256/apps/fernfoot.png; do
    [ -e "$root/$file" ] || fail "$file was not installed"
done
[ -z "$(find "$root" -name '*.part')" ] || fail "half-written files were installed: $(find "$root" -name '*.part')"
entry=$root/share/applications/fernfoot.desktop
for line in '[Desktop Entry]' 'Type=Application' 'Name=Fernfoot' 'Exec=fernfoot' 'Icon=fernfoot'; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
icon=$root/share/icons/hicolor/256x256/apps/fernfoot.png
[ "$(identify -format '%w %h' "$icon" 2> /dev/null)" = "$ICON_SIDE $ICON_SIDE" ] ||
    fail "the icon is not a ${ICON_SIDE}px square PNG"
# A drawn icon has many colours; an empty or flat one has one or two.
colours=$(identify -format '%k' "$icon" 2> /dev/null || echo 0)
[ "$colours" -gt 50 ] || fail "the icon shows only $colours colours"

# The game itself, started from elsewhere: once its menu is up it stores its first record (the render scale
# chosen for this device) in the preference folder, and a termination ends it cleanly.
records=$work/home/Fernfoot/Fernfoot/records
(cd "$work/elsewhere" && exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" \
    XDG_DATA_HOME="$work/home" "$root/bin/fernfoot") > "$work/game.log" 2>&1 &
game=$!
for _ in $(seq $((GIVE_UP_AFTER * 10))); do
    [ -s "$records" ] && break
    kill -0 "$game" 2> /dev/null || break
    sleep 0.1
done
if kill -0 "$game" 2> /dev/null; then
    kill -TERM "$game"
    status=0
    wait "$game" || status=$?
    [ "$status" = 0 ] || fail "the game ended with status $status on a termination: $(tail -n 5 "$work/game.log")"
else
    wait "$game" || true
    fail "the moved game stopped by itself: $(tail -n 5 "$work/game.log")"
fi
[ -s "$records" ] || fail "no records in the preference folder; home holds: $(find "$work/home" -type f)"
grep -q "$render_key" "$records" 2> /dev/null || fail "the records lack the render scale the menu stores"
! grep -qiE '^(error|warning)' "$work/game.log" || fail "the game logged: $(grep -iE '^(error|warning)' "$work/game.log")"

# The tool, put beside the moved game, sees the installed assets and shows the menu from them.
cp "$build/fernfoot-tool" "$root/bin/"
cat > "$work/menu.txt" << SCRIPT
open MainMenu
wait 120
expect scene MainMenu
click Canvas/Menu/Main/Start/Play
wait 90
shot $work/menu.png
SCRIPT
(cd "$work/elsewhere" && env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" \
    XDG_DATA_HOME="$work/home" "$root/bin/fernfoot-tool" run "$work/menu.txt" --size 640x360) \
    > "$work/tool.log" 2>&1 || fail "the menu from the installed assets: $(grep -v '^info' "$work/tool.log" | tail -n 5)"
[ "$(identify -format '%w %h' "$work/menu.png" 2> /dev/null)" = "640 360" ] || fail "no shot of the menu"

finish install_moves
