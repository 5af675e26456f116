#!/usr/bin/env bash
# Starts the program on the X display, waits for its main window, clicks
# "Выход" and expects the program to end by itself with status 0. With a
# CLASS, the window's X11 class must be that (the desktop entry's
# StartupWMClass).
#   smoke_run.sh PROGRAM [CLASS]
set -uo pipefail

program=$1
class=${2:-}
QT_QPA_PLATFORM=xcb "$program" &
pid=$!

window=
for _ in $(seq 1 400); do
    window=$(xdotool search --onlyvisible --name '^Velkaris$' 2>/dev/null | head -n 1)
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
if [[ -z "$window" ]]; then
    echo "smoke run: the main window did not appear"
    kill "$pid" 2>/dev/null
    exit 1
fi

if [[ -n "$class" ]]; then
    seen=$(xprop -id "$window" WM_CLASS 2>/dev/null)
    if [[ "$seen" != *", \"$class\""* ]]; then
        echo "smoke run: the window's class is not $class: $seen"
        kill "$pid" 2>/dev/null
        exit 1
    fi
fi

# "Выход" stands 720 twips from the left and 2880 from the top: 48, 192 px.
xdotool mousemove --window "$window" 72 200 click 1

for _ in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
    echo "smoke run: the program is still running after Выход"
    kill "$pid"
    exit 1
fi
wait "$pid"
status=$?
[[ $status -eq 0 ]] || echo "smoke run: exit status $status"
exit $status
