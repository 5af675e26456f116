#!/usr/bin/env bash
# Installs the Debian packages of the given purposes (build, test) from
# scripts/debian-packages.txt that are not installed yet. Does nothing when
# all are there; uses apt-get as root and sudo otherwise.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
purposes=" $* "

missing=()
while read -r purpose package _; do
    [[ -z "${purpose:-}" || "$purpose" == \#* ]] && continue
    [[ "$purposes" == *" $purpose "* ]] || continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done < "$here/debian-packages.txt"

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
