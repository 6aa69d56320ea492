#!/usr/bin/env bash
# No executable, built or installed, may carry an empty or relative run path
# entry: the loader reads an empty entry as the current directory and
# $ORIGIN as the executable's own folder, and would take a library planted
# there before the system's.
#   run_path.sh <cmake> <build folder>
set -u
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || exit 1
[[ -x $prefix/bin/kvarelin ]] || { echo "cmake --install put no program in $prefix/bin"; exit 1; }

checked=0
bad=0
while IFS= read -r -d '' file; do
    readelf -h "$file" >/dev/null 2>&1 || continue # not an ELF file
    ((++checked))
    while IFS= read -r path; do
        IFS=: read -r -a entries <<<"$path"
        [[ $path == *: ]] && entries+=("") # a trailing colon is one more, empty entry
        ((${#entries[@]})) || entries=("")
        for entry in "${entries[@]}"; do
            if [[ $entry != /* ]]; then
                echo "${file#"$prefix"/}: run path [$path] has the entry \"$entry\""
                ((++bad))
                break
            fi
        done
    done < <(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
done < <(find "$build" "$prefix" -name CMakeFiles -prune -o -type f -perm -u+x -print0)

echo "$checked executables checked, $bad with an empty or relative run path entry"
((checked > 1 && bad == 0))
