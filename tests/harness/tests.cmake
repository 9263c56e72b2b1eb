# Tests of the Windows build, run under Wine by ctest.
#
# Every test shares one Wine prefix in the build folder: the fixture's setup test makes
# it once (and reuses a complete one), its cleanup test ends its wineserver. A test on
# the screen gets an Xvfb display of its own; the tests run one at a time, because
# they share the prefix's wineserver.

include(${CMAKE_SOURCE_DIR}/bench/minimal/minimal.cmake)

# Posts a close request to one of the program's windows from another process.
add_executable(closer WIN32 ${CMAKE_SOURCE_DIR}/tests/e2e/closer.c)
target_link_options(closer PRIVATE -static-libgcc)


find_program(WINE_PROGRAM wine REQUIRED)
find_program(PYTHON3_PROGRAM python3 REQUIRED)

set(GLIMMERACK_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(HARNESS ${CMAKE_SOURCE_DIR}/tests/e2e/harness.py)
# Wine's own dialogs (Mono, Gecko) stay away; HOME holds the null sound device.
set(WINE_TEST_ENV
  "WINEPREFIX=${GLIMMERACK_WINEPREFIX}"
  "WINEDEBUG=-all"
  "WINEDLLOVERRIDES=mscoree,mshtml="
  "HOME=${CMAKE_BINARY_DIR}/wine-home"
  "WINE=${WINE_PROGRAM}"
  "BUILD_DIR=${CMAKE_BINARY_DIR}"
  "SOURCE_DIR=${CMAKE_SOURCE_DIR}")

add_test(NAME wine_prefix_setup COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/prefix.sh setup)
add_test(NAME wine_prefix_cleanup COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/prefix.sh cleanup)
set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300)
set_tests_properties(wine_prefix_cleanup PROPERTIES FIXTURES_CLEANUP wine_prefix TIMEOUT 60)
set(WINE_TESTS wine_prefix_setup wine_prefix_cleanup)

function(glimmerack_wine_test name)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_prefix RUN_SERIAL ON)
  set_property(GLOBAL APPEND PROPERTY GLIMMERACK_WINE_TESTS ${name})
endfunction()

if(TARGET win32_tests)
  add_test(NAME win32_tests
    COMMAND ${PYTHON3_PROGRAM} ${HARNESS} with-display -- ${WINE_PROGRAM} $<TARGET_FILE:win32_tests>
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(win32_tests PROPERTIES TIMEOUT 600)
  glimmerack_wine_test(win32_tests)
endif()

file(GLOB E2E_PY_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.py)
foreach(script ${E2E_PY_TESTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.${name} COMMAND ${PYTHON3_PROGRAM} ${script}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "EXE=$<TARGET_FILE:Glimmerack>;ASSETS=${GLIMMERACK_ASSETS_DIR};MINIMAL_EXE=$<TARGET_FILE:minimal>;CLOSER_EXE=$<TARGET_FILE:closer>")
  glimmerack_wine_test(e2e.${name})
endforeach()

file(GLOB E2E_SH_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.sh)
foreach(script ${E2E_SH_TESTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.${name}
    COMMAND ${PYTHON3_PROGRAM} ${HARNESS} with-display -- bash ${script}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "EXE=$<TARGET_FILE:Glimmerack>;ASSETS=${GLIMMERACK_ASSETS_DIR}")
  glimmerack_wine_test(e2e.${name})
endforeach()

get_property(wine_tests GLOBAL PROPERTY GLIMMERACK_WINE_TESTS)
foreach(name ${WINE_TESTS} ${wine_tests})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${WINE_TEST_ENV})
endforeach()
