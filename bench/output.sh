#!/usr/bin/env bash
# What velkaris-calc's long outputs cost: table on generated lines (half
# days, half angles), with the plain columns and with every option's, and
# suns over ten thousand days, with the default columns and with the
# notation and a model. Where valgrind is installed, in instructions a line
# and an instant, counted by callgrind, the start-up of a run that writes
# no line or one instant subtracted: a figure that the machine's load does
# not change. Otherwise, or with "time", in lines and instants a second,
# the best of three runs on one core. A benchmark, not a test.
#   bench/output.sh [BUILD_DIR] [callgrind|time]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
"$top/scripts/install-packages.sh" build bench
calc="$build/cli/velkaris-calc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

way=${2:-callgrind}
command -v valgrind > /dev/null || way=time
# Fewer under callgrind, which runs some fifty times slower.
if [[ $way == callgrind ]]; then
    lines=20000 first=2000000 last=2009999
else
    lines=1000000 first=1800000 last=2799999
fi
instants=$((last - first))
awk -v n="$lines" -f "$top/bench/mixed-lines.awk" > "$work/lines.tsv"
: > "$work/none.tsv"

# The instructions of one run of velkaris-calc with the given arguments,
# its output thrown away.
instructions() {
    LC_ALL=C valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
        "$calc" "$@" > /dev/null 2> "$work/valgrind.log" || true
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$work/valgrind.log"
}

# The best time of three runs in seconds, on one core, the output counted
# through a pipe rather than written to a disk.
seconds() {
    local best= start end took
    for _ in 1 2 3; do
        start=$(date +%s.%N)
        { LC_ALL=C taskset -c 0 "$calc" "$@"; echo $? > "$work/status"; } | wc -c > /dev/null
        # Status 1 says that some lines failed, as with --anomaly some do.
        [[ $(cat "$work/status") -le 1 ]] || { echo "velkaris-calc $* failed" >&2; exit 1; }
        end=$(date +%s.%N)
        took=$(echo "$end - $start" | bc -l)
        if [[ -z "$best" ]] || (( $(echo "$took < $best" | bc -l) )); then best=$took; fi
    done
    echo "$best"
}

# Prints the cost of a unit of the output: WHAT UNIT COUNT, then the
# options, then "--", then the arguments of the long run and "--" and those
# of the short one that it is measured against.
measure() {
    local what=$1 unit=$2 count=$3
    shift 3
    local options=() long=() short=()
    while [[ $1 != -- ]]; do options+=("$1"); shift; done
    shift
    while [[ $1 != -- ]]; do long+=("$1"); shift; done
    shift
    short=("$@")
    if [[ $way == callgrind ]]; then
        local a b
        a=$(instructions "${options[@]}" "${long[@]}")
        b=$(instructions "${options[@]}" "${short[@]}")
        printf '%s: %d instructions %s (callgrind, %d %ss less the start-up)\n' \
            "$what" "$(( (a - b + count / 2) / count ))" "$([[ $unit == instant ]] && echo "an $unit" || echo "a $unit")" "$count" "$unit"
    else
        local t
        t=$(seconds "${options[@]}" "${long[@]}") || exit 1
        printf '%s: %.0f %ss a second (best of 3, one core, %d %ss)\n' \
            "$what" "$(echo "$count / $t" | bc -l)" "$unit" "$count" "$unit"
    fi
}

measure "velkaris-calc table" line "$lines" -- table "$work/lines.tsv" -- table "$work/none.tsv"
measure "velkaris-calc --notation --seasons --anomaly table" line "$lines" --notation --seasons --anomaly \
    -- table "$work/lines.tsv" -- table "$work/none.tsv"
measure "velkaris-calc suns 'JD $first' 'JD $last' 1" instant "$instants" \
    -- suns "JD $first" "JD $last" 1 -- suns "JD $first" "JD $first" 1
measure "velkaris-calc --notation --model eccentric ... suns 'JD $first' 'JD $last' 1" instant "$instants" \
    --notation --model eccentric 2.5 65.5 365.25 --equinox summer 'JD 1769539' \
    -- suns "JD $first" "JD $last" 1 -- suns "JD $first" "JD $first" 1
