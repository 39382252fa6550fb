# Registers the test program with CTest in shards, one process each: the
# tests of each folder of tests/ are dealt round-robin (GoogleTest's own
# sharding over the folder's suites) into shards named after the folder,
# field.1, field.2, ..., so that the slow tests of a folder spread over its
# shards. A failing shard's output names the failing test, and the last test
# started when a test crashes or hangs. Run as a script after each link of
# the test program.
#
#   TEST_PROGRAM               the test program
#   OUTPUT                     the CTest file to write
#   TESTS_PER_SHARD            tests in a shard, about
#   TESTS_PER_SHARD_BY_FOLDER  folder=count ..., for folders that differ
#   TEST_ENVIRONMENT           NAME=value ... for every shard
cmake_minimum_required(VERSION 3.25)

set(list_file "${OUTPUT}.json")
execute_process(
  COMMAND "${TEST_PROGRAM}" --gtest_list_tests "--gtest_output=json:${list_file}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT EXISTS "${list_file}")
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${TEST_PROGRAM} could not list its tests (${result}):\n${output}")
endif()
file(READ "${list_file}" listing)
file(REMOVE "${list_file}")

separate_arguments(environment UNIX_COMMAND "${TEST_ENVIRONMENT}")
separate_arguments(folder_sizes UNIX_COMMAND "${TESTS_PER_SHARD_BY_FOLDER}")

# Each suite goes with the folder of its first test's file.
set(folders "")
string(JSON suite_count LENGTH "${listing}" testsuites)
math(EXPR last_suite "${suite_count} - 1")
foreach(i RANGE ${last_suite})
  string(JSON suite GET "${listing}" testsuites ${i})
  string(JSON suite_name GET "${suite}" name)
  string(JSON test_count LENGTH "${suite}" testsuite)
  string(JSON file GET "${suite}" testsuite 0 file)
  if(file MATCHES "(^|/)tests/([^/]+)/.+$")
    set(folder "${CMAKE_MATCH_2}")
  else()
    set(folder "tests")
  endif()
  if(NOT folder IN_LIST folders)
    list(APPEND folders "${folder}")
    set(suites_${folder} "")
    set(tests_${folder} 0)
  endif()
  list(APPEND suites_${folder} "${suite_name}.*")
  math(EXPR tests_${folder} "${tests_${folder}} + ${test_count}")
endforeach()

set(text "# Written by cmake/test_shards.cmake from the test program's list of tests.\n")
list(SORT folders)
foreach(folder IN LISTS folders)
  set(per_shard ${TESTS_PER_SHARD})
  foreach(entry IN LISTS folder_sizes)
    if(entry MATCHES "^${folder}=([0-9]+)$")
      set(per_shard ${CMAKE_MATCH_1})
    endif()
  endforeach()
  math(EXPR shards "(${tests_${folder}} + ${per_shard} - 1) / ${per_shard}")
  list(JOIN suites_${folder} ":" filter)
  math(EXPR last_shard "${shards} - 1")
  foreach(shard RANGE ${last_shard})
    math(EXPR number "${shard} + 1")
    set(name "${folder}.${number}")
    set(shard_environment ${environment} "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${shard}")
    # Tests in the shard, about: the cost CTest starts the longest shards
    # first by until it has timed them.
    math(EXPR cost "${tests_${folder}} * ${TESTS_PER_SHARD} / ${per_shard} / ${shards}")
    string(APPEND text
      "add_test([==[${name}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${folder}]==] COST ${cost}\n"
      "  ENVIRONMENT [==[${shard_environment}]==])\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${text}")
