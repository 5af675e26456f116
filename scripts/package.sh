#!/usr/bin/env bash
# Installs what is missing and makes the Debian packages of Velkaris,
# velkaris (the windows) and velkaris-calc (the command line), as Debian
# builds its own: with the flags of dpkg-buildflags, every hardening
# on, from a build folder of its own (build-package/ by default).
# Two runs from the same commit give the same packages, byte for byte, in any
# folder, started from any folder and under any umask: the dates come from
# the last commit (SOURCE_DATE_EPOCH) and the source and build paths are
# mapped away.
# Install them with:
#   sudo apt install ./build-package/velkaris_1.00_amd64.deb ./build-package/velkaris-calc_1.00_amd64.deb
#   scripts/package.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Absolute, for the path map.
build=$(realpath -m "${1:-$top/build-package}")

"$top/scripts/install-packages.sh" build package

if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct 2> /dev/null || stat -c %Y "$top/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH
# dpkg-buildflags maps the folder it is run from to "." by itself; started
# from / that map takes every path, the system headers' too, and changes the
# programs' build ids. Its maps are off: the sources and the build are mapped
# to fixed names below, whatever the folder.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath,-fixdebugpath"
# The folders that the install makes take their modes from the umask: 0755,
# as Debian wants them, whatever the user's.
umask 022

# CMake reads no CPPFLAGS: they go with the compiler's flags.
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
