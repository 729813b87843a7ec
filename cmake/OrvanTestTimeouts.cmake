# Every test has a timeout, so that a hang fails within minutes and names itself instead of running
# into CI's limit. A timeout is fitted to what its test does: several times the longest that its
# program's tests take on a 2-core machine running the suite (README, beside CI), so that it catches
# a hang and not a slow machine.

include(GoogleTest)

# The sanitizers' builds run several times slower; their presets scale every timeout.
set(ORVAN_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor on every test's timeout")

function(orvan_scaled_timeout out seconds)
  math(EXPR scaled "${seconds} * ${ORVAN_TEST_TIMEOUT_SCALE}")
  set(${out} ${scaled} PARENT_SCOPE)
endfunction()

# Gives the tests named after `seconds` that timeout.
#   orvan_test_timeout(60 orvan_help orvan_self_test)
function(orvan_test_timeout seconds)
  orvan_scaled_timeout(scaled ${seconds})
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${scaled})
endfunction()

# Discovers the cases of the gtest program `target`, each with the timeout TIMEOUT (seconds). Cases
# that run far longer than the rest (soaks) get their own: LONG is a list of pairs, a regular
# expression over the case's full name ("Suite.Case") and its timeout. PROPERTIES go to every case.
#   orvan_discover_tests(ui_tests TIMEOUT 120 LONG "^MusicSoakTest\\." 300 PROPERTIES ENVIRONMENT ...)
function(orvan_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "LONG;PROPERTIES")
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "orvan_discover_tests(${target}): every test needs a TIMEOUT")
  endif()
  orvan_scaled_timeout(timeout ${arg_TIMEOUT})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_LIST ${target}_TESTS
                       PROPERTIES TIMEOUT ${timeout} ${arg_PROPERTIES})
  if(NOT arg_LONG)
    return()
  endif()
  # The cases are known only when CTest reads the discovered list, so their own timeouts are set by a
  # script that CTest runs after it (the directory's include files run in order).
  set(script "# Written by orvan_discover_tests: the longer timeouts of ${target}'s soaks.\n")
  while(arg_LONG)
    list(POP_FRONT arg_LONG pattern seconds)
    if(NOT seconds)
      message(FATAL_ERROR "orvan_discover_tests(${target}): LONG \"${pattern}\" has no timeout")
    endif()
    orvan_scaled_timeout(seconds ${seconds})
    string(APPEND script
           "foreach(test IN LISTS ${target}_TESTS)\n"
           "  if(test MATCHES [==[${pattern}]==])\n"
           "    set_tests_properties(\"\${test}\" PROPERTIES TIMEOUT ${seconds})\n"
           "  endif()\n"
           "endforeach()\n")
  endwhile()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_long_timeouts.cmake)
  file(WRITE ${file} "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# A test that fails when any test of the build has no timeout, so that a new one cannot forget it.
# Call it once, after every test is added.
function(orvan_check_test_timeouts)
  add_test(NAME every_test_has_a_timeout
           COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -P ${PROJECT_SOURCE_DIR}/cmake/check_test_timeouts.cmake)
  orvan_test_timeout(120 every_test_has_a_timeout)
endfunction()
