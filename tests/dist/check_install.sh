#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed tree:
# the program, its menu entry, icons, AppStream description and man page;
# then starts the installed program and closes it with "Выход".
#   check_install.sh BUILD_DIR
set -euo pipefail

build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

DESTDIR="$dest" cmake --install "$build" --prefix /usr > /dev/null

id=org.velkaris.Velkaris
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for program in velkaris velkaris-calc; do
    [[ -x "$dest/usr/bin/$program" ]] || fail "usr/bin/$program is missing or not executable"
done
[[ "$("$dest/usr/bin/velkaris-calc" --version)" == "velkaris-calc 1.00" ]] || fail "velkaris-calc --version"
for file in "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/man/man1/velkaris.1.gz" "usr/share/man/man1/velkaris-calc.1.gz" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            "usr/share/doc/velkaris/copyright" "usr/share/doc/velkaris/README.md"; do
    [[ -s "$dest/$file" ]] || fail "$file is missing"
done
for side in 16 32 48 64 128 256; do
    icon="$dest/usr/share/icons/hicolor/${side}x${side}/apps/$id.png"
    if [[ ! -s "$icon" ]]; then
        fail "the ${side}x${side} icon is missing"
    elif ! file "$icon" | grep -q "PNG image data, $side x $side,"; then
        fail "the ${side}x${side} icon is $(file -b "$icon")"
    fi
done

desktop-file-validate "$dest/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -q '^Icon=org.velkaris.Velkaris$' "$dest/usr/share/applications/$id.desktop" || fail "Icon= is not the application id"
grep -q '^Comment\[ru\]=' "$dest/usr/share/applications/$id.desktop" || fail "no Russian comment"
appstreamcli validate --no-net "$dest/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
# The two languages of the interface, in the list and in the description.
for lang in ru en; do
    grep -q "<lang[^>]*>$lang</lang>" "$dest/usr/share/metainfo/$id.metainfo.xml" ||
        fail "the AppStream description lists no language $lang"
done
grep -q 'The interface is in Russian and English\.' "$dest/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream description does not name the interface's languages"
zcat "$dest/usr/share/man/man1/velkaris.1.gz" | grep -q 'velkaris\\-calc (1)' || fail "the man page names no velkaris-calc(1)"
grep -q '^StartupNotify=true$' "$dest/usr/share/applications/$id.desktop" || fail "no StartupNotify"

# --help and --version print and end, even where there is no display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$dest/usr/bin/velkaris" --version 2>&1) ||
    fail "velkaris --version failed: $version"
[[ "$version" == "Velkaris 1.00" ]] || fail "velkaris --version printed: $version"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$dest/usr/bin/velkaris" --help 2>&1) ||
    fail "velkaris --help failed: $help"
[[ "$help" == *--version* && "$help" == *velkaris-calc* ]] || fail "velkaris --help printed: $help"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$dest/usr/bin/velkaris" --no-such-option > /dev/null 2>&1 ||
    status=$?
[[ $status -eq 1 ]] || fail "velkaris --no-such-option ended with status $status, not 1"

"$here/../support/xvfb_run.sh" "$here/../support/smoke_run.sh" "$dest/usr/bin/velkaris" \
    "$(sed -n 's/^StartupWMClass=//p' "$dest/usr/share/applications/$id.desktop")" ||
    fail "the installed program did not open and close cleanly, as its desktop entry's window"

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "1 passed, 0 failed"
