#!/usr/bin/env bash
# Installs what is missing, builds the workstation and starts it on the bundled demo installation.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tovra
exec build/bin/tovra "$@"
