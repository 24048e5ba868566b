#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite headless; then checks
# the code in two more builds, each in a folder of its own. Warnings are errors in all three.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
export QT_QPA_PLATFORM=offscreen

# The main build (RelWithDebInfo) and the whole suite; the arguments go to ctest.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANOR_WERROR=ON >/dev/null
cmake --build build
(cd build && ctest --output-on-failure -j "$(nproc)" "$@")

# The program and its libraries in Release (-O3): what only the optimiser warns of stops us
# here, not a packager's build.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANOR_WERROR=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release --target brevanor

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer (without the
# fuzz target and the benchmarks): any finding fails its test. The arguments go to ctest too.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBREVANOR_WERROR=ON \
  -DBREVANOR_SANITIZE=ON >/dev/null
cmake --build build-sanitize
(cd build-sanitize && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$(nproc)" "$@")
