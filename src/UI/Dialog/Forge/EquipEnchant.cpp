/*
 * Offers the enchantments of a piece's slot, one kind for each tab and one row for each level, and
 * buys the chosen one for gold and, where the price has any, dust. `curType_` holds the tab and
 * `chooseIndex_` the level; a tab redraws everything, a level only the row marks. `enchant` reads
 * both, asks the player and sends the command. The record in the reply then goes through
 * `payAndTakeOver` with the price.
 */
#include "UI/Dialog/Forge/EquipEnchant.h"

#include "Model/ConfigData.h"
#include "Model/ForgePrices.h"
#include "Model/User.h"
#include "UI/Dialog/Forge/PieceWidgets.h"

namespace game {
namespace {

constexpr Int kKinds = 3;
constexpr double kQuestionSize = 25;
constexpr FixedTable<Color, kEnchantLevels> kLevelColors{
    {{1, UICommon::GreenE}, {2, UICommon::BlueE}, {3, UICommon::PurpleE}, {4, UICommon::OrangeE}}};

constexpr const char* kOpenLevel = "res/ui/images/img_342.png";
constexpr const char* kChosenLevel = "res/ui/images/img_343.png";
constexpr const char* kPassedLevel = "res/ui/images/img_344.png";
constexpr const char* kPresentLevel = "res/ui/images/img_345.png";

// Stored values are a hundred times the percentage on show: 500 becomes +5%.
std::string bonusText(const EnchantRow& kind, Int level) {
    return fmt::format("{}+{}%", kind.des, kind.valueAt(level) / 100);
}

std::string priceText(const EnchantPrice& price) {
    return price.dust > 0 ? fmt::format("Gold:{}  Staub:{}", price.gold, price.dust)
                          : fmt::format("Gold:{}", price.gold);
}

}  // namespace

void EquipEnchant::create() {
    loadFrame("res/ui/equip-enchant.json", "helpEnchant");
    chooseIndex_ = 0;
    onTap(
        "btn_enchant", [this] { enchant(); }, sound::kNone);
    for (Int tab = 1; tab <= kKinds; ++tab) {
        onTap(numbered("btn_", tab), [this, tab] {
            curType_ = tab;
            refreshUI();
        });
    }
    for (Int level = 1; level <= kEnchantLevels; ++level) {
        onTap(numbered("img_", level), [this, level] {
            chooseIndex_ = level;
            refreshIndex(level);
        });
    }
}

void EquipEnchant::onShow(const EquipRecord& piece) {
    curType_ = 1;
    // Read once for each showing, so the prices in the rows and the amount booked later rest on
    // the same answer.
    onSale_ = user().onSaleOrNot(kSaleEnchanting);
    PieceDialog::onShow(piece);
}

const EnchantRow& EquipEnchant::kindOn(Int tab) const {
    const auto kinds = tables().cfg_enchant.find(equip_.etype);
    if (kinds == tables().cfg_enchant.end() || tab > kinds->second.size()) {
        return tables().enchantment(equip_.etype, kNoEnchantment);
    }
    // Tabs count from 1 and the iterator starts at the first kind, so tab 2 moves on by one. The
    // check above must come first: stepping past the end would be undefined.
    return std::next(kinds->second.begin(), tab - 1)->second;
}

Int EquipEnchant::presentLevel() const {
    // On a tab of another kind, the 0 puts all levels above the present one, so each of them can
    // be chosen as a replacement.
    return kindOn(curType_).type == equip_.encp ? equip_.enclv : 0;
}

void EquipEnchant::refreshUI() {
    // Clearing the code in a copy keeps the artifact lines out of the text. `equip_` itself must
    // keep it, as the picture below is drawn from the real piece.
    EquipRecord withoutArtifactLines = equip_;
    withoutArtifactLines.advp = 0;
    showWorkpiece(*this, withoutArtifactLines);
    UICommon::setEquipImg(tables(), ui.image("item_img"), &equip_);

    bigBtnShow(*this, kKinds, curType_);
    for (Int tab = 1; tab <= kKinds; ++tab) ui.button(numbered("btn_", tab)).setTitle(kindOn(tab).des);
    for (Int level = 1; level <= kEnchantLevels; ++level) showLevel(level);
    refreshIndex(0);
    ui.label("lb_cur").setText(fmt::format("Aktueller Staub:{}", user().getItemCount(kItemDust)));
}

// With level 2 present, row 1 is in `White1` with its price, row 2 is white and reads as the
// current enchantment, and rows 3 and 4 have the bonus in their level's colour above a white
// price.
void EquipEnchant::showLevel(Int level) const {
    const Int present = presentLevel();
    const Color plain = level < present ? UICommon::White1 : UICommon::White;
    ui.label(numbered("lb_", level))
        .setText(bonusText(kindOn(curType_), level))
        .setColor(level > present ? kLevelColors[level] : plain);
    ui.label(numbered("lb_des_", level))
        .setText(level == present ? "Aktuelle Verzauberung" : priceText(enchantPrice(equip_, level, onSale_)))
        .setColor(plain);
}

void EquipEnchant::refreshIndex(Int markedLevel) const {
    const Int present = presentLevel();
    // With level 2 present and 3 marked, the four rows show passed, present, chosen and open. Only
    // rows above the present level take taps. A mark of 0 matches no row.
    for (Int level = 1; level <= kEnchantLevels; ++level) {
        const char* reached = level == present ? kPresentLevel : kPassedLevel;
        const char* open = level == markedLevel ? kChosenLevel : kOpenLevel;
        ui.image(numbered("img_", level)).setImage(level > present ? open : reached).setTouchable(level > present);
    }
}

Message EquipEnchant::question() const {
    const auto white = [](const char* text) { return RTE(text, kQuestionSize, UICommon::White); };
    const TextRun wanted = RTE(bonusText(kindOn(curType_), chooseIndex_), kQuestionSize, UICommon::Green);
    // Searches all tabs, not just the one on show, because the enchantment to be replaced may be
    // of another kind. If no tab matches, there is nothing to name and the shorter question
    // follows.
    for (Int tab = 1; tab <= kKinds; ++tab) {
        if (kindOn(tab).type != equip_.encp) continue;
        return {white("Aktuelle Verzauberung\n"),
                RTE(bonusText(kindOn(tab), equip_.enclv) + "\n", kQuestionSize, UICommon::Red),
                white("Wirklich ersetzen?\n"), wanted};
    }
    return {white("Sicher weiter "), wanted};
}

void EquipEnchant::enchant() {
    if (chooseIndex_ == 0) return toast("Bitte wähle zuerst eine Stufe.");
    const auto onEnchanted = [this, price = enchantPrice(equip_, chooseIndex_, onSale_)](const Payload& reply) {
        toast("Verzaubert");
        toast(fmt::format("Gold-{}", price.gold), kPaidColor);
        if (price.dust > 0) toast(fmt::format("Staub -{}", price.dust), kPaidColor);
        payAndTakeOver({{kItemDust, price.dust}, {kItemGold, price.gold}}, reply.at(2));
    };
    // Fixed before the question opens, like the price above, so a tab or level tapped later
    // changes neither what is sent nor what is booked.
    const Params choice{equip_.eid, kindOn(curType_).type, chooseIndex_};
    confirm("Verzauberung", question(),
            [this, onEnchanted, choice] { sendCommand("enchantEquip", onSuccess(onEnchanted), choice); });
}

}  // namespace game
