#!/usr/bin/env bash
# The C++ files follow .clang-format: clang-format names every line it would
# change, and the test fails. `clang-format -i <file>` changes them.
#   format.sh <clang-format> <source folder>
set -euo pipefail
clang_format=$1
cd "$2"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run -Werror
else
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 "$clang_format" --dry-run -Werror
fi
