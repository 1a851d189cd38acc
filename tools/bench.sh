#!/bin/bash
# tools/bench.sh          builds and runs every benchmark
# tools/bench.sh PATTERN  runs those whose name matches
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/prepare.sh

build release kestrix-bench
bench=build/release/bin/kestrix-bench

# Each family has a process of its own, so that none is charged with the memory of another.
"$bench" --benchmark_list_tests --benchmark_filter="${1:-.}" | cut -d/ -f1 | uniq | while read -r family; do
    names=$("$bench" --benchmark_list_tests --benchmark_filter="${1:-.}" | grep -E "^$family(/|$)" | paste -sd'|')
    "$bench" --benchmark_filter="^($names)$" </dev/null
done
