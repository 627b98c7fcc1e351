#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace game {

/// The visible nodes in drawing order, from the last veil or full-screen backdrop on: what a player deals with now.
std::vector<engine::Node*> nodesInFront(engine::Node& scene);

/// What is wrong with the topmost alert or dialog, or without one with the screen: a control that no tap reaches or
/// that has no handler, and a text that overflows its box, leaves the window or overlaps another. What is moving or
/// fading is left alone.
std::vector<std::string> layoutFaults(engine::Node& scene);

}  // namespace game
