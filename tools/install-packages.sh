#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing. On a system other than Debian 12 it names them and stops.
set -euo pipefail
mapfile -t wanted < <(grep -Ev '^(#|$)' "$(dirname "$0")/../packages.txt")

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' 2>/dev/null | sed -n 's/^installed //p' || true)
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

if [ "$(. /etc/os-release 2>/dev/null && echo "$ID ${VERSION_ID:-}")" != "debian 12" ]; then
    echo "This is not Debian 12. Install your system's equivalents of these packages, then use the CMake presets:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
