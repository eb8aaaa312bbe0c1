# Shared by the script tests: a scratch folder removed at exit, and failures counted rather than fatal, so that
# one run reports every check that failed. End a script with `finish NAME`.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

finish() {
    [ "$failures" -eq 0 ] && echo "$1: all checks passed"
    exit $((failures > 0))
}

# play_kept SCRIPT: plays a tool script off screen and silent on the records kept in $work/records, as a game
# started again on the same device would; its output goes to $work/out, and `said` shows it without the
# info lines. Needs $build.
play_kept() {
    mkdir -p "$work/home"
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/home" \
        "$build/fernfoot-tool" run "$1" --save "$work/records" > "$work/out" 2>&1
}
said() { grep -v '^info' "$work/out"; }

# saved KEY: the value kept under KEY in $work/records, as the game last saved it; empty when there is none.
saved() { awk -v key="$1" '$2 == key { print $3 }' "$work/records/records"; }

# records: every kept record but the checksum, one "tag key value" a line, sorted, for comparing two saves.
records() { grep -v '^#' "$work/records/records" | grep -E '^[ifs] ' | sort; }
