#!/usr/bin/env bash
# Starts the program under Xvfb with a session bus and the accessibility
# bus of its own, and reads its buttons as a screen reader does, over
# AT-SPI.
#   check_atspi.sh PROGRAM
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1

exec "$here/../support/with_atspi.sh" \
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$here/../support/xvfb_run.sh" bash -c '"$1" & program=$!; /usr/bin/python3 "$2"; status=$?; kill $program; wait $program; exit $status' \
    _ "$program" "$here/atspi_buttons.py"
