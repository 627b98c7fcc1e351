#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

/// A path is names joined by "/", each looked up below the one before; "#2" is the second visible child. The first
/// name is sought in the topmost alert, dialog or screen first.
namespace game {

/// Throws when the path leads to no visible widget.
engine::Node& findVisible(engine::Node& scene, const std::string& path);
/// Also finds hidden widgets of the alerts, dialogs and screen on show; null when there is none.
engine::Node* findAny(engine::Node& scene, const std::string& path);

/// Why a touch on the widget's centre would not get there; nothing when it would.
std::optional<std::string> obstacleToTap(const engine::Node& widget);
/// The part of the window in which the widget's clipping ancestors let it be seen.
engine::Rect visibleArea(const engine::Node& widget);
/// The names that lead to a widget, for a message.
std::string describe(const engine::Node& widget);

}  // namespace game
