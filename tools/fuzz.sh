#!/bin/sh
# Builds the fuzz targets (scenario files, command lines, wave files) with clang
# into build-fuzz/ and runs each for a few seconds from its seeds in tests/fuzz/.
# New inputs found go to a scratch directory, not into the tree; a crash fails
# the run and keeps its input there.
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH="${FUZZ_SECONDS:-15}"
# Arguments go to CMake (the test command adds -DORVENNA_WERROR=ON); what the
# build prints is shown only when it fails.
if ! build_output=$(CC=clang CXX=clang++ BUILD_DIR=build-fuzz tools/build.sh \
        -DORVENNA_FUZZ=ON -DORVENNA_DESKTOP=OFF -DBUILD_TESTING=OFF "$@" 2>&1); then
    printf '%s\n' "$build_output" >&2
    exit 1
fi
scratch=$(mktemp -d)
for target in scenario command_line wave; do
    mkdir -p "$scratch/$target"
    if ! build-fuzz/${target}_fuzzer -max_total_time="$SECONDS_EACH" -max_len=4096 \
            -artifact_prefix="$scratch/" -print_final_stats=1 "$scratch/$target" "tests/fuzz/${target}_seeds" \
            >"$scratch/$target.log" 2>&1; then
        tail -n 40 "$scratch/$target.log"
        echo "fuzz: ${target}_fuzzer failed; its input is in $scratch" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$target.log")
    echo "fuzz: ${target}_fuzzer: $runs inputs, no fault"
done
rm -rf "$scratch"
