#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder,
# checks its fields and contents, and runs lintian on it.
#   check_package.sh BUILD_DIR
set -euo pipefail

build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/velkaris_*.deb)

failed=0
fail() { echo "FAIL: $*"; failed=1; }

[[ "$(dpkg-deb -f "$deb" Version)" == "1.00" ]] || fail "version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 libc6 fonts-liberation2; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-translations-l10n* ]] ||
    fail "Recommends lacks qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/velkaris ./usr/bin/velkaris-calc ./usr/share/man/man1/velkaris-calc.1.gz \
            ./usr/share/applications/org.velkaris.Velkaris.desktop \
            ./usr/share/metainfo/org.velkaris.Velkaris.metainfo.xml; do
    [[ "$contents" == *"$path"* ]] || fail "the package lacks $path"
done
lintian --fail-on error "$deb" 2> /dev/null || fail "lintian reports errors"

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "1 passed, 0 failed"
