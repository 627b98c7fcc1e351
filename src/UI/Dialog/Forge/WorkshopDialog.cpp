/*
 * Carries what the workshop dialogs share: the frame with its close and help buttons, the answer
 * to a refusal, and the booking of a changed piece. After an operation, takeOver stores the new
 * record, redraws the bag and shows equip_ again, which reads it back through latest and ends in
 * the subclass's refreshUI.
 */
#include "UI/Dialog/Forge/WorkshopDialog.h"

#include "Model/ClubState.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/GameUI.h"
#include "UI/HelpText.h"

namespace game {

void WorkshopDialog::loadFrame(const std::string& layout, std::string_view helpPage) {
    load(layout);
    // Goes through the virtual leave, so a subclass can change what closing does.
    onTap("btn_close", [this] { leave(); });
    get<HelpText>().openOnTap(ui["btn_help"], helpPage, this);
}

void WorkshopDialog::leave() {
    redrawBag();
    close();
}

void WorkshopDialog::redrawBag() const {
    if (get<BagUI>().isCurrent()) get<BagUI>().refreshUI();
}

ReplyHandler WorkshopDialog::onDone(ReplyHandler handler, fmt::format_string<std::string> refusal) const {
    return [this, handler = std::move(handler), refusal](const Payload& reply) {
        if (succeeded(reply)) return handler(reply);
        toast(fmt::format(refusal, reply.at(2).text()));
        playEffect(sound::kClick);
    };
}

double WorkshopDialog::guildBonus(Int line) const {
    return get<ClubState>().offsetByClubSkill(line);
}

void WorkshopDialog::showCost(std::string_view label, const std::string& text, bool affordable, Color color) const {
    ui.label(label).setText(text).setColor(affordable ? color : UICommon::Red).setVisible(true);
}

void PieceDialog::onShow(const EquipRecord& piece) {
    // latest returns a copy, which is what allows takeOver to pass equip_ itself.
    equip_ = latest(piece);
    refreshUI();
}

EquipRecord PieceDialog::latest(const EquipRecord& piece) const {
    const EquipRecord* owned = user().findEquip(piece.eid);
    return owned ? *owned : piece;
}

void PieceDialog::takeOver(const EquipRecord& piece, bool showChange) {
    get<BagUI>().updateEquip(piece, showChange);
    redrawBag();
    // This is PieceDialog's own onShow, which is not virtual: a subclass's version, such as
    // EquipTunshi's with its choice, is not run.
    onShow(equip_);
}

void PieceDialog::payAndTakeOver(std::initializer_list<std::pair<Int, Int>> costs, const Value& record) {
    for (const auto& [itemid, count] : costs) get<BagUI>().reduceItem(itemid, count);
    get<GameUI>().loadUinfo();
    takeOver(EquipRecord::from(record));
}

}  // namespace game
