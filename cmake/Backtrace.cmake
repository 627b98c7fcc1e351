# The target "backtrace": libbacktrace ships inside g++'s own folder, whose headers clang does not search.

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE backtrace_library OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET backtrace_library PARENT_PATH compiler_folder)
file(COPY ${compiler_folder}/include/backtrace.h DESTINATION ${CMAKE_BINARY_DIR}/backtrace)

add_library(backtrace INTERFACE)
target_include_directories(backtrace SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/backtrace)
target_link_libraries(backtrace INTERFACE ${backtrace_library} ${CMAKE_DL_LIBS})
