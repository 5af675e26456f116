#!/usr/bin/env bash
# Installs what is missing, builds Velkaris and runs every test headless, on
# Qt's offscreen platform. Exits non-zero on any failure.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$top/scripts/install-packages.sh" build package test
"$top/scripts/build.sh" "$top/build"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$top/build" --output-on-failure --parallel "$(nproc)"
