# The minimal Win32 program: a plain window that only shows itself. The harness tests
# itself against it, and the start-up benchmark measures Glimmerack against it.
add_executable(minimal WIN32 ${CMAKE_CURRENT_LIST_DIR}/minimal.c)
target_link_options(minimal PRIVATE -static-libgcc)
set_target_properties(minimal PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
