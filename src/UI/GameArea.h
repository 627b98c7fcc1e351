#pragma once

#include "UI/UiModule.h"

namespace game {

/// The z-orders, which are also the tags, of what lies on a scene.
namespace layer {
inline constexpr int kBackground = -1;
inline constexpr int kLogin = 4;
inline constexpr int kUpdate = 5;
inline constexpr int kDialog = 10;
inline constexpr int kAlert = 50;
inline constexpr int kToast = 100;
inline constexpr int kCrash = 10000;
}  // namespace layer

Node& addOnLayer(Node& parent, Node& child, int layer);

/// The strip of the window, 640 wide, in which the game is played.
class GameArea : public UiModule {
public:
    using UiModule::UiModule;

    /// Where every full-screen layout is placed.
    Vec2 globalOrigin() const;
    /// Puts a full-screen layout on the running scene.
    void show(Node& root, int layer) const;
    /// Fills the sides of a wide window.
    void addSideBackground() const;
    /// Makes a new `gameRoot` on the running scene.
    Node& addGameRoot();

    /// The root of the game screen; gone outside a game.
    Handle<> gameRoot;
};

}  // namespace game
