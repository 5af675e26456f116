#!/usr/bin/env bash
# Installs what is missing, builds Velkaris and starts it. Only the program
# and what it needs are built, not the tests: ./test.sh builds those.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$top/scripts/install-packages.sh" build
"$top/scripts/build.sh" "$top/build" --target velkaris
exec "$top/build/app/velkaris" "$@"
