#!/usr/bin/env bash
# The language of the windows and the locale of their numbers as the real
# program takes them from the environment and the command line: started
# under Xvfb for each case, with an accessibility bus of its own, it is read
# over AT-SPI, where the first text box is named after its caption, in the
# language of the texts, and shows its number in the locale.
#   check_language.sh PROGRAM
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    exec "$here/../support/with_atspi.sh" "$here/../support/xvfb_run.sh" "$0" --inside "$1"
fi
program=$2

# One row a case: the environment, the program's arguments, and the first
# text box as it must read: its name and its text.
cases=(
    "LANG=en_US.UTF-8||Spring, days	94.5"
    "LANG=en_GB.UTF-8||Spring, days	94.5"
    "LANG=ru_RU.UTF-8||Весна, дни	94,5"
    "LANG=de_DE.UTF-8||Весна, дни	94,5"
    "LANG=C.UTF-8||Весна, дни	94.5"
    "LANGUAGE=ru LC_ALL=en_US.UTF-8||Весна, дни	94.5"
    "LANGUAGE=en LANG=ru_RU.UTF-8||Spring, days	94,5"
    "LC_MESSAGES=en_US.UTF-8 LANG=ru_RU.UTF-8||Spring, days	94,5"
    "LANG=ru_RU.UTF-8|--language en|Spring, days	94,5"
    "LANG=en_US.UTF-8|--language ru|Весна, дни	94.5"
    "LANGUAGE=de:en LANG=de_DE.UTF-8|--language en|Spring, days	94,5"
)
failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r environment arguments expected <<< "$row"
    read -r -a variables <<< "$environment"
    read -r -a args <<< "$arguments"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANG "${variables[@]}" \
        QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" "${args[@]}" 2> /dev/null &
    pid=$!
    seen=$(/usr/bin/python3 "$here/atspi_fields.py" "$pid")
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    first=$(head -n 1 <<< "$seen")
    if [[ "$first" == "$expected" ]]; then
        echo "ok: $environment ${args[*]}: $first"
    else
        echo "FAIL: $environment ${args[*]}: the first text box reads \"$first\", not \"$expected\""
        echo "$seen"
        failed=1
    fi
done
if [[ $failed -ne 0 ]]; then
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"
