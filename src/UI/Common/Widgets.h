#pragma once

#include "UI/View.h"

namespace game {

namespace UICommon {

/// Sets visibility and touchability together.
void setVisible(Node& widget, bool shown);
/// For a picture named by a server or a table: when the file is missing, logs that and keeps the old picture.
void loadExternalTexture(Image& image, const std::string& path);
/// Adds a white label with a black outline.
Label& createLabel(Node& parent, const std::string& text, double fontSize, double outline = 2);
/// Adds a rich text at the parent's top left corner that wraps at the parent's width.
RichText& createRichText(Node& parent, const TextRuns& runs);

}  // namespace UICommon

/// Replaces what the panel holds by the text, from the top. A scroll view is fitted to it and scrolled to the top.
RichText& showText(Node& panel, const TextRuns& runs);
/// The same with the text block centred in the panel, as far as it fits.
RichText& showCentredText(Node& panel, const TextRuns& runs);
/// Fits a scroll view to a text in it that has changed.
void fitToText(ScrollView& view, RichText& text);
/// For a text whose colours are not known beforehand: makes the panel behind it parchment when it is mostly dark,
/// and dark otherwise.
void chooseGround(Image& panel, const TextRuns& runs);

/// Empties the list, adds one copy of the row layout for each record, calls `fill(row, record)` and scrolls to the top.
template <class Records, class Fill>
void fillList(ListView& list, const std::string& rowLayout, const Records& records, Fill fill) {
    list.removeChildren();
    for (const auto& record : records) fill(addLayout(list, rowLayout), record);
    list.scrollToTop();
}

/// Gives a tab button the look of the selected tab or of the others.
void setTabSelected(Button& tab, bool selected);

/// Calls back every `interval` seconds while the node is in the running scene, hidden or not.
void scheduleNode(Node& node, std::function<void()> callback, double interval);

}  // namespace game
