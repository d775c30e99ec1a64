# Instrumented builds, each in a build folder of its own (tools/sanitize.sh,
# tools/fuzz.sh):
#   RP16_SANITIZE=ON  everything with AddressSanitizer and
#                     UndefinedBehaviorSanitizer; any undefined behaviour
#                     stops the program, so the test that met it fails.
#   RP16_FUZZ=ON      (clang) the same, plus coverage for libFuzzer; the fuzz
#                     targets link libFuzzer instead of the replay driver.
# Qt comes from the system and is not instrumented; what it alone leaks is
# listed in tools/sanitize/lsan.supp.
option(RP16_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RP16_FUZZ "Build the fuzz targets with libFuzzer (clang); implies RP16_SANITIZE" OFF)
option(RP16_BUILD_BENCH "Build the benchmarks" ON)

if(RP16_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "RP16_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  set(RP16_SANITIZE ON CACHE BOOL "" FORCE)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(RP16_SANITIZER_ENV "")
if(RP16_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Every test and every program a test starts reports through these.
  set(supp ${CMAKE_SOURCE_DIR}/tools/sanitize)
  list(APPEND RP16_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
    "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${supp}/ubsan.supp")
endif()
