#!/usr/bin/env bash
# Installs what is missing, builds Velkaris and makes its Debian package in
# build/. Install it with: sudo apt install ./build/velkaris_1.00_amd64.deb
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$top/scripts/install-packages.sh" build package
"$top/scripts/build.sh" "$top/build"
cd "$top/build"
cpack -G DEB
