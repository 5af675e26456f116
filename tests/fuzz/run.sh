#!/usr/bin/env bash
# Runs each fuzzer of a build made with -DVELKARIS_FUZZ=ON for SECONDS
# seconds (11 by default) in JOBS processes (2), from a copy of its seed
# corpus, so that the checkout stays as it is. Prints how many inputs each
# ran; fails when one crashes or finds a property broken, and keeps the
# input that did it in BUILD/fuzz-findings.
#   tests/fuzz/run.sh BUILD [SECONDS] [JOBS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-11}
jobs=${3:-2}
findings="$build/fuzz-findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS=abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for target in decimal notation table equationtable commandline theoryfile; do
    cp -r "$here/corpus/$target" "$work/$target"
    # Each job writes fuzz-JOB.log into the folder it runs in, and new
    # inputs into the corpus that they share.
    if ! (cd "$work" && "$build/tests/fuzz/fuzz_$target" -dict="$here/$target.dict" -jobs="$jobs" -workers="$jobs" \
              -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
              -artifact_prefix="$findings/$target-" "$work/$target" > "$work/$target.log" 2>&1); then
        status=1
        echo "fuzz_$target FAILED:"
        tail -n 40 "$work"/fuzz-*.log
    fi
    runs=$(cat "$work"/fuzz-*.log | awk '/stat::number_of_executed_units/ { n += $2 } END { print n + 0 }')
    echo "fuzz_$target: $runs inputs in $seconds s by $jobs jobs; corpus of $(ls "$work/$target" | wc -l)"
    rm -f "$work"/fuzz-*.log
done
exit $status
