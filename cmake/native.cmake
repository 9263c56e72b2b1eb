# Native build: the portable code, its unit tests, and the tools that make the art
# and the melodies.
find_package(GTest REQUIRED)
include(GoogleTest)

add_subdirectory(tools)

file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(unit_tests ${UNIT_TEST_SOURCES})
target_link_libraries(unit_tests PRIVATE glimmerack_core GTest::gtest GTest::gtest_main GTest::gmock)
target_compile_definitions(unit_tests PRIVATE GLIMMERACK_ASSETS="${GLIMMERACK_ASSETS_DIR}")
add_dependencies(unit_tests assets)
gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60)

file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/native/*.cpp)
foreach(src ${BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE glimmerack_core)
  target_compile_definitions(${name} PRIVATE GLIMMERACK_ASSETS="${GLIMMERACK_ASSETS_DIR}")
endforeach()
