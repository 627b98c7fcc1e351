#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {

/// A stretch of rich text in one size and colour. A "\n" in the text ends the line.
struct TextRun {
    std::string text;
    double size = 25;
    Color color = kBlack;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

using TextRuns = std::vector<TextRun>;

}  // namespace engine
