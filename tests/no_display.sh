#!/usr/bin/env bash
# Started with no display to talk to, the program says so in one line and
# exits with a non-zero status, instead of Qt's abort.
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" 2>&1 </dev/null)
status=$?
lines=$(printf '%s\n' "$out" | grep -c .)
echo "exit status $status, $lines line(s): $out"
[[ $status -eq 2 && $lines -eq 1 && $out == *display* ]]
