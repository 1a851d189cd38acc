#!/bin/bash
# Builds and runs every benchmark. docs/PERFORMANCE.md says what the figures should be.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/prepare.sh

build release kestrix-bench
bench=build/release/bin/kestrix-bench

# Each family has a process of its own, so that none is charged with the memory of another.
for family in $("$bench" --benchmark_list_tests | cut -d/ -f1 | uniq); do
    "$bench" --benchmark_filter="^$family(/|\$)"
done
