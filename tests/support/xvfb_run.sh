#!/usr/bin/env bash
# Runs a command on an Xvfb server of its own and ends the server after it.
# The server picks its display number itself (-displayfd): one where it could
# take the lock and every socket. "xvfb-run -a" guesses the number from the
# lock files in /tmp, and two runs side by side can end with a client that
# reaches no server or the other's ("could not connect to display :100").
#   xvfb_run.sh COMMAND [ARG...]
set -uo pipefail

log=$(mktemp)
coproc server { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2> "$log"; }
server_pid=$server_PID
trap 'kill "$server_pid" 2> /dev/null; wait "$server_pid" 2> /dev/null; rm -f "$log"' EXIT
if ! read -r -t 20 -u "${server[0]}" display || [[ ! "$display" =~ ^[0-9]+$ ]]; then
    echo "xvfb_run: Xvfb did not start:"
    cat "$log"
    exit 1
fi
DISPLAY=:$display "$@"
