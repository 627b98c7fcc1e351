/*
 * Tours the companions: their sheets, skills, choice and training. Training is confirmed twice, by
 * the attributes worked out from the ledger and by the number on the screen. Both tours end by
 * comparing the holdings with the ledger.
 */
#include "standin/Companions.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Partner, "partnerUI", "PartnerDetail", "PartnerSkill", "PlayerDetail") {
    playAs("veteran");
    stopFights();
    tap("btn_equip");
    tap("btn_more_detail");
    look("player-sheet");
    tap("btn_close");

    tap("btn_hire");
    tap("equip_7");
    tap("equip_list/#1/btn_sell");
    tap("btn_more_detail");
    look("sheet");
    tap("btn_close");

    tap("btn_partner_skill");
    look("first-skill");
    tap("list_skill/#1/checkbox");
    for (int refresh = 0; refresh < 5; ++refresh) {
        tap("btn_refresh");
        tap("btn_yes");
    }
    wait(2);
    look("skills");
    // The name is the outcome of exactly five refreshes, so changing their number can change it.
    EXPECT_EQ(text("list_skill/#1/txt_name"), "Wuchtschlag");
    tap("btn_close");
    look("screen");
    tap("btn_head_3");
    look("resting");
    tap("btn_rest");
    EXPECT_EQ(ledger().partnerid, 103);
    expectHoldingsMatchLedger();
}

TOUR(Cultivation, "PartnerEntryEnforce", "PartnerEnforce", "PartnerSelectTrain") {
    playAs("veteran");
    stopFights();
    // Works the value out from the ledger on every call, so the same function gives the health
    // before and after training.
    const auto hpInFights = [this] { return standin::companionAttributes(ledger(), 101).value(kPropHp); };
    const double untrainedHp = hpInFights();
    tap("btn_hire");
    tap("btn_enforce");
    look("hub");
    tap("btn_public");
    look("tiers");
    tap("btn_enforce_2");
    tap("btn_yes");
    tap("btn_accept");
    tap("btn_enforce_1");
    look("result");
    tap("btn_close");

    tap("btn_Expertise");
    // The first training asks for confirmation. The second, with agility ticked, goes ahead
    // without a question.
    tap("btn_train");
    tap("btn_yes");
    wait(2);
    tap("btn_accept");
    tap("checkbox_agility");
    look("growth");
    tap("btn_train");
    wait(2);
    look("growth-result");
    tap("btn_return");
    tap("btn_close");
    tap("btn_close");
    EXPECT_GT(hpInFights(), untrainedHp);
    // The client's own number must agree with the one worked out from the ledger, beyond merely
    // having grown.
    EXPECT_EQ(text("lbl_26"), numberText(hpInFights()));
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
