#!/usr/bin/env bash
# Runs a command with a session bus and an accessibility bus of its own, as
# a screen reader finds them, in a runtime folder of its own: a run beside
# this one must neither take its socket nor remove it.
#   with_atspi.sh COMMAND [ARGUMENT...]
set -uo pipefail

if [[ -z "${VELKARIS_ATSPI_BUS:-}" ]]; then
    runtime=$(mktemp -d)
    VELKARIS_ATSPI_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@"
    status=$?
    rm -rf "$runtime"
    exit $status
fi

launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2> /dev/null | head -n 1)
[[ -n "$launcher" ]] || { echo "no at-spi-bus-launcher"; exit 1; }
"$launcher" --launch-immediately > /dev/null 2>&1 &
bus=$!
"$@"
status=$?
kill "$bus" 2> /dev/null
wait "$bus" 2> /dev/null
exit $status
