#!/usr/bin/env bash
# Prints every speed and endurance figure. Run it on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake/install-packages.sh
cmake --preset default >&2
cmake --build build --target quendrix-bench quendrix-playtest >&2
build/quendrix-bench
build/quendrix-playtest speed
build/quendrix-playtest endure
bench/check_times.sh build/quendrix-playtest
