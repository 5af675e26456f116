#!/usr/bin/env bash
# Start-up of Velkaris against a bare Qt window and against one that shows
# one label, under an Xvfb of its own: the time from starting each program
# until its window is mapped and visible, in turns, and the peak resident
# memory of each.
# A benchmark, not a test.
#   bench/startup.sh [BUILD_DIR] [PAIRS]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
pairs=${2:-15}
"$top/scripts/install-packages.sh" build test bench

display=
for n in $(seq 70 99); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=:$n; break; fi
done
[[ -n "$display" ]] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1280x800x24 -noreset -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill "$xvfb" 2> /dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8
for _ in $(seq 1 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.05; done

# Prints milliseconds from start until the window called $2 is visible,
# then the peak resident memory in KiB.
measure() {
    local program=$1 title=$2 start end pid
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/rss" $program > /dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$title\$" > /dev/null 2>&1; do
        sleep 0.002
    done
    end=$(date +%s%N)
    sleep 0.3 # let it settle before its memory is read
    pkill -TERM -P "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    echo "$(( (end - start) / 1000 )) $(tail -n 1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

measure "$build/bench/bare" Bare > /dev/null # warm the caches
measure "$build/app/velkaris" Velkaris > /dev/null
: > "$work/a"; : > "$work/b"; : > "$work/c"; : > "$work/ratio_b"; : > "$work/ratio_c"
for _ in $(seq 1 "$pairs"); do
    read -r a_us a_kib < <(measure "$build/app/velkaris" Velkaris)
    read -r b_us b_kib < <(measure "$build/bench/bare" Bare)
    read -r c_us c_kib < <(measure "$build/bench/bare label" BareLabel)
    echo "$a_us $a_kib" >> "$work/a"
    echo "$b_us $b_kib" >> "$work/b"
    echo "$c_us $c_kib" >> "$work/c"
    echo "$a_us $b_us" | awk '{ print $1 / $2 }' >> "$work/ratio_b"
    echo "$a_us $c_us" | awk '{ print $1 / $2 }' >> "$work/ratio_c"
done

ms() { cut -d' ' -f1 "$work/$1" | median | awk '{ printf "%.1f", $1 / 1000 }'; }
mib() { cut -d' ' -f2 "$work/$1" | median | awk '{ printf "%.1f", $1 / 1024 }'; }
ratio() { median < "$work/$1" | awk '{ printf "%.2f", $1 }'; }
echo "window visible after (median of $pairs): velkaris $(ms a) ms," \
     "bare Qt window $(ms b) ms, one-label window $(ms c) ms"
echo "median ratio against the bare window: $(ratio ratio_b)"
echo "median ratio against the one-label window: $(ratio ratio_c)"
echo "peak resident memory (median): velkaris $(mib a) MiB, bare Qt window $(mib b) MiB," \
     "one-label window $(mib c) MiB"
