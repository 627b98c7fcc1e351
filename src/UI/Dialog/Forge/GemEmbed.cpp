/*
 * Shows the piece with its sockets and turns a tap into the step that the socket's state allows:
 * drilling a closed one, or picking a gem for an open, empty one. gemIn supplies that state to
 * both showSocket and tapSocket, so picture and behaviour agree. Each operation sends a command
 * and changes the bag only when the reply reports success; takeOver then stores the piece and
 * redraws the sockets.
 */
#include "UI/Dialog/Forge/GemEmbed.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/ForgePrices.h"
#include "Model/Formulas.h"
#include "Model/Gems.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Slots.h"
#include "UI/Dialog/Forge/GemSelect.h"

namespace game {
namespace {

struct GemLook {
    std::string_view prefix;
    Color color = UICommon::White;
};
constexpr FixedTable<GemLook, 4> kGemLooks{{
    {kPropStrength, {"STR+", {255, 0, 0}}},
    {kPropAgility, {"BEW +", {0, 255, 33}}},
    {kPropIntelligence, {"INT +", {0, 204, 255}}},
    {kPropStamina, {"STA +", {255, 204, 0}}},
}};

/// The gem in a socket, 0 in an empty one; nothing when the socket is closed.
std::optional<Int> gemIn(const EquipRecord& piece, Int socket) {
    // The length of gems() is the number of open sockets. With {7, 0}, socket 1 gives 7, socket 2
    // gives 0 and socket 3 gives nothing; socket 0 would read before the start.
    const std::vector<Int> gems = piece.gems();
    return socket <= std::ssize(gems) ? std::optional(gems[socket - 1]) : std::nullopt;
}

}  // namespace

void GemEmbed::create() {
    loadFrame("res/ui/gem-embed.json", "helpGemEmbed");
    onTap(
        "btn_do", [this] { unDoGemEmbed(); }, sound::kCoin);
    for (Int socket = 1; socket <= kMaxSockets; ++socket) {
        onTap(panelOf(socket)["item_img_0"], [this, socket] { tapSocket(socket); });
    }
}

View GemEmbed::panelOf(Int socket) const {
    return ui.part(numbered("item_Panel_0", socket));
}

void GemEmbed::refreshUI() {
    const std::string name =
        fmt::format("Lv {} {}", levelStep(equip_.lv), tables().cfg_equip.orBlank(equip_.ceid).ename);
    ui.label("Label_53").setText(equip_.uplv > 0 ? fmt::format("{} +{}", name, equip_.uplv) : name);
    UICommon::setEquipImg(tables(), ui.image("item_img_main"), &equip_);
    UICommon::setItemImg(tables(), ui.image("item_img_0"), 0, 0);
    for (Int socket = 1; socket <= kMaxSockets; ++socket) showSocket(socket);
}

void GemEmbed::showSocket(Int socket) const {
    const View panel = panelOf(socket);
    const std::optional<Int> content = gemIn(equip_, socket);
    const bool closed = !content;
    const bool filled = content.value_or(0) != 0;
    const GemRow& gem = tables().cfg_gem.orBlank(content.value_or(0));
    const GemLook look = kGemLooks[gem.type];

    UICommon::setItemImg(tables(), panel.image("item_img_0"), gem.itemid, 0, UICommon::ItemName::Hidden);
    panel["item"].setVisible(filled);
    panel["Image_select"].setVisible(!closed && !filled);
    panel["Image_noSock"].setVisible(closed);
    // The caption serves two states: the hint to drill on a closed socket, the gem's name on a
    // filled one. An open, empty socket hides it.
    panel.label("ug_name")
        .setText(closed ? "Klick für einen Drill" : gem.name)
        .setColor(look.color)
        .setVisible(closed || filled);
    panel.label("lbl_add")
        .setText(fmt::format("{}{}", look.prefix, numberText(gem.value)))
        .setColor(look.color)
        .setVisible(filled);
}

void GemEmbed::tapSocket(Int socket) {
    const std::optional<Int> content = gemIn(equip_, socket);
    if (!content) return askToDrill(socket);
    // The eid is fixed when the picker opens, so the gem goes to that piece even if the dialog
    // shows another by then. A filled socket ignores the tap.
    if (*content == 0) showSubDialog<GemSelect>(this, isGemId, [this, eid = equip_.eid](Int gem) { setGem(eid, gem); });
}

void GemEmbed::askToDrill(Int socket) {
    if (user().ulv < kDrillingLevel) return toast("Freischaltungen ab Lv.20");
    // Sockets open in order: with two open, next is 3, and a tap on socket 4 only names the third.
    const Int next = std::ssize(equip_.gems()) + 1;
    if (socket != next) return confirm("Bohren", fmt::format("Bitte übe den {} Schlag.", next), [] {});
    const ItemStack price = drillPrice(equip_);
    confirm("Bohren",
            price.itemid == kItemGold ? fmt::format("Übungskosten {} Gold.", price.count)
                                      : fmt::format("Übungskosten {}.", tables().itemName(price.itemid)),
            [this, piece = equip_] { drill(piece); });
}

void GemEmbed::drill(const EquipRecord& piece) {
    const auto onDrilled = [this, piece](const Payload& reply) {
        get<BagUI>().addItemArr(reply.at(3).records<ItemStack>(), false);
        // The reply brings a socket count instead of a record, so the change is made on the piece
        // as it is now, not as it was when the question was asked.
        EquipRecord drilled = latest(piece);
        drilled.sock = std::clamp(reply.at(2).whole(), Int{0}, kMaxSockets);
        // Listing the empty socket keeps the piece out of the smelter.
        drilled.gemstr = joinWholes(drilled.gems());
        takeOver(drilled, true);
    };
    sendCommand("openSock", onSuccess(onDrilled), {piece.eid});
}

void GemEmbed::setGem(Int eid, Int gem) {
    const auto onSet = [this, gem](const Payload& reply) {
        get<BagUI>().reduceItem(gem, 1);
        takeOver(EquipRecord::from(reply.at(2)), true);
    };
    // No socket number is sent; the record in the reply decides where the gem shows up.
    sendCommand("onGem", onSuccess(onSet), {eid, gem});
}

void GemEmbed::unDoGemEmbed() {
    const auto onReply = [this, piece = equip_](const Payload& reply) {
        if (succeeded(reply)) {
            // Has to come before takeOver, which overwrites the record that still lists the gems.
            for (const Int gem : latest(piece).gems()) get<BagUI>().addItem(gem, 1);
            takeOver(EquipRecord::from(reply.at(2)), true);
        } else if (reply.at(2).present()) {
            toast(reply.at(2).text());
        }
    };
    sendCommand("offGem", onReply, {equip_.eid});
}

}  // namespace game
