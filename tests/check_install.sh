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
            "usr/share/doc/velkaris/copyright"; do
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
zcat "$dest/usr/share/man/man1/velkaris.1.gz" | grep -q 'takes no arguments' || fail "man page"

xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    "$here/smoke_run.sh" "$dest/usr/bin/velkaris" || fail "the installed program did not open and close cleanly"

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "1 passed, 0 failed"
