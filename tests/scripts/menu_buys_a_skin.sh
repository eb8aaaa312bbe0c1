#!/usr/bin/env bash
# A new player saves up for a skin by pointer alone, on a 1280x720 screen and from empty records: First
# Steps played to its goal with fingers on three starts of the game, each time from the menu and back to the
# list by the results' level button (one run gives about 63 fruit; the cheapest skin costs 150); then, on a
# fourth start, the second skin is bought in the skin panel, worn and the game quit. After a restart the bank
# holds what was earned less the price, paid once; the skin is owned and chosen, and every other record is
# as it was before the purchase.
set -euo pipefail
build=$1
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"
routes=$(dirname "$0")/../routes
price=150
list=Canvas/Menu/LevelList/Content/LevelList/Scroll/Content/Level1
panel=Canvas/Menu/Skins/Content/SkinPanel

# One run of the level from its card, by fingers, to the results, and back to the list by their button.
play_once() {
    cat <<SCRIPT
click $list
wait 150
click $panel/Play
expect scene Level 1
SCRIPT
    # The level starts on the same frame as when it is opened outright, so the finger route plays as it is.
    sed '1,/^open Level 1$/d' "$routes/first-steps-touch.txt"
    cat <<'SCRIPT'
click Canvas/EndLevel/Panel/Buttons/Levels
wait 150
expect scene MainMenu
SCRIPT
}

# Three days of play: each time the game is started, the level played from its card and the game quit from
# the list. Each run banks exactly the fruit it gathered.
bank=0
for day in 1 2 3; do
    {
        printf 'open MainMenu\nwait 120\nclick Canvas/Menu/Main/Start/Play\nwait 150\n'
        play_once
        printf 'click Canvas/Menu/LevelList/Back\nwait 180\nclick Canvas/Menu/Main/Corners/Quit\nwait 10\n'
    } > "$work/earn.txt"
    play_kept "$work/earn.txt" || fail "run $day of First Steps: $(said)"
    gathered=$(saved Level1LastFruits)
    [ "$(saved TotalFruitsCollected)" = $((bank + gathered)) ] ||
        fail "run $day gathered $gathered fruit, but the bank went from $bank to $(saved TotalFruitsCollected)"
    bank=$(saved TotalFruitsCollected)
done
earned=$bank
[ "$earned" -ge "$price" ] || fail "three runs banked $earned fruit, short of $price"
records > "$work/before"

cat > "$work/buy.txt" <<SCRIPT
open MainMenu
wait 120
click Canvas/Menu/Main/Start/Play
wait 150
click $list
wait 150
# the second skin, not owned yet: its buy button shows its price
click $panel/Stage/Next
wait 10
click $panel/Card/Buy
wait 10
expect saved TotalFruitsCollected = $((earned - price))
expect saved SkinPurchased1 = 1
click $panel/Card/Select
wait 10
expect saved SelectedSkin = 1
# back to the list and the main panel, and out
click Canvas/Menu/Skins/Back
wait 150
click Canvas/Menu/LevelList/Back
wait 180
click Canvas/Menu/Main/Corners/Quit
wait 10
SCRIPT
play_kept "$work/buy.txt" || fail "buying the skin: $(said)"

cat > "$work/look.txt" <<SCRIPT
wait 30
expect saved TotalFruitsCollected = $((earned - price))
expect saved SkinPurchased1 = 1
expect saved SelectedSkin = 1
SCRIPT
play_kept "$work/look.txt" || fail "after a restart: $(said)"
# Only the purchase, the choice and the list's memory of the level chosen last have changed.
records | grep -Ev '^i (TotalFruitsCollected|SkinPurchased1|SelectedSkin|LastLevelOpen) ' > "$work/after"
grep -Ev '^i (TotalFruitsCollected|SkinPurchased1|SelectedSkin|LastLevelOpen) ' "$work/before" > "$work/kept"
diff "$work/kept" "$work/after" > "$work/changed" || fail "other records changed: $(cat "$work/changed")"
grep -q '^i SkinPurchased2 ' "$work/after" && fail "another skin was bought"

finish menu_buys_a_skin
