#!/usr/bin/env bash
# Builds the Debian packages from the build folder into a temporary folder,
# checks their fields and contents, and runs lintian on them: velkaris, the
# windows, and velkaris-calc, which must need Qt Core only.
#   check_package.sh BUILD_DIR
set -euo pipefail

build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# field PACKAGE FIELD: the field of the package, empty when it has none.
field() { dpkg-deb -f "$out/$1"_*.deb "$2"; }
# has PACKAGE PATH: whether the package ships the path.
has() { dpkg-deb -c "$out/$1"_*.deb | awk '{print $6}' | grep -qxF "./$2"; }

for package in velkaris velkaris-calc; do
    ls "$out/$package"_*.deb > /dev/null 2>&1 || { echo "FAIL: no package $package"; exit 1; }
    [[ "$(field $package Version)" == "1.00" ]] || fail "$package: version is $(field $package Version)"
    has $package "usr/share/doc/$package/copyright" || fail "$package lacks its copyright"
    has $package "usr/share/doc/$package/changelog.gz" || fail "$package lacks its changelog"
    lintian --fail-on error "$out/$package"_*.deb 2> /dev/null || fail "lintian reports errors on $package"
done

depends=$(field velkaris Depends)
for needed in libqt6widgets6 libqt6svg6 libc6 fonts-liberation2; do
    [[ "$depends" == *"$needed"* ]] || fail "velkaris: Depends lacks $needed: $depends"
done
recommends=$(field velkaris Recommends)
for wanted in "velkaris-calc (= 1.00)" qt6-translations-l10n; do
    [[ "$recommends" == *"$wanted"* ]] || fail "velkaris: Recommends lacks $wanted: $recommends"
done
[[ "$(field velkaris Description)" == *"The interface is in Russian and English."* ]] ||
    fail "velkaris: the description does not name the interface's languages"
for path in usr/bin/velkaris usr/share/man/man1/velkaris.1.gz \
            usr/share/applications/org.velkaris.Velkaris.desktop \
            usr/share/metainfo/org.velkaris.Velkaris.metainfo.xml \
            usr/share/doc/velkaris/README.md; do
    has velkaris "$path" || fail "velkaris lacks $path"
done

# velkaris-calc, for a host without a display: Qt Core and the C and C++
# libraries, nothing of the windows.
depends=$(field velkaris-calc Depends)
for needed in libqt6core6 libc6 libstdc++6; do
    [[ "$depends" == *"$needed"* ]] || fail "velkaris-calc: Depends lacks $needed: $depends"
done
for unwanted in libqt6gui6 libqt6widgets6 libqt6svg6 fonts- velkaris,; do
    [[ "$depends," != *"$unwanted"* ]] || fail "velkaris-calc: Depends names $unwanted: $depends"
done
[[ -z "$(field velkaris-calc Recommends)" ]] || fail "velkaris-calc recommends $(field velkaris-calc Recommends)"
for path in usr/bin/velkaris-calc usr/share/man/man1/velkaris-calc.1.gz; do
    has velkaris-calc "$path" || fail "velkaris-calc lacks $path"
done
# No file in both: the two install side by side.
both=$(comm -12 <(dpkg-deb -c "$out"/velkaris_*.deb | awk '$1 !~ /^d/ {print $6}' | sort) \
                <(dpkg-deb -c "$out"/velkaris-calc_*.deb | awk '$1 !~ /^d/ {print $6}' | sort))
[[ -z "$both" ]] || fail "files in both packages: $both"

# Every picture and file that the installed README links to is beside it.
mkdir "$out/root"
dpkg-deb -x "$out"/velkaris_*.deb "$out/root"
doc=$out/root/usr/share/doc/velkaris
links=$(grep -oE '\]\([^)#]+\)' "$doc/README.md" | sed -E 's/^\]\((.*)\)$/\1/' | grep -vE '^[a-z]+:' || true)
[[ -n "$links" ]] || fail "the README links to nothing: the check reads it wrongly"
for link in $links; do
    [[ -s "$doc/$link" ]] || fail "the installed README links to $link, which is not beside it"
done

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "1 passed, 0 failed"
