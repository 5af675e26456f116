#!/usr/bin/env bash
# Configures and builds Velkaris in the folder given (build by default):
#   build.sh [FOLDER] [--target TARGET]... [CMAKE OPTIONS]...
# builds the targets named, or everything, the tests included, when none is.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
shift || true

targets=()
while [[ ${1:-} == --target ]]; do
    targets+=(--target "$2")
    shift 2
done

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
