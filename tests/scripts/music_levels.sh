#!/usr/bin/env bash
# Measures the baked sound as a listener would meet it: every piece of the music table runs a minute to two,
# loops exactly on its bars, stays under the peak ceiling and as loud as the others; every clip is heard; the
# effects stand clear above the music; and no loop, piece or effect, has a gap or a jump at its seam.
set -euo pipefail
build=$1
assets=$build/assets
sources=$(cd "$(dirname "$0")/../.." && pwd)/assets
# shellcheck source=lib/checks.sh
source "$(dirname "$0")/lib/checks.sh"

readonly PEAK_LIMIT_DB=-1       # dBFS: no clip comes nearer full scale than this
readonly SPREAD_DB=3            # the quietest and loudest piece lie within this of each other
readonly CLEAR_DB=6             # an effect's loudest moment stands this far above the loudest piece
readonly HEARD_DB=-50           # dBFS: a clip quieter than this over its whole length is silent
readonly GAP_DB=-40             # dBFS: either side of a seam quieter than this is a gap
readonly SEAM_SPREAD_DB=12      # the 50 ms either side of a seam differ by less than this
readonly SHORTEST=60 LONGEST=120 # seconds of a piece

stat_of() { # FILE "RMS lev dB": the overall figure of that line of `sox stats`
    sox "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $4; exit }'
}

loudest_50ms() { # FILE: RMS in dBFS of the loudest 50 ms, sliding a sample at a time
    sox "$1" -t f32 -c 1 - | od -An -v -f -w4 | awk -v n=2205 '
        { i = NR % n; sum += $1 * $1 - x[i]; x[i] = $1 * $1; if (NR >= n && sum > best) best = sum; count = NR }
        END { if (count < n) best = sum * n / (count ? count : 1); print (best > 0 ? 10 * log(best / n) / log(10) : -200) }'
}

clips_of() { # TABLE.yaml [loop]: the clips the table names (only the looping ones with "loop"), each once
    if [ "${2:-}" = loop ]; then
        sed -nE 's/.*clip: *([a-z0-9_]+).*loop: *true.*/\1/p' "$1"
    else
        sed -nE 's/.*clip: *([a-z0-9_]+).*/\1/p' "$1"
    fi | sort -u
}

bar_seconds() { # NAME.abc: the loop length its M:, Q: and `% loop: N bars` give
    awk '/^M:/ { split(substr($0, 3), m, "/"); bar = m[1] / m[2] }
         /^Q:/ { split(substr($0, 3), q, "="); split(q[1], u, "/"); beat = u[1] / u[2]; bpm = q[2] }
         /^% *loop:/ { bars = $3 }
         END { printf "%.6f", bars * bar / beat * 60 / bpm }' "$1"
}

# check_seam FILE: the last and the first 50 ms of a loop, as it plays round: the step across the seam is no
# bigger than the largest step within those 100 ms, and neither side falls silent or far from the other.
check_seam() {
    local name channels said
    name=$(basename "$1" .ogg)
    channels=$(soxi -c "$1")
    said=$( (
        sox "$1" -t f32 - trim -0.05
        sox "$1" -t f32 - trim 0 0.05
    ) | od -An -v -f -w4 | awk -v c="$channels" -v n=$((2205 * channels)) '
        { s[NR] = $1 }
        END {
            for (i = c + 1; i <= NR; i++) {
                step = s[i] - s[i - c]; if (step < 0) step = -step
                if (i > n && i <= n + c) { if (step > seam) seam = step }
                else if (step > inner) inner = step
            }
            for (i = 1; i <= n; i++) end += s[i] * s[i]
            for (i = n + 1; i <= NR; i++) start += s[i] * s[i]
            printf "%.5f %.5f %.1f %.1f\n", seam, inner, 10 * log(end / n + 1e-20) / log(10),
                10 * log(start / n + 1e-20) / log(10)
        }')
    read -r seam inner end start <<<"$said"
    awk -v a="$seam" -v b="$inner" 'BEGIN { exit !(a <= b) }' ||
        fail "$name: a jump of $seam at its seam, where the largest step near it is $inner"
    awk -v e="$end" -v s="$start" -v g="$GAP_DB" 'BEGIN { exit !(e > g && s > g) }' ||
        fail "$name: a gap at its seam (${end} dBFS before, ${start} dBFS after)"
    awk -v e="$end" -v s="$start" -v d="$SEAM_SPREAD_DB" 'BEGIN { x = e - s; if (x < 0) x = -x; exit !(x < d) }' ||
        fail "$name: its level jumps at the seam (${end} dBFS before, ${start} dBFS after)"
}

pieces=$(clips_of "$assets/audio/music.yaml")
[ "$(wc -w <<<"$pieces")" -ge 8 ] || fail "the music table names fewer than eight pieces: $pieces"
quietest=0 loudest=-200
for name in $pieces; do
    file=$assets/sounds/$name.ogg
    [ -f "$file" ] || { fail "$name: not baked"; continue; }
    seconds=$(soxi -D "$file")
    awk -v s="$seconds" -v a="$SHORTEST" -v b="$LONGEST" 'BEGIN { exit !(s >= a && s <= b) }' ||
        fail "$name: runs $seconds s"
    bars=$(bar_seconds "$sources/music/$name.abc")
    awk -v s="$seconds" -v b="$bars" 'BEGIN { d = s - b; exit !(d < 0.001 && d > -0.001) }' ||
        fail "$name: runs $seconds s where its bars take $bars s"
    rms=$(stat_of "$file" "RMS lev dB")
    quietest=$(awk -v a="$quietest" -v b="$rms" 'BEGIN { print (b < a ? b : a) }')
    loudest=$(awk -v a="$loudest" -v b="$rms" 'BEGIN { print (b > a ? b : a) }')
    check_seam "$file"
done
awk -v a="$quietest" -v b="$loudest" -v d="$SPREAD_DB" 'BEGIN { exit !(b - a <= d) }' ||
    fail "the pieces range from $quietest to $loudest dBFS"

for name in $(clips_of "$assets/audio/effects.yaml"); do
    file=$assets/sounds/$name.ogg
    [ -f "$file" ] || { fail "$name: not baked"; continue; }
    top=$(loudest_50ms "$file")
    awk -v t="$top" -v m="$loudest" -v d="$CLEAR_DB" 'BEGIN { exit !(t >= m + d) }' ||
        fail "$name: its loudest moment ($top dBFS) is lost in music of $loudest dBFS"
done
for name in $(clips_of "$assets/audio/effects.yaml" loop); do
    check_seam "$assets/sounds/$name.ogg"
done

for file in "$assets"/sounds/*.ogg; do
    name=$(basename "$file" .ogg)
    peak=$(stat_of "$file" "Pk lev dB")
    awk -v p="$peak" -v c="$PEAK_LIMIT_DB" 'BEGIN { exit !(p < c) }' || fail "$name: peaks at $peak dBFS"
    rms=$(stat_of "$file" "RMS lev dB")
    awk -v r="$rms" -v h="$HEARD_DB" 'BEGIN { exit !(r > h) }' || fail "$name: silent ($rms dBFS)"
done

finish music_levels
