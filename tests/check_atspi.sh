#!/usr/bin/env bash
# Starts the program under Xvfb with a session bus and the accessibility
# bus of its own, and reads its buttons as a screen reader does, over
# AT-SPI.
#   check_atspi.sh PROGRAM
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    # A runtime folder of its own, where the accessibility bus puts its
    # socket: a run beside this one must neither take it nor remove it.
    runtime=$(mktemp -d)
    XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@"
    status=$?
    rm -rf "$runtime"
    exit $status
fi
program=$1

launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2> /dev/null | head -n 1)
[[ -n "$launcher" ]] || { echo "atspi: no at-spi-bus-launcher"; exit 1; }
"$launcher" --launch-immediately > /dev/null 2>&1 &
bus=$!

env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$here/xvfb_run.sh" bash -c '"$1" & program=$!; /usr/bin/python3 "$2"; status=$?; kill $program; wait $program; exit $status' \
    _ "$program" "$here/atspi_buttons.py"
status=$?
kill "$bus" 2> /dev/null
wait "$bus" 2> /dev/null
exit $status
