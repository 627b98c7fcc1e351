/*
 * Lays out a piece's description in a panel, with a strip of sockets under it if wanted. The text
 * is placed first, since the strip hangs from its lower edge.
 */
#include "UI/Common/EquipDetails.h"

#include "Model/Quality.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

// These tags let a later call find and remove what an earlier one added, so no other child of the
// panel may use them.
constexpr int kTextTag = 9999;
constexpr int kGemStripTag = 9998;
constexpr int kTextOrder = 10;
constexpr double kStripGap = 13;
constexpr double kStripHeight = 54;
constexpr double kSocketSpacing = 73;
constexpr double kSocketScale = 0.5;
constexpr Vec2 kGemCentre{53, 53};

void addGemStrip(Node& panel, const std::vector<Int>& gems, double top) {
    Node& strip = panel.add<Node>().setTag(kGemStripTag).setPosition({0, top});
    double x = 0;
    for (const Int gem : gems) {
        // A gem of 0 is an empty socket: a white frame with nothing in it. Sockets stand at 0, 73,
        // 146 and so on.
        Node& socket = strip.add<Image>(qualityFrame(gem == 0 ? kQualityWhite : kQualityPurple));
        socket.setAnchor({0, 1}).setScale(kSocketScale).setPosition({x, 0});
        if (gem != 0) socket.add<Image>(fmt::format("res/item/{}.png", gem)).setPosition(kGemCentre);
        x += kSocketSpacing;
    }
}

}  // namespace

engine::Size UICommon::showEquipDetails(const ConfigData& tables, Node& panel, const EquipRecord& piece,
                                        const EquipDetailOptions& options) {
    panel.removeChildByTag(kTextTag);
    panel.removeChildByTag(kGemStripTag);
    RichText& text = createRichText(panel, equipDetailRuns(tables, piece, options));
    text.setTag(kTextTag).setZOrder(kTextOrder);

    const bool withStrip = options.showGems && piece.sock > 0;
    // The strip adds 13 + 54 = 67, so a text 200 high takes 267.
    const engine::Size size{text.textSize().width, text.size().height + (withStrip ? kStripGap + kStripHeight : 0)};
    if (auto* view = dynamic_cast<ScrollView*>(&panel)) {
        view->setContentLength(size.height);
        view->scrollToTop();
        // The length is read back from the view after it was set, so the text starts at the top of
        // the actual content.
        text.setPosition({0, view->contentLength()});
    }
    if (withStrip) addGemStrip(panel, piece.gems(), text.position().y - text.size().height - kStripGap);
    return size;
}

}  // namespace game
