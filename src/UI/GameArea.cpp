#include "UI/GameArea.h"

#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr Vec2 kSideBackgroundCentre{360, 480};

}  // namespace

Node& addOnLayer(Node& parent, Node& child, int layer) {
    return parent.addChild(child.setZOrder(layer).setTag(layer).shared_from_this());
}

Vec2 GameArea::globalOrigin() const {
    return {(director().windowSize().width - engine::kDesignSize.width) / 2, 0};
}

void GameArea::show(Node& root, int layer) const {
    addOnLayer(director().scene(), root.setPosition(globalOrigin()), layer);
}

void GameArea::addSideBackground() const {
    if (globalOrigin().x <= 0) return;
    Node& scene = director().scene();
    addOnLayer(scene, scene.add<Image>("res/ipad_img_02.jpg").setPosition(kSideBackgroundCentre), layer::kBackground);
}

Node& GameArea::addGameRoot() {
    Node& root = director().scene().add<Node>().setName("gameRoot").setPosition(globalOrigin());
    gameRoot = root.setSize({engine::kDesignSize.width, director().windowSize().height});
    return root;
}

}  // namespace game
