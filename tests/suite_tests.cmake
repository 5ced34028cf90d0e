# Lists the test program's suites and writes CTEST_FILE with one CTest test
# per suite, which runs the suite's tests in one process. The program's
# start (the sanitizers' set-up, its globals) costs more than most tests,
# and every fixture starts from the boot's state, so a suite's tests need
# no process each. The suites named in LONG_SUITES (those that play the
# game for minutes) start with the whole-program runs, before the rest.
# Run after each build of TEST_EXECUTABLE.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
  RESULT_VARIABLE rc OUTPUT_VARIABLE listed ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests: exit status ${rc}: ${err}")
endif()
string(REPLACE "\n" ";" lines "${listed}")
string(REPLACE "," ";" LONG_SUITES "${LONG_SUITES}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line: its name, a dot, and a type parameter's comment if any.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( *#.*)?$")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND script "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
    if(suite IN_LIST LONG_SUITES)
      string(APPEND script "set_tests_properties([==[${suite}]==] PROPERTIES COST 100)\n")
    endif()
  endif()
endforeach()
if(script STREQUAL "")
  message(FATAL_ERROR "${TEST_EXECUTABLE} listed no suites: [${listed}]")
endif()
file(WRITE ${CTEST_FILE} "${script}")
