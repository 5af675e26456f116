#!/usr/bin/env bash
# Every include of the project's own headers is written from the source
# root ("core/model/orbit.h"): an include that climbs with "../" would walk
# past the fence that lets each library see only its own headers and those
# of the libraries it links.
#   check_includes.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
found=$(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
bad=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\.?/' $found 2>/dev/null)
if [[ -n "$bad" ]]; then
    echo "includes that climb the folders:"
    echo "$bad"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"
