#!/usr/bin/env bash
# Every include of the project's own headers is written from the source
# root ("core/model/orbit/orbit.h"): an include that climbs with "../" would walk
# past the fence that lets each library see only its own headers and those
# of the libraries it links.
#   check_includes.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
found=$(git ls-files -- '*.cpp' '*.h' 2>/dev/null \
    || find . \( -path './build*' -prune \) -o \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n')
bad=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\.?/' $found 2>/dev/null)
if [[ -n "$bad" ]]; then
    echo "includes that climb the folders:"
    echo "$bad"
    echo "0 passed, 1 failed"
    exit 1
fi

# The model's folders, by subject, in the order in which they may include
# one another:
# each only itself and those before it, so that no circle runs between them.
folders=(numbers data time modern orbit sun)
rank() {
    local i
    for i in "${!folders[@]}"; do [[ "${folders[$i]}" == "$1" ]] && { echo "$i"; return; }; done
    echo 99
}
against=""
for file in $found; do
    [[ "$file" == core/model/*/* ]] || continue
    own=$(rank "$(echo "$file" | cut -d/ -f3)")
    while read -r included; do
        [[ -n "$included" ]] || continue
        theirs=$(rank "$included")
        (( theirs <= own )) || against+="$file includes core/model/$included/"$'\n'
    done < <(grep -oE '#include "core/model/[a-z]+/' "$file" | cut -d/ -f3)
done
if [[ -n "$against" ]]; then
    echo "model folders that include a later one (${folders[*]}):"
    printf '%s' "$against"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"
