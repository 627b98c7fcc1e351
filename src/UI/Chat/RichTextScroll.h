#pragma once

#include <string>

#include "UI/View.h"

namespace game {

/// One entry of a log, in the order of its fields.
struct LogLine {
    /// On a dark plate, so it may have bright colours.
    TextRuns lead;
    /// A small picture; empty for none.
    std::string icon;
    TextRuns runs;
    /// Above 0 the line ends in the badge of a voice message that long.
    double voiceMilliseconds = 0;
};

/// Makes a list view a log that grows at the bottom and loses its oldest lines. It follows the newest line while the
/// reader is at the bottom, and otherwise keeps the reader's place.
class RichTextScroll {
public:
    static constexpr std::size_t kMostLines = 500;

    RichTextScroll() = default;
    explicit RichTextScroll(ListView& view) : view_(view) {}

    void appendText(const LogLine& line);
    /// Whether a point of the view lies on a line, with nothing that takes touches in front of it.
    bool showsLineAt(Vec2 point) const;

    ListView& view() const { return *view_; }

private:
    void dropOldest();

    Handle<ListView> view_;
};

}  // namespace game
