# Builds the images, sheets, bitmap fonts and sounds of art/ into assets/.

file(GLOB art_builder_sources CONFIGURE_DEPENDS tools/art/*.cpp)
add_executable(artbuilder ${art_builder_sources})
target_include_directories(artbuilder PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(artbuilder PRIVATE PkgConfig::SDL fmt::fmt nlohmann_json::nlohmann_json)
# It runs in every build, so it is optimised whatever the preset.
target_compile_options(artbuilder PRIVATE -O1 -g0)
set_source_files_properties(tools/art/Picture.cpp tools/art/Filters.cpp PROPERTIES COMPILE_OPTIONS -O3)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/art-lists)
file(GLOB art_recipes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/art art/*.json)
foreach(recipe IN LISTS art_recipes)
  set(list ${CMAKE_BINARY_DIR}/art-lists/${recipe}.txt)
  add_custom_command(
    OUTPUT ${list}
    COMMAND artbuilder ${PROJECT_SOURCE_DIR}/art ${recipe} ${CMAKE_BINARY_DIR}/assets ${list}
    DEPENDS artbuilder art/${recipe}
    DEPFILE ${list}.d
    COMMENT "Painting art/${recipe}"
    VERBATIM)
  list(APPEND art_lists ${list})
endforeach()
add_custom_target(art ALL DEPENDS ${art_lists})
