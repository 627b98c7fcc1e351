/*
 * Places layouts on the running scene so that the game's strip stays centred in the window. One
 * number serves as both z-order and tag, so whatever lies on a layer can be found again by it.
 */
#include "UI/GameArea.h"

#include <algorithm>

#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace game {

Node& addOnLayer(Node& parent, Node& child, int layer) {
    return parent.addChild(child.setZOrder(layer).setTag(layer).shared_from_this());
}

Vec2 GameArea::globalOrigin() const {
    // A window 1024 wide gives (1024 - 640) / 2 = 192.
    return {(director().windowSize().width - engine::kDesignSize.width) / 2, 0};
}

void GameArea::show(Node& root, int layer) const {
    addOnLayer(director().scene(), root.setPosition(globalOrigin()), layer);
}

void GameArea::addSideBackground() const {
    if (globalOrigin().x <= 0) return;
    Node& scene = director().scene();
    Node& wall = scene.add<Image>("res/ipad_img_02.jpg").setPosition(director().windowSize().centre());
    // The picture is only ever enlarged; a window narrower than the picture leaves it at scale 1.
    wall.setScale(std::max(1.0, director().windowSize().width / wall.size().width));
    addOnLayer(scene, wall, layer::kBackground);
}

Node& GameArea::addGameRoot() {
    Node& root = director().scene().add<Node>().setName("gameRoot").setPosition(globalOrigin());
    gameRoot = root.setSize({engine::kDesignSize.width, director().windowSize().height});
    return root;
}

}  // namespace game
