# CTest entries of a GoogleTest program, one a test suite: `<program>:<Suite>` runs the program
# with --gtest_filter=<Suite>.*, so that the suite's tests share one process (the programs start
# in tens of milliseconds, a virtual display in longer, and most tests take less) while a failing
# test is still named by its suite's entry and, in the output, by its own name.
#
# darvello_test_suites(<target> [ENVIRONMENT <var=value>...] [RESOURCE_LOCK <name>]
#                      [EXCLUDE <suite>...] [SERIAL <suite>...])
# registers the entries: the suites are read from the built program by `--gtest_list_tests`
# when CTest runs (as gtest_discover_tests' PRE_TEST mode does), again whenever the program is
# newer than the list. Every entry gets the environment (all of it: each variable an element of
# the list), the resource lock when one is named, and SKIP_RETURN_CODE 77, the exit code of a
# run whose every test skipped (tests/testing/test_main.cpp). EXCLUDE leaves out suites that
# other entries run in an environment of their own; SERIAL names suites that measure time and
# run with no other entry beside them (RUN_SERIAL), so that the machine is theirs.
#
# When CTest reads the generated include file, this file is included again with suite_program
# set, and lists the suites.
if(DEFINED suite_program)
  if(NOT EXISTS "${suite_program}")
    add_test("${suite_prefix}_NOT_BUILT" "${suite_prefix}_NOT_BUILT")
    return()
  endif()
  if(NOT EXISTS "${suite_list}" OR NOT "${suite_list}" IS_NEWER_THAN "${suite_program}" OR
     NOT "${suite_list}" IS_NEWER_THAN "${suite_include}" OR
     NOT "${suite_list}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    execute_process(COMMAND "${suite_program}" --gtest_list_tests
                    WORKING_DIRECTORY "${suite_directory}" TIMEOUT 60
                    OUTPUT_VARIABLE listed ERROR_VARIABLE listing_errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${suite_program} could not list its tests (${status}):\n"
                          "${listed}${listing_errors}")
    endif()
    string(REPLACE "\n" ";" lines "${listed}")
    # The suites in the order listed, each with its number of tests.
    set(suites "")
    set(suite "")
    foreach(line IN LISTS lines)
      # A suite's line: its name and a dot (a typed or parameterised suite's has a comment after);
      # its tests' lines follow, indented.
      if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
        set(suite "${CMAKE_MATCH_1}")
        list(FIND suite_exclude "${suite}" excluded)  # (CTest reads this without IN_LIST)
        if(excluded EQUAL -1)
          list(APPEND suites "${suite}")
          string(MAKE_C_IDENTIFIER "${suite}" key)
          set(count_${key} 0)
        else()
          set(suite "")
        endif()
      elseif(line MATCHES "^  [A-Za-z_]" AND NOT suite STREQUAL "")
        math(EXPR count_${key} "${count_${key}} + 1")
      endif()
    endforeach()
    set(script "")
    set(found 0)
    foreach(suite IN LISTS suites)
      math(EXPR found "${found} + 1")
      string(MAKE_C_IDENTIFIER "${suite}" key)
      # CTest starts the entries of the highest cost first (until it has measured them): those
      # holding the lock first, so that they run beside the others rather than alone at the
      # end, and the larger suites before the smaller ones.
      set(cost "${count_${key}}")
      if(suite_lock)
        math(EXPR cost "${cost} + 1000")
      endif()
      set(name "${suite_prefix}:${suite}")
      string(APPEND script
        "add_test([==[${name}]==] [==[${suite_program}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${suite_directory}]==]"
        " SKIP_RETURN_CODE 77 COST ${cost} ENVIRONMENT [==[${suite_environment}]==]")
      if(suite_lock)
        string(APPEND script " RESOURCE_LOCK [==[${suite_lock}]==]")
      endif()
      list(FIND suite_serial "${suite}" serial)
      if(NOT serial EQUAL -1)
        string(APPEND script " RUN_SERIAL TRUE")
      endif()
      string(APPEND script ")\n")
    endforeach()
    if(found EQUAL 0)
      message(FATAL_ERROR "${suite_program} listed no test suite:\n${listed}")
    endif()
    file(WRITE "${suite_list}" "${script}")
  endif()
  include("${suite_list}")
  return()
endif()

function(darvello_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RESOURCE_LOCK" "ENVIRONMENT;EXCLUDE;SERIAL")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(suite_program [==[$<TARGET_FILE:${target}>]==])
set(suite_prefix [==[${target}]==])
set(suite_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(suite_list [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(suite_include [==[${include_file}]==])
set(suite_environment [==[${arg_ENVIRONMENT}]==])
set(suite_lock [==[${arg_RESOURCE_LOCK}]==])
set(suite_exclude [==[${arg_EXCLUDE}]==])
set(suite_serial [==[${arg_SERIAL}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
