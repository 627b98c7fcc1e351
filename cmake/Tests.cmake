enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(tests ${test_sources})
target_link_libraries(tests PRIVATE headless standin_core GTest::gmock_main PkgConfig::SODIUM PkgConfig::ZIP PkgConfig::HTTPLIB)
add_dependencies(tests art)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
