/*
 * Stacks text blocks downwards in a panel and, when a new one sticks out below, lifts them all by
 * the overhang.
 */
#include "UI/Battle/BattleText.h"

#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr double kKeptAbovePanel = 140;

// Blocks are placed by their top edge with y growing upwards, so a negative result lies below the
// panel.
double bottomOf(const Node& block) {
    return block.position().y - block.size().height;
}

}  // namespace

void BattleText::attach(Node& panel) {
    panel_ = panel;
    held_ = false;
    panel.setTouchHandler([this](const engine::Touch& touch) {
        held_ = touch.phase == engine::Touch::Phase::Began || touch.phase == engine::Touch::Phase::Moved;
    });
}

RichText& BattleText::append(const TextRuns& runs) {
    const double top = panel_->children().empty() ? panel_->size().height : bottomOf(*panel_->children().back());
    RichText& block = UICommon::createRichText(*panel_, runs);
    block.setPosition({0, top});
    // A bottom at -30 lifts the blocks by 30, unless a finger holds the text.
    if (!held_ && bottomOf(block) < 0) followNewest(-bottomOf(block));
    return block;
}

void BattleText::followNewest(double overflow) {
    // A copy, since remove takes blocks out of the panel during the loop.
    const std::vector<engine::NodePtr> blocks = panel_->children();
    for (const engine::NodePtr& block : blocks) {
        if (bottomOf(*block) >= panel_->size().height + kKeptAbovePanel) {
            block->remove();
        } else {
            block->setPosition(block->position() + Vec2{0, overflow});
        }
    }
}

}  // namespace game
