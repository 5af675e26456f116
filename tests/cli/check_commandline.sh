#!/usr/bin/env bash
# The command lines of both programs where there is no display: velkaris on
# the X11 platform with DISPLAY and WAYLAND_DISPLAY unset, so that anything
# that opened the display would fail. Options that only print, or that are
# wrong, must end with their status before that; Qt's own options must pass
# to Qt.
#   check_commandline.sh VELKARIS VELKARIS_CALC
set -uo pipefail

velkaris=$1
calc=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }

no_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

# One row a case: its name, the status, a pattern for standard output and
# a text for standard error (an empty one wants nothing), the arguments.
cases=(
    "help|0|--version||--help"
    "short help|0|--help-all||-h"
    "help with Qt's options|0|--platform <name>||--help-all"
    "version|0|^Velkaris 1\.00$||--version"
    "short version|0|^Velkaris 1\.00$||-V"
    "unknown long option|1||Unknown option 'bogus'|--bogus"
    "unknown word option|1||Unknown option 'bogus'|-bogus"
    "unknown option after Qt's|1||Unknown option 'bogus'|-style fusion --bogus"
    "option without its value|1||Missing value after '-platform'|-platform"
    "an argument|1||Takes no arguments, but was given 'file.txt'|file.txt"
    "a language it does not speak|1||, not 'de'.|--language de"
    "a language in capitals|1||, not 'EN'.|--language EN"
    "a language without its code|1||Missing value after '--language'|--language"
    "a language with the version|0|^Velkaris 1\.00$||--language en --version"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name status stdout stderr arguments <<< "$row"
    read -r -a args <<< "$arguments"
    no_display "$velkaris" "${args[@]}" > "$out/stdout" 2> "$out/stderr"
    got=$?
    [[ $got -eq $status ]] || fail "$name (velkaris ${args[*]}): status $got, not $status: $(cat "$out/stderr")"
    if [[ -n "$stdout" ]]; then
        grep -qE -- "$stdout" "$out/stdout" || fail "$name: standard output lacks $stdout: $(cat "$out/stdout")"
    else
        [[ ! -s "$out/stdout" ]] || fail "$name: printed $(cat "$out/stdout")"
    fi
    if [[ -n "$stderr" ]]; then
        grep -qF -- "$stderr" "$out/stderr" || fail "$name: standard error lacks $stderr: $(cat "$out/stderr")"
    else
        [[ ! -s "$out/stderr" ]] || fail "$name: wrote to standard error $(cat "$out/stderr")"
    fi
done

# The help in the language of the interface, its usage line naming the
# program, not the path that started it.
for row in "en|^Usage: velkaris \[options\]$|Prints the version" "ru|^Использование: velkaris \[параметры\]$|Печатает версию"; do
    IFS='|' read -r language usage line <<< "$row"
    help=$(LANGUAGE=$language LANG=C.UTF-8 no_display "$velkaris" --help)
    head -n 1 <<< "$help" | grep -qE -- "$usage" || fail "velkaris --help in $language: the usage line is $(head -n 1 <<< "$help")"
    grep -qF -- "$line" <<< "$help" || fail "velkaris --help in $language lacks $line: $help"
done

# With no display to open, whatever platform Qt would choose: one line that
# says so and names velkaris-calc, in the language, and status 1, not Qt's
# fatal message and an abort.
for row in "en|no display" "ru|нет дисплея"; do
    IFS='|' read -r language words <<< "$row"
    LANGUAGE=$language LANG=C.UTF-8 env -u QT_QPA_PLATFORM DISPLAY= WAYLAND_DISPLAY= "$velkaris" > "$out/stdout" 2> "$out/stderr"
    got=$?
    [[ $got -eq 1 ]] || fail "velkaris with no display in $language: status $got, not 1: $(cat "$out/stderr")"
    [[ ! -s "$out/stdout" ]] || fail "velkaris with no display printed $(cat "$out/stdout")"
    [[ $(wc -l < "$out/stderr") -eq 1 ]] || fail "velkaris with no display in $language wrote not one line: $(cat "$out/stderr")"
    grep -qF -- "$words" "$out/stderr" && grep -qF velkaris-calc "$out/stderr" ||
        fail "velkaris with no display in $language: $(cat "$out/stderr")"
done

# Starts velkaris with the arguments and waits until its event loop waits
# for events (its main thread asleep in poll), then stops it; fails when it
# ends before that. Where the kernel does not tell where a process sleeps,
# a second alive stands for it.
runs_until_stopped() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$velkaris" "$@" > "$out/stderr" 2>&1 &
    local pid=$! waited=0
    while kill -0 "$pid" 2> /dev/null; do
        local wchan
        wchan=$(cat "/proc/$pid/wchan" 2> /dev/null || true)
        if [[ "$wchan" == *poll* ]] || { [[ "$wchan" == 0 || -z "$wchan" ]] && [[ $waited -ge 20 ]]; }; then
            kill "$pid"
            wait "$pid" 2> /dev/null
            return 0
        fi
        sleep 0.05
        waited=$((waited + 1))
        [[ $waited -lt 600 ]] || { kill -9 "$pid"; fail "velkaris $*: no event loop after 30 s"; return 1; }
    done
    wait "$pid"
    fail "velkaris $* did not run: status $?: $(cat "$out/stderr")"
}

# Qt's options reach Qt: -platform puts the window on the offscreen
# platform, which needs no display, and the program runs until stopped.
runs_until_stopped -platform offscreen -reverse
# And so does the language beside them.
for language in en ru; do
    runs_until_stopped --language "$language" -platform offscreen
done

for version in --version -V; do
    [[ "$("$calc" "$version")" == "velkaris-calc 1.00" ]] || fail "velkaris-calc $version: $("$calc" "$version" 2>&1)"
done

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "1 passed, 0 failed"
