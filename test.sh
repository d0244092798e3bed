#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# Tests labelled "long" (multi-gigabyte archives and the like) run with: ctest --test-dir build -L long
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)" -LE long
# ctest runs each test in a process of its own; every program also passes run whole, and
# shuffled under three seeds.
bash scripts/whole-test-programs.sh build
