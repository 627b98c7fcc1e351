/*
 * Lists the artifacts that fit the player's level and job, each in a single and a double version,
 * and forges the one tapped for reputation and smelting points. `kRecipes` holds what differs
 * between the versions, and a row's recipe travels with it through the question, the command and
 * the reply. After a success the points are booked at the smelter and the reputation in the bag.
 * Both dialogs then make way for the details of the new piece.
 */
#include "UI/Dialog/Forge/EquipTeshuDazao.h"

#include "Model/Artifacts.h"
#include "Model/ConfigData.h"
#include "Model/ForgePrices.h"
#include "Model/Formulas.h"
#include "Model/Properties.h"
#include "Model/User.h"
#include "UI/AlertManager.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Animations.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/Dialog/Forge/EquipRonglian.h"
#include "UI/Dialog/Forge/PieceWidgets.h"

namespace game {

// `title` has one gap, for the slot name; `question` takes slot name, reputation and points, in
// that order. The texts are formatted at run time, so the compiler does not notice a gap too many
// or a wrong order.
struct EquipTeshuDazao::Recipe {
    const char* command;
    Int (*artifactCode)(Int etype);
    ArtifactPrice price;
    const char* title;
    const char* question;
    bool makesSounds;
};

namespace {

// Tap and reply handlers keep references to these entries, so the table must live as long as the
// program.
constexpr EquipTeshuDazao::Recipe kRecipes[]{
    {"dazaoAdvEquip", getAdvPros, kSingleArtifactPrice, "Extra Schmieden ({})",
     "Um ein neues Artefakt ({}) zu schmieden sind {} Ruf und {} Schmelzpunkte erforderlich.", true},
    {"dazaoAdv2Equip", getAdvPros2, kDoubleArtifactPrice, "Schmieden ({})",
     "Um das Artefakt mit zwei Attributen herzustellen ({}), sind {}Ruf und {} Schmelzpunkte erforderlich.", false},
};

std::string_view slotName(Int etype) {
    return etype == kSlotLegs ? "Leggins" : ConfigData::cfg_equip_etype[etype];
}

std::string mainPropertyText(const ConfigData& tables, const EquipRow& offer) {
    // A minimum followed by a maximum damage becomes one range: 10 and 20 give "Schaden: 10 - 20".
    // For anything else only the first property is shown.
    if (offer.p1 != kPropMinDamage || offer.p2 != kPropMaxDamage) return getPropStr(tables, offer.p1, offer.p1min);
    return fmt::format("Schaden: {} - {}", wholePart(offer.p1min), wholePart(offer.p2min));
}

}  // namespace

void EquipTeshuDazao::create() {
    loadFrame("res/ui/honor-dazao.json", "helpTeShuDaZao");
    closeOnTap({"btn_cancel"});
    // Matches no player of level 1 or above, so the first showing builds the list.
    ulv_ = 0;
}

void EquipTeshuDazao::onShow() {
    ui.label("lbl_mycredit").setText(fmt::format("Rep: {}", user().getItemCount(kItemReputation)));
    // `exchange` stores the present level and returns the old one. Going from 29 to 30 rebuilds
    // the list; opening again at 30 keeps it, scroll position included.
    if (std::exchange(ulv_, user().ulv) != user().ulv) setEquipsList();
}

void EquipTeshuDazao::setEquipsList() {
    ListView& list = ui.list("list_equip");
    list.removeChildren();
    const std::vector<const EquipRow*> offers = artifactTemplates(tables(), user().ulv, user().ujob);
    // The recipe is the outer loop, so all single artifacts come before the double ones.
    for (const Recipe& recipe : kRecipes) {
        for (const EquipRow* offer : offers)
            setItemInfo(addLayout(list, "res/ui/honor-dazao-item.json"), *offer, recipe);
    }
    list.scrollToTop();
}

void EquipTeshuDazao::setItemInfo(const View& row, const EquipRow& offer, const Recipe& recipe) {
    // Not a real piece: it carries just the code and rank 1, enough for the artifact text and the
    // test for two properties below.
    const EquipRecord artifact{.advp = recipe.artifactCode(offer.etype), .advlv = 1};
    row.label("lbl_name").setText(fmt::format("Lv.{} {}", levelStep(offer.lv), offer.ename));
    row.label("lbl_subpros").setText(mainPropertyText(tables(), offer));
    row.label("lbl_shenqi").setText(artifactText(tables(), artifact));
    UICommon::loadExternalTexture(row.image("img_type"), fmt::format("res/ui/icon/title_{:02}.png", offer.etype));

    Image& picture = row.image("item");
    UICommon::loadExternalTexture(picture, fmt::format("res/equip/{}.png", offer.picindex));
    // A double artifact gets this glow in addition to the common one.
    if (artifact.isAdv2Equip()) UICommon::createAnimation(picture, kDoubleArtifactGlow);
    UICommon::createAnimation(picture, kArtifactGlow);
    onTap(row["btn_dazao"], [this, id = offer.eid, etype = offer.etype, &recipe] { askToForge(id, etype, recipe); });
}

void EquipTeshuDazao::askToForge(Int templateId, Int etype, const Recipe& recipe) {
    const auto onReply = [this, &recipe](const Payload& reply) {
        succeeded(reply) ? onForged(recipe, reply) : toast(reply.at(2).text());
        if (recipe.makesSounds) playEffect(succeeded(reply) ? sound::kNewEquip : sound::kClick);
    };
    const auto forge = [this, &recipe, templateId, onReply] { sendCommand(recipe.command, onReply, {templateId}); };
    get<AlertManager>().yesno(
        fmt::format(fmt::runtime(recipe.title), slotName(etype)),
        fmt::format(fmt::runtime(recipe.question), slotName(etype), recipe.price.reputation, recipe.price.points),
        {forge, "Schmiede"});
}

void EquipTeshuDazao::onForged(const Recipe& recipe, const Payload& reply) {
    const EquipRecord piece = EquipRecord::from(reply.at(2));
    // The points spent come from the reply, the reputation from the recipe. `addPoints` adds, so a
    // cost of 300 is passed as -300.
    get<EquipRonglian>().addPoints(-reply.at(3).whole());
    toast("Du erhälst: " + getEquipName(tables(), piece), UICommon::Red);
    get<BagUI>().reduceItem(kItemReputation, recipe.price.reputation);
    get<BagUI>().addEquipToBag(piece, true);
    leave();
    // `close` rather than the smelter's `leave`, which would also refresh the picker's list.
    get<EquipRonglian>().close();
    showDialog<EquipDetail>(piece);
}

}  // namespace game
