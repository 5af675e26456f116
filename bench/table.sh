#!/usr/bin/env bash
# Times velkaris-calc table on a generated file of a million lines, with
# the plain columns and with every option's, and prints the lines per
# second. A benchmark, not a test.
#   bench/table.sh [BUILD_DIR]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
"$top/scripts/install-packages.sh" build bench
calc="$build/cli/velkaris-calc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

lines=1000000
awk -v n="$lines" -f "$top/bench/mixed-lines.awk" > "$work/input.tsv"

# Prints the best of five runs of velkaris-calc with the given options.
measure() {
    local best= start end seconds
    for run in 1 2 3 4 5; do
        start=$(date +%s.%N)
        # The rows are counted through a pipe, not written to a file: a
        # table of 600 MB would measure the disk's write-back instead.
        # Status 1 says that some lines failed, as with --anomaly some do.
        rows=$({ LC_ALL=C taskset -c 0 "$calc" "$@" table < "$work/input.tsv"
                 echo $? > "$work/status"; } | wc -l)
        [[ $(cat "$work/status") -le 1 ]] || { echo "velkaris-calc failed"; exit 1; }
        end=$(date +%s.%N)
        seconds=$(echo "$end - $start" | bc -l)
        if [[ -z "$best" ]] || (( $(echo "$seconds < $best" | bc -l) )); then best=$seconds; fi
    done
    rows=$((rows - 1))
    [[ $rows -eq $lines ]] || { echo "expected $lines rows, got $rows"; exit 1; }
    printf 'velkaris-calc %s table: %d lines in %.2f s (best of 5, one core): %.0f lines/s\n' \
        "$*" "$lines" "$best" "$(echo "$lines / $best" | bc -l)"
}

measure
measure --notation --seasons --anomaly
