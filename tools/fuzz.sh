#!/usr/bin/env bash
# Builds one fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ (or $RP16_FUZZ_BUILD_DIR) and
# fuzzes it for SECONDS seconds (default 60).
#
#   tools/fuzz.sh TARGET [SECONDS [LIBFUZZER_OPTION...]]
#   tools/fuzz.sh --list
#
# TARGET is a name of tests/fuzz/CMakeLists.txt (leading_number, image_file,
# ...). It starts from the committed seeds in tests/fuzz/corpus/TARGET and
# keeps what it finds new in build-fuzz/corpus/TARGET; an input that breaks a
# property is saved in build-fuzz/findings/TARGET/ and the run stops with
# exit code 1. Replay one with: build-fuzz/tests/fuzz/fuzz_TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=$(sed -n 's/^rp16_add_fuzz_target(\([a-z0-9_]*\)[ )].*$/\1/p' tests/fuzz/CMakeLists.txt)
if [ "${1:-}" = "--list" ]; then
  echo "$targets"
  exit 0
fi
target=${1:-}
if [ -z "$target" ] || ! grep -qx "$target" <<<"$targets"; then
  echo "usage: tools/fuzz.sh TARGET [SECONDS [LIBFUZZER_OPTION...]]; targets:" $targets >&2
  exit 2
fi
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))

./tools/install-deps.sh
build_dir=${RP16_FUZZ_BUILD_DIR:-build-fuzz}
mkdir -p "$build_dir"
# Several targets may be fuzzed at once: their builds take turns, since they
# share one build folder; the fuzzing itself runs side by side.
(
  flock 9
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="${RP16_FUZZ_CXX:-clang++-14}" -DRP16_FUZZ=ON -DRP16_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build_dir" -j"$(nproc)" --target "fuzz_$target"
) 9>"$build_dir/.build-lock"

work=$build_dir/corpus/$target
findings=$build_dir/findings/$target
mkdir -p "$work" "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$PWD/tools/sanitize/ubsan.supp}
# The settings file's typed values (@Variant(...)) make QSettings read a Qt
# data stream, which reserves as much memory as its bytes claim (gigabytes
# for a few bytes) and never touches it: a normal build takes that in its
# stride (10 MB, also under ulimit -v 2 GB), so only far larger requests count.
limits=()
case $target in
  settings_file) limits=(-malloc_limit_mb=65536) ;;
esac
# New inputs go into the first folder only; the committed seeds stay as they are.
exec "$build_dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$findings/" "${limits[@]}" "$@" "$work" "tests/fuzz/corpus/$target"
