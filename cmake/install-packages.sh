#!/usr/bin/env bash
# Installs whatever packages.txt lists and this machine lacks. The package tools' own output goes to a log, which is
# shown only if they fail.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the counterparts of packages.txt yourself if the build fails." >&2
    exit 0
fi

missing=()
for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
        missing+=("$package")
done
[[ ${#missing[@]} -gt 0 ]] || exit 0

mkdir -p build
log=$PWD/build/install-packages.log
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}" >&2
if [[ ${#missing[@]} -gt 20 ]]; then
    echo "With what they need, a fresh Debian 12 gets some 330 packages, about 270 MB to download, in a few minutes." \
        "The first build after them takes some 25 processor-minutes: about 7 minutes on 4 cores." >&2
fi
echo "The package tools' output goes to $log." >&2
as_root=()
[[ $EUID -eq 0 ]] || as_root=(sudo)
if ! {
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing the packages failed; the output above is also in $log." >&2
    exit 1
fi
echo "Installed." >&2
