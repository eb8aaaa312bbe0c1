#!/usr/bin/env bash
# Bakes a tiny set of drawings and checks what the game will read: sprite names, pivots, character parts,
# skins, the page's size and pixels, a byte-identical second bake, and how bad drawings are reported.
set -euo pipefail
build=$1
bake=$build/tools/fernfoot-bake
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"

expect_line() { # file, exact line
    grep -qxF -- "$2" "$1" || fail "$1 lacks the line: $2"
}

# Straight RGBA of one page pixel, as "r g b a" in 0..255.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 rgba:- | od -An -tu1 | xargs
}

expect_pixel() { # page, x, y, "r g b a", what
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$5: pixel ($2, $3) is '$got', expected '$4'"
}

# The rect of a sprite as "x y w h".
rect_of() {
    sed -nE "s|^  $2: \{ page: 0, rect: \[([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\].*|\1 \2 \3 \4|p" "$1"
}

mkdir -p "$work/art/characters" "$work/art/props"

# A character of two parts. The view box starts above the document's top edge, so every point written in
# the drawing's coordinates is 10 pixels higher in document pixels. The hat reaches above the document.
cat > "$work/art/characters/critter.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 -10 40 30" data-origin="20 20">
  <style>.fur { fill: #ff0000 }</style>
  <g id="body"><rect class="fur" x="0" y="0" width="40" height="20"/></g>
  <g id="hat"
     data-pivot="20 -10" data-hidden="true"><rect x="10" y="-20" width="20" height="10" fill="#00ff00"/></g>
</svg>
SVG
printf '.fur { fill: #0000ff !important }\n' > "$work/art/characters/critter.blue.css"
# A plain sprite with its pivot at its bottom centre, and one with the default pivot.
cat > "$work/art/props/post.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="6" height="16" data-pivot="3 16"><rect width="6" height="16" fill="#ffffff"/></svg>
SVG
cat > "$work/art/props/dot.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="9" height="5"><rect x="2" y="1" width="5" height="3" fill="#ffff00"/></svg>
SVG

files=("$work/art/props/post.svg" "$work/art/characters/critter.svg" "$work/art/props/dot.svg")
"$bake" atlas "$work/out" test 64 "$work/art" "${files[@]}"
yaml=$work/out/test.yaml
page=$work/out/test-0.png

expect_line "$yaml" "ppu: 64"
expect_line "$yaml" "pages: [test-0.png]"
names=$(sed -nE 's/^  ([^ :]+): \{.*/\1/p' "$yaml" | tr '\n' ' ')
[ "$names" = "characters/critter/body characters/critter/hat characters/critter@blue/body characters/critter@blue/hat props/dot props/post " ] ||
    fail "sprite names are '$names'"
grep -qE '^  characters/critter/body: \{ page: 0, rect: \[[0-9]+, [0-9]+, 40, 20\], pivot: \[20, 10\] \}$' "$yaml" ||
    fail "body is not 40x20 turning about its centre"
grep -qE '^  characters/critter/hat: \{ page: 0, rect: \[[0-9]+, [0-9]+, 20, 10\], pivot: \[10, 10\] \}$' "$yaml" ||
    fail "hat is not 20x10 turning about its bottom centre"
grep -qE '^  props/post: \{ page: 0, rect: \[[0-9]+, [0-9]+, 6, 16\], pivot: \[3, 16\] \}$' "$yaml" ||
    fail "post is not 6x16 standing on its bottom centre"
grep -qE '^  props/dot: \{ page: 0, rect: \[[0-9]+, [0-9]+, 9, 5\], pivot: \[4.5, 2.5\] \}$' "$yaml" ||
    fail "dot is not its whole document turning about its centre"
expect_line "$yaml" "  characters/critter:"
expect_line "$yaml" "    origin: [20, 30]"
expect_line "$yaml" "      - { name: body, sprite: characters/critter/body, pivot: [20, 20] }"
expect_line "$yaml" "      - { name: hat, sprite: characters/critter/hat, pivot: [20, 0], hidden: true }"
expect_line "$yaml" "      - { name: hat, sprite: characters/critter@blue/hat, pivot: [20, 0], hidden: true }"
# The skin leaves the hat alone, so both names share one place on the page.
[ "$(rect_of "$yaml" characters/critter/hat)" = "$(rect_of "$yaml" 'characters/critter@blue/hat')" ] ||
    fail "an unchanged skin part is stored twice"

[ "$(identify -format '%w %h' "$page")" = "64 64" ] || fail "page is $(identify -format '%wx%h' "$page"), not the smallest that holds it"
read -r x y w h <<<"$(rect_of "$yaml" characters/critter/body)"
expect_pixel "$page" $((x + w / 2)) $((y + h / 2)) "255 0 0 255" "body centre"
expect_pixel "$page" $((x - 2)) $((y - 2)) "255 0 0 255" "body padding, repeated from its corner"
read -r x y w h <<<"$(rect_of "$yaml" 'characters/critter@blue/body')"
expect_pixel "$page" $((x + 1)) $((y + 1)) "0 0 255 255" "blue skin body"
read -r x y w h <<<"$(rect_of "$yaml" characters/critter/hat)"
expect_pixel "$page" $((x + w / 2)) $((y + 1)) "0 255 0 255" "hat drawn above the document's edge"
read -r x y w h <<<"$(rect_of "$yaml" props/dot)"
expect_pixel "$page" $((x + 4)) $((y + 2)) "255 255 0 255" "dot's ink"
expect_pixel "$page" "$x" "$y" "255 255 0 0" "dot's clear corner, coloured like its neighbours but unseen"

"$bake" atlas "$work/again" test 64 "$work/art" "${files[@]}"
cmp -s "$yaml" "$work/again/test.yaml" && cmp -s "$page" "$work/again/test-0.png" || fail "a second bake differs"

# Faults name the file, and the line where there is one, and fail the bake.
expect_fault() { # what, expected message (a grep pattern), svg text
    local file=$work/art/props/faulty.svg
    printf '%s\n' "$3" > "$file"
    if "$bake" atlas "$work/faulty" faulty 64 "$work/art" "$file" 2> "$work/stderr"; then
        fail "$1: the bake succeeded"
    elif ! grep -qE "^$file$2" "$work/stderr"; then
        fail "$1: said '$(cat "$work/stderr")'"
    fi
}
expect_fault "bad pivot" ':2: data-pivot must be two numbers' \
    "$(printf '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">\n<g data-pivot="1"/>\n</svg>')"
expect_fault "broken XML" ':3: ' "$(printf '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">\n<rect>\n</svg>')"
expect_fault "no size" ': has no size' '<svg xmlns="http://www.w3.org/2000/svg" width="50%"></svg>'
rm "$work/art/props/faulty.svg"
"$bake" atlas "$work/faulty" faulty 64 "$work/art" "$work/art/props/missing.svg" 2> "$work/stderr" && fail "a missing file baked"
grep -qF "$work/art/props/missing.svg: cannot be opened" "$work/stderr" || fail "missing file: said '$(cat "$work/stderr")'"

finish bake_atlas
