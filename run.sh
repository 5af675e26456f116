#!/usr/bin/env bash
# Installs what is missing, builds Velkaris and starts it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$top/scripts/install-packages.sh" build
"$top/scripts/build.sh" "$top/build"
exec "$top/build/app/velkaris"
