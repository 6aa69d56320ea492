#!/usr/bin/env bash
# When Qt cannot start the platform that windows open on, the program says
# in one line which platform that was and Qt's reason, and exits with a
# non-zero status, instead of Qt's abort.
set -u
program=$1
failed=0

# expect <what> <text the line must hold>... -- <environment>...
expect() {
    local what=$1 words=() out status lines word
    shift
    while [[ $1 != -- ]]; do
        words+=("$1")
        shift
    done
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "$@" "$program" 2>&1 </dev/null)
    status=$?
    lines=$(printf '%s\n' "$out" | grep -c .)
    echo "$what: exit status $status, $lines line(s): $out"
    if [[ $status -ne 2 || $lines -ne 1 ]]; then
        failed=1
        return
    fi
    for word in "${words[@]}"; do
        [[ $out == *"$word"* ]] || { echo "  missing: $word"; failed=1; }
    done
}

expect "no display" 'platform "xcb"' 'could not connect to display' 'DISPLAY is not set' -- QT_QPA_PLATFORM=xcb
expect "Qt's default, no display" "Qt's default platform" 'DISPLAY is not set' --
expect "made-up platform" 'platform "kvarelin-nonesuch"' 'Could not find the Qt platform plugin "kvarelin-nonesuch"' \
    -- QT_QPA_PLATFORM=kvarelin-nonesuch
exit $failed
