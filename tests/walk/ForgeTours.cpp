/*
 * Works on the veteran's weapon and materials: strengthening, enchanting, rerolling, artifacts,
 * gems and smelting. The steps within a tour build on each other, since each finds the piece and
 * the dialogs as the last one left them. Results are read from the client's worn piece or from
 * labels, and every tour ends by comparing the holdings with the ledger.
 */
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Workshop, "EquipQianghua", "EquipEnchant", "EquipXilian") {
    playAs("veteran");
    stopFights();
    tap("btn_equip");
    // Each operation starts again from the worn piece, because its dialog is closed after use and
    // the choice of operations is found on the piece.
    const auto start = [this](const std::string& operation) {
        tap("equip_1");
        tap(operation);
    };

    start("btn_up");
    tap("btn_enforce");
    look("strengthening");
    tap("btn_close");
    EXPECT_EQ(user().wornPiece(kSlotWeapon)->uplv, 11);

    start("btn_enchant");
    tap("btn_2");
    tap("img_2");
    tap("btn_enchant");
    look("enchanting-question");
    tap("btn_yes");
    tap("img_4");
    look("enchanting");
    tap("btn_close");
    EXPECT_EQ(user().wornPiece(kSlotWeapon)->encp, kPropDamageBoost);

    start("btn_xilian");
    tap("btn_enforce");
    // Unlike the first button, this one asks before it rerolls.
    tap("btn_enforce2");
    tap("btn_yes");
    wait(5);
    look("rerolling");
    expectHoldingsMatchLedger();
}

TOUR(Artifacts, "EquipTunshi", "EquipChuancheng") {
    playAs("veteran");
    stopFights();
    tap("btn_equip");
    tap("equip_1");
    tap("btn_sq_up");
    tap("btn_auto_select");
    look("devouring");
    tap("btn_do");
    tap("btn_yes");
    look("devoured");
    tap("btn_close");
    EXPECT_EQ(user().wornPiece(kSlotWeapon)->advexp, 11);

    tap("equip_1");
    tap("btn_sq_pass");
    tap("item_img_main");
    tap("equip_list/#1");
    look("transfer-picker");
    tap("btn_ok");
    look("transfer");
    tap("btn_do");
    // The weapon that gained artifact experience above must have given it up in the transfer.
    EXPECT_FALSE(user().wornPiece(kSlotWeapon)->isAdvEquip());
    expectHoldingsMatchLedger();
}

TOUR(Gems, "GemEmbed", "GemSelect", "GemUp") {
    playAs("veteran");
    stopFights();
    tap("btn_equip");
    tap("equip_1");
    tap("btn_gem");
    look("sockets");
    tap("item_Panel_04/item_img_0");
    tap("btn_yes");
    tap("item_Panel_03/item_img_0");
    look("picker");
    // The gem stands far down the list and has to be scrolled into view before it can be tapped.
    // The cast is unchecked, so item_list must stay a ScrollView.
    static_cast<ScrollView&>(widget("item_list")).scrollToBottom();
    tap("item_403/item_img");
    // The string holds one entry for each socket. Gem 403 was picked through panel 03 and so must
    // appear in third place.
    EXPECT_EQ(user().wornPiece(kSlotWeapon)->gemstr, "105,205,403,0");
    tap("btn_do");
    tap("btn_close");

    tap("btn_bag");
    tap("btn_item");
    tap("item_104");
    tap("btn_gem");
    for (int attempt = 0; attempt < 4; ++attempt) tap("btn_up");
    look("upgrade");
    // Only asks that the label has moved on, so a single success among the four attempts is
    // enough.
    EXPECT_NE(text("Label_23"), "Lv4 Rubin");
    expectHoldingsMatchLedger();
}

TOUR(Smelter, "EquipRonglian", "EquipRonglianDazao", "EquipTeshuDazao") {
    playAs("veteran");
    stopFights();
    tap("btn_ronglian");
    look("smelter");
    for (int load = 0; load < 4; ++load) tap("btn_ronglian");

    tap("btn_newequip");
    for (const std::string kind : {"1", "2", "3"}) {
        tap("btn_" + kind);
        look("forge-" + kind);
        tap("btn_refresh");
        tap("btn_dazao");
    }
    // Kind 3 is still chosen from the loop. Up to here three refreshes and four forgings went
    // through without a question; the next one of each asks first.
    tap("btn_dazao");
    for (const char* paid : {"btn_refresh", "btn_dazao"}) {
        tap(paid);
        tap("btn_yes");
    }
    tap("btn_close");
    // The expected number comes from the ledger, so the check holds whatever the smelting yielded.
    EXPECT_EQ(text("lbl_ronglian"), fmt::format("Schmelzpunkte: {}", ledger().forgepoint));

    tap("btn_teshu");
    look("special-forge");
    tap("list_equip/#12/btn_dazao");
    look("special-forge-question");
    tap("btn_yes");
    // The special forge must have closed by itself, leaving just the new piece on show.
    EXPECT_EQ(dialogs(), Texts{"EquipDetail"});
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
