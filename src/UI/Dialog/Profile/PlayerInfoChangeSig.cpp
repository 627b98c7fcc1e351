/*
 * Sends the typed signature and, once the server has accepted it, opens the profile card again.
 * The text is passed along to PlayerInfo, which therefore need not fetch it.
 */
#include "UI/Dialog/Profile/PlayerInfoChangeSig.h"

#include "UI/Dialog/Profile/PlayerInfo.h"

namespace game {

void PlayerInfoChangeSig::create() {
    load("res/ui/player-info-change-sig.json");
    closeOnTap({"btn_cancel"});
    onTap("btn_yes", [this] { save(); });
}

void PlayerInfoChangeSig::save() {
    const std::string signature = ui.field("edit_sig").value();
    close();
    const auto onSaved = [this, signature](const Payload&) {
        toast("Einstellungen angewendet.");
        showDialog<PlayerInfo>(signature);
    };
    sendCommand("setUserSig", onSuccess(onSaved), {signature});
}

}  // namespace game
