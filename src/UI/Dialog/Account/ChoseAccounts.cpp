/*
 * Fills two places with the portrait and figures of a character each and makes their buttons
 * report the choice. Places count from 1, as the widget names do, while the list counts from 0.
 */
#include "UI/Dialog/Account/ChoseAccounts.h"

#include "Model/Portraits.h"

namespace game {
namespace {

constexpr Int kPlaces = 2;
/// The part of a portrait that holds the figure.
constexpr engine::Rect kFigure{195, 0, 250, 338};

}  // namespace

void ChoseAccounts::create() {
    load("res/ui/Chose_accounts.json");
}

void ChoseAccounts::onShow(const std::vector<AccountEntry>& characters, const Choice& onChosen) {
    for (Int place = 1; place <= kPlaces; ++place) {
        // With fewer than two characters this throws instead of leaving a place with old content.
        const AccountEntry& character = characters.at(static_cast<std::size_t>(place - 1));
        showCharacter(place, character);
        // The handler holds copies of the character and the callback, so the caller's list need
        // not outlive onShow.
        onTap(numbered("btn_accounts", place), [this, character, onChosen] {
            close();
            onChosen(character);
        });
    }
}

void ChoseAccounts::showCharacter(Int place, const AccountEntry& character) const {
    Node& holder = ui[numbered("Img_account", place)];
    holder.removeChildren();
    // Without a portrait path the holder stays empty, as its old children are already gone.
    if (const std::string portrait = getUserImg(character.ujob, character.sex); !portrait.empty()) {
        holder.add<Image>(portrait).setSourceRect(kFigure).setAnchor({0, 0});
    }
    ui.label(numbered("lbl_jobname", place)).setText(fmt::format("Lv.{} {}", character.ulv, character.uname));
    ui.label(numbered("lbl_job", place)).setText(getJobName(character.ujob, character.senior));
    ui.label(numbered("lbl_zhanli", place)).setText(std::to_string(character.zhanli));
    ui.label(numbered("lbl_VIP", place)).setText(std::to_string(character.vip));
}

}  // namespace game
