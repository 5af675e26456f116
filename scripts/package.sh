#!/usr/bin/env bash
# Installs what is missing and makes the Debian package of Velkaris as
# Debian builds its own: with the flags of dpkg-buildflags, every hardening
# on, from a build folder of its own (build-package/ by default).
# Two runs from the same commit give the same .deb, byte for byte, in any
# folder: the dates come from the last commit (SOURCE_DATE_EPOCH) and the
# source and build paths are mapped away.
# Install it with: sudo apt install ./build-package/velkaris_1.00_amd64.deb
#   scripts/package.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build-package}

"$top/scripts/install-packages.sh" build package

if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct 2> /dev/null || stat -c %Y "$top/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all

# CMake reads no CPPFLAGS: they go with the compiler's flags. The paths of
# the sources and of the build are mapped to fixed names.
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $cppflags -ffile-prefix-map=$top=. -ffile-prefix-map=$build=build"
ldflags=$(dpkg-buildflags --get LDFLAGS)

rm -rf "$build"
log=$(mktemp)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" > "$log" ||
    { cat "$log"; rm -f "$log"; exit 1; }
rm -f "$log"
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
cpack -G DEB
