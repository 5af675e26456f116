#!/usr/bin/env bash
# Installs what is missing, builds Velkaris and runs every test headless, on
# Qt's offscreen platform; then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the suite once more, where any report,
# a leak included, is a failure; then builds the fuzzers with clang and runs
# each for a few seconds. Exits non-zero on any failure.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$top/scripts/install-packages.sh" build package test
export QT_QPA_PLATFORM=offscreen

"$top/scripts/build.sh" "$top/build"
ctest --test-dir "$top/build" --output-on-failure --parallel "$(nproc)"

echo "== The same tests with AddressSanitizer and UndefinedBehaviorSanitizer"
"$top/scripts/build.sh" "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVELKARIS_SANITIZE=ON
# The tests on a real X display stay out: libxkbcommon-x11, read by Qt's
# xcb platform, reads past a string's end under strict_string_checks.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$top/build-asan" --output-on-failure --parallel "$(nproc)" \
          --label-exclude "packaging|desktop"

echo "== Coverage-guided fuzzing of the readers of outside text, with libFuzzer"
"$top/scripts/build.sh" "$top/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DVELKARIS_FUZZ=ON
"$top/tests/fuzz/run.sh" "$top/build-fuzz" 11
