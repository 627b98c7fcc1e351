# The stand-in for the game's servers: a library that the tests call in-process, and the program around it.

find_package(Threads REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_floor(standin_core standin net)
target_link_libraries(standin_core PRIVATE PkgConfig::HTTPLIB PkgConfig::SODIUM Threads::Threads)

add_executable(standin standin/main.cpp)
target_link_libraries(standin PRIVATE standin_core CLI11::CLI11)
