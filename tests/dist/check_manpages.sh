#!/usr/bin/env bash
# Holds the man pages to what the programs say of themselves: the SYNOPSIS
# of velkaris-calc(1) has every command and every option that
# "velkaris-calc --help" prints, that of velkaris(1) every option of
# "velkaris --help"; and every option that a page names anywhere is one that
# its program lists (velkaris with --help-all, which adds Qt's).
#   check_manpages.sh VELKARIS VELKARIS_CALC DIST_DIR
set -uo pipefail

velkaris=$1
calc=$2
dist=$3

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The page's text without its requests and escapes: "\-\-step" is "--step".
page_text() { sed -e 's/^\.[A-Za-z]*[ ]*//' -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/"//g' "$1"; }
# The SYNOPSIS as words: brackets, bars and blanks part them.
synopsis_words() {
    sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$1" | sed '1d;$d' | page_text /dev/stdin |
        sed -E 's/[][| ]+/\n/g' | sed '/^$/d'
}
# Every option named in a text, one a line: "-h", "--eks2", and "--" where it
# stands alone.
options_in() {
    grep -oE '(^|[^A-Za-z0-9-])--?[A-Za-z][A-Za-z0-9-]*' <<< "$1" | sed -E 's/^[^-]*//'
    grep -qE '(^|[][ |,])--([][ |,]|$)' <<< "$1" && echo "--"
}
# The commands in the help of NAME: the lower-case words of its usage lines
# outside brackets, and the first words of the lines that explain them
# ("  days      SPRING and SUMMER ...", "  fit-table  the eccentricity ...").
commands_in() {
    grep -E "^(Usage: | +)([^ ]*/)?$1( |$)" <<< "$2" | sed -E 's/\[[^]]*\]//g' |
        sed -E 's/[| ]+/\n/g' | grep -xE '[a-z][a-z-]*'
    grep -oE '^  [a-z][a-z-]* {2,}' <<< "$2" | tr -d ' '
}

# check_page NAME PAGE HELP FULL_HELP
check_page() {
    local name=$1 page=$2 help=$3 full=$4
    local words options commands listed word
    [[ -n "$help" ]] || { fail "$name --help printed nothing"; return; }
    words=$(synopsis_words "$page")
    options=$(options_in "$help" | sort -u)
    commands=$(commands_in "$name" "$help" | sort -u)
    [[ "$options" == *--help* ]] || fail "$name: no option read from --help: $help"
    for word in $options $commands; do
        grep -qxF -- "$word" <<< "$words" ||
            fail "the SYNOPSIS of $name(1) lacks $word, which $name --help lists"
    done
    listed=$(options_in "$full" | sort -u)
    for word in $(options_in "$(page_text "$page")" | sort -u); do
        grep -qxF -- "$word" <<< "$listed" || fail "$name(1) names $word, which $name does not list"
    done
    echo "$name:" $options $commands
}

calc_help=$("$calc" --help)
check_page velkaris-calc "$dist/velkaris-calc.1" "$calc_help" "$calc_help"
# No display: the help needs none.
velkaris_help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$velkaris" --help)
velkaris_full=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$velkaris" --help-all)
check_page velkaris "$dist/velkaris.1" "$velkaris_help" "$velkaris_full"

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "1 passed, 0 failed"
