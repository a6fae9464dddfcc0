# SPDX-License-Identifier: MIT
# quorvane_test(<name> GTEST|QTEST SOURCES <file>... [LIBRARIES <target>...]
#               [LABELS <label>...] [ENVIRONMENT <VAR=value>...]
#               [DEFINITIONS <NAME=value>...] [DEPENDS <target>...]
#               [TIMEOUT <seconds>] [WHOLE])
#
# One test executable, built, linked and registered with CTest:
#   GTEST   GoogleTest with its main; each test case becomes a CTest test
#           (gtest_discover_tests), or, with WHOLE, the executable is one test.
#   QTEST   Qt Test: moc on, Qt6::Test linked, the executable is one test.
# ENVIRONMENT is set for every test it registers; DEPENDS names targets the
# tests run (a program they start), built before the executable.
function(quorvane_test nome tipo)
  cmake_parse_arguments(PARSE_ARGV 2 arg "WHOLE" "TIMEOUT"
    "SOURCES;LIBRARIES;LABELS;ENVIRONMENT;DEFINITIONS;DEPENDS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorvane_test(${nome}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "quorvane_test(${nome}): no SOURCES")
  endif()

  add_executable(${nome} ${arg_SOURCES})
  target_link_libraries(${nome} PRIVATE ${arg_LIBRARIES})
  if(arg_DEFINITIONS)
    target_compile_definitions(${nome} PRIVATE ${arg_DEFINITIONS})
  endif()
  if(arg_DEPENDS)
    add_dependencies(${nome} ${arg_DEPENDS})
  endif()

  set(proprieta LABELS "${arg_LABELS}")
  if(arg_ENVIRONMENT)
    list(APPEND proprieta ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  if(arg_TIMEOUT)
    list(APPEND proprieta TIMEOUT ${arg_TIMEOUT})
  endif()

  if(tipo STREQUAL "GTEST")
    target_link_libraries(${nome} PRIVATE GTest::gtest_main)
    if(arg_WHOLE)
      add_test(NAME ${nome} COMMAND ${nome})
      set_tests_properties(${nome} PROPERTIES ${proprieta})
    else()
      gtest_discover_tests(${nome} PROPERTIES ${proprieta})
    endif()
  elseif(tipo STREQUAL "QTEST")
    set_target_properties(${nome} PROPERTIES AUTOMOC ON)
    target_link_libraries(${nome} PRIVATE Qt6::Test)
    add_test(NAME ${nome} COMMAND ${nome})
    set_tests_properties(${nome} PROPERTIES ${proprieta})
  else()
    message(FATAL_ERROR "quorvane_test(${nome}): the kind is GTEST or QTEST, not '${tipo}'")
  endif()
endfunction()
