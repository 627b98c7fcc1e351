/*
 * Gives a group of named widgets one visibility or colour, and colours the labels of the top three
 * places.
 */
#include "UI/Club/ClubLooks.h"

#include <array>

namespace game {

void setAllVisible(const View& view, WidgetNames widgets, bool shown) {
    for (const std::string_view widget : widgets) view[widget].setVisible(shown);
}

void setAllColors(const View& view, WidgetNames widgets, Color color) {
    for (const std::string_view widget : widgets) view[widget].setColor(color);
}

void markPodium(const View& row, WidgetNames labels, Int place, Color first) {
    const std::array podium{first, clubColor::kMagenta, clubColor::kBlue};
    // Places count from 1: place 2 takes magenta, place 4 keeps its colours, and 0 would make at
    // throw.
    if (place <= std::ssize(podium)) setAllColors(row, labels, podium.at(place - 1));
}

}  // namespace game
