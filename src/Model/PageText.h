#pragma once

#include <string_view>

#include "engine/TextRun.h"

/// Reads the game's own pages in res/text, whose README describes the markup. A mistake in it throws.
namespace game {

engine::TextRuns readHelpPage(std::string_view source);
/// One paragraph in large type; the file's line breaks are blanks.
engine::TextRuns readGuidePage(std::string_view source);

}  // namespace game
