/*
 * Runs one recipe from the command line; exits with 2 on wrong usage and 1 on a failed build.
 */
#include <fmt/core.h>

#include <exception>

#include "tools/art/Recipe.h"
#include "tools/art/Sources.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr,
                   "usage: artbuilder ART_FOLDER RECIPE OUTPUT_FOLDER LIST\n"
                   "Builds the recipe, writes the paths built to LIST and the files read to LIST.d.\n");
        return 2;
    }
    const std::string recipe = argv[2], outputFolder = argv[3], list = argv[4];
    try {
        art::Sources sources(argv[1]);
        std::string paths;
        for (const std::string& path : art::buildRecipe(recipe, sources, outputFolder)) paths += path + "\n";
        // Has to follow buildRecipe, since the sources know only the files read so far. Both files
        // are written after the whole build, so an entry that fails leaves an earlier LIST as it
        // was.
        art::writeFile(list + ".d", sources.dependencyRule(list));
        art::writeFile(list, paths);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", recipe, error.what());
        return 1;
    }
}
