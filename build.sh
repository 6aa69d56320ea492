#!/usr/bin/env bash
# Installs what the build needs, builds, and then starts the program or runs
# every test:
#   ./build.sh run    build and start Кварелин
#   ./build.sh test   build twice (plain, and with AddressSanitizer and
#                     UndefinedBehaviorSanitizer) and run every test in both
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in
run | test) ;;
*)
    echo "usage: $0 run|test" >&2
    exit 64
    ;;
esac

packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libxcb1-dev
    fonts-liberation2 fonts-dejavu-core xdg-utils)
[[ $mode == test ]] && packages+=(valgrind clang-format binutils)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)

build() { # folder, cmake options...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$jobs"
}

if [[ $mode == run ]]; then
    build build
    exec ./build/kvarelin
fi

build build -DKVARELIN_WERROR=ON
ctest --test-dir build --output-on-failure --parallel "$jobs"

build build-asan -DKVARELIN_WERROR=ON -DKVARELIN_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
