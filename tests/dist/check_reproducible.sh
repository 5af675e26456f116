#!/usr/bin/env bash
# Makes the Debian packages twice, with scripts/package.sh, from two clones of
# the last commit in folders of different names: once from the clone's own
# folder under umask 0022 into its build-package/, once started from / under
# umask 0002 into a build folder outside the clone. Expects the
# same packages, byte for byte, no folder in them writable by the group, and
# from lintian no error, no warning and no hardening tag.
# Uncommitted changes are not in the clones.
#   check_reproducible.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
git -C "$source_dir" rev-parse --git-dir > /dev/null 2>&1 || { echo "not a git work tree: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }

first=$work/first/velkaris
second=$work/second-place/sources
for clone in "$first" "$second"; do
    git clone -q "$source_dir" "$clone" || { echo "cannot clone $source_dir"; exit 1; }
done
(umask 0022 && cd "$first" && ./scripts/package.sh) > "$work/first.log" 2>&1 ||
    { cat "$work/first.log"; exit 1; }
second_build=$work/elsewhere/packages
(umask 0002 && cd / && "$second/scripts/package.sh" "$second_build") > "$work/second.log" 2>&1 ||
    { cat "$work/second.log"; exit 1; }

packages=$(cd "$first/build-package" && ls -- *.deb)
[[ -n "$packages" ]] || { echo "FAIL: scripts/package.sh made no package"; exit 1; }
[[ "$packages" == "$(cd "$second_build" && ls -- *.deb)" ]] ||
    fail "the two builds made different packages"
for package in $packages; do
    cmp "$first/build-package/$package" "$second_build/$package" ||
        fail "$package differs between the two builds"
    # A folder is "drwxr-xr-x": nothing for the group or the others to write.
    dpkg-deb -c "$second_build/$package" | grep -E '^d....w|^d.......w' &&
        fail "$package has folders that others may write"

    tags=$(lintian -I "$second_build/$package" 2> /dev/null)
    grep -E '^[EW]: ' <<< "$tags" && fail "lintian reports errors or warnings on $package"
    grep -E 'hardening-' <<< "$tags" && fail "lintian reports missing hardening on $package"
    grep -E 'binary-has-unneeded-section' <<< "$tags" && fail "a program in $package keeps a section it needs not"
done

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "1 passed, 0 failed"
