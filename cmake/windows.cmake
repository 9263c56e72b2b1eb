# Windows build: Glimmerack.exe, the Windows test binary and the tests under Wine.
include(ExternalProject)
enable_language(RC)

# The asset tools run on the build machine, so they are built with its own compiler.
set(GLIMMERACK_ASSETS_DIR ${CMAKE_BINARY_DIR}/host-tools/assets)
ExternalProject_Add(host_tools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools
  BINARY_DIR ${CMAKE_BINARY_DIR}/host-tools
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE= -DCMAKE_BUILD_TYPE=Release -DGLIMMERACK_SOURCE_DIR=${CMAKE_SOURCE_DIR}
  BUILD_COMMAND ${CMAKE_COMMAND} --build . --target assets
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

set(STATIC_FLAGS -static -static-libgcc -static-libstdc++)

file(GLOB WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/win32/*.cpp)
list(REMOVE_ITEM WIN32_SOURCES ${CMAKE_SOURCE_DIR}/win32/main.cpp)
add_library(glimmerack_win32 STATIC ${WIN32_SOURCES})
target_link_libraries(glimmerack_win32 PUBLIC glimmerack_core winmm gdi32 user32 comctl32 advapi32 kernel32)
target_compile_definitions(glimmerack_win32 PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501)

set(RC_FILE ${CMAKE_SOURCE_DIR}/resources/glimmerack.rc)
set_source_files_properties(${RC_FILE} PROPERTIES
  OBJECT_DEPENDS "${GLIMMERACK_ASSETS_DIR}/tree.bmp")
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${GLIMMERACK_ASSETS_DIR} -I${CMAKE_SOURCE_DIR}/resources -I${CMAKE_SOURCE_DIR}")

add_executable(Glimmerack WIN32 ${CMAKE_SOURCE_DIR}/win32/main.cpp ${RC_FILE})
target_link_libraries(Glimmerack PRIVATE glimmerack_win32)
target_link_options(Glimmerack PRIVATE ${STATIC_FLAGS} -mwindows)
add_dependencies(Glimmerack host_tools)
# The exe users copy carries no debug information: it goes to Glimmerack.exe.debug
# beside it, which a debugger finds through the exe's debug link. (Wine copies every
# section of an exe into memory, so debug sections left in would cost memory too.)
if(CMAKE_OBJCOPY)
  add_custom_command(TARGET Glimmerack POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:Glimmerack> $<TARGET_FILE_NAME:Glimmerack>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --strip-unneeded
            --add-gnu-debuglink=$<TARGET_FILE_NAME:Glimmerack>.debug $<TARGET_FILE_NAME:Glimmerack>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:Glimmerack>
    VERBATIM)
endif()

# gtest for Windows, from the sources of Debian's googletest package.
set(GTEST_SRC /usr/src/googletest/googletest)
add_library(gtest_win STATIC ${GTEST_SRC}/src/gtest-all.cc ${GTEST_SRC}/src/gtest_main.cc)
target_include_directories(gtest_win PUBLIC ${GTEST_SRC}/include PRIVATE ${GTEST_SRC})
target_compile_options(gtest_win PRIVATE -w)

file(GLOB WIN32_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win32/*.cpp)
if(WIN32_TEST_SOURCES)
  add_executable(win32_tests ${WIN32_TEST_SOURCES} ${RC_FILE})
  target_link_libraries(win32_tests PRIVATE glimmerack_win32 gtest_win)
  target_link_options(win32_tests PRIVATE ${STATIC_FLAGS})
  add_dependencies(win32_tests host_tools)
endif()

include(${CMAKE_SOURCE_DIR}/tests/harness/tests.cmake)

# Benchmarks print figures and never fail a build.
foreach(bench region_bench frame_bench)
  add_executable(${bench} ${CMAKE_SOURCE_DIR}/bench/win32/${bench}.cpp ${RC_FILE})
  target_link_libraries(${bench} PRIVATE glimmerack_win32)
  target_link_options(${bench} PRIVATE ${STATIC_FLAGS})
  add_dependencies(${bench} host_tools)
  set_target_properties(${bench} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endforeach()
