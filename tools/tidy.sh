#!/bin/bash
# Runs clang-tidy over src/ and fails on any finding. JOBS limits how many run at once.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/prepare.sh

# Clang cannot read GCC's precompiled headers. Joining the sources into larger units saves parsing the standard
# headers for each file instead; in return, the file-local names of neighbouring files have to differ.
cmake --preset release -B build/tidy --log-level=WARNING \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null

grep -oP '"file": "\K.*/build/tidy/src/[^"]*' build/tidy/compile_commands.json |
    xargs -d '\n' -n 1 -P "${JOBS:-$(job_count)}" clang-tidy --quiet -p build/tidy 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'
say "clang-tidy has nothing to report."
