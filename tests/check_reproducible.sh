#!/usr/bin/env bash
# Makes the Debian package twice, with scripts/package.sh, from two clones of
# the last commit in folders of different names, and expects the same bytes;
# lintian must find no error, no warning and no hardening tag in it.
# Uncommitted changes are not in the clones.
#   check_reproducible.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
git -C "$source_dir" rev-parse --git-dir > /dev/null 2>&1 || { echo "not a git work tree: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }

for folder in first/velkaris second-place/sources; do
    git clone -q "$source_dir" "$work/$folder" || { echo "cannot clone $source_dir"; exit 1; }
    if ! (cd "$work/$folder" && ./scripts/package.sh > "$work/package.log" 2>&1); then
        cat "$work/package.log"
        exit 1
    fi
done
first=$(ls "$work"/first/velkaris/build-package/velkaris_*.deb)
second=$(ls "$work"/second-place/sources/build-package/velkaris_*.deb)
cmp "$first" "$second" || fail "the two packages differ"

tags=$(lintian -I "$first" 2> /dev/null)
grep -E '^[EW]: ' <<< "$tags" && fail "lintian reports errors or warnings"
grep -E 'hardening-' <<< "$tags" && fail "lintian reports missing hardening"
grep -E 'binary-has-unneeded-section' <<< "$tags" && fail "a program keeps a section it needs not"

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "1 passed, 0 failed"
