# rp16_add_test(NAME [PLAIN_LITERALS] SOURCES... LIBS libs...)
# One Qt Test executable per folder; widgets run on the offscreen platform.
function(rp16_add_test name)
  # PLAIN_LITERALS: the test's tables are written in plain string literals.
  cmake_parse_arguments(T "PLAIN_LITERALS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # test_language.h: a test's texts in the language it asserts, from the
  # translation files the build makes.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/texts)
  add_dependencies(${name} rp16_translations)
  # A test's own code waits on events and the line, never on the processor:
  # unoptimised it compiles a quarter faster, while the code under test keeps
  # the build's flags.
  target_compile_options(${name} PRIVATE -O0)
  # Its QTRY_ waits look every few milliseconds (tests/support/quick_try.h),
  # which comes before the test's own first line.
  if(T_PLAIN_LITERALS)
    target_compile_options(${name} PRIVATE -UQT_NO_CAST_FROM_ASCII)
  endif()
  target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/quick_try.h)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  # Backups of any read or write a test makes land in the build tree, never in
  # the real home; a test that looks at them sets a folder of its own. No
  # unsaved changes are kept for recovery (an empty folder), so that no test
  # meets another's at its start; the tests of recovery name a folder.
  set(env QT_QPA_PLATFORM=offscreen RP16_BIN_DIR=${RP16_BIN_DIR} RP16_DATA_DIR=${RP16_DATA_DIR}
    RP16_SOURCE_DIR=${CMAKE_SOURCE_DIR} RP16_BACKUP_DIR=${CMAKE_BINARY_DIR}/test-backups RP16_RECOVERY_DIR=
    ${RP16_SANITIZER_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
