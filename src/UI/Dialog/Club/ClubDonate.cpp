/*
 * Offers three donations, each with a priced panel and a button. create builds everything from
 * kDonations, so onShow has nothing to do. A tap leads to donate, which hands the question and the
 * command to ClubActions and updates the bag and the user's data from the reply.
 */
#include "UI/Dialog/Club/ClubDonate.h"

#include <array>

#include "Model/ClubState.h"
#include "UI/Bag/BagUI.h"
#include "UI/Club/ClubActions.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/Widgets.h"
#include "UI/GameUI.h"

namespace game {
namespace {

constexpr std::array kLineColors{UICommon::White, clubColor::kAmber, clubColor::kBlue, clubColor::kOrchid};
constexpr double kLineSize = 22;

/// The server holds the real rules.
struct Donation {
    Int option;
    std::string_view question;
    // The array is as long as the list of colours, so a line without a colour cannot be written.
    // An offer with three lines leaves the fourth null.
    std::array<const char*, kLineColors.size()> lines;
};

constexpr Donation kDonations[] = {
    {1,
     "20.000 Gold spenden. Fortfahren?",
     {"Spende 20.000 Gold:\n", "Gildenkapital: +10\n", "Vergünstigungen: Beitrag+30"}},
    {2,
     "40 Edelsteine spenden, bist du sicher?",
     {"40 Edelsteine spenden:\n", "Gildenkapital: +40\n", "Vergünstigungen: Beitrag+100, Ruf+20\n",
      "(VIP 2 benötigt)\n"}},
    {3,
     "200 Edelsteine spenden, bist du sicher?",
     {"200 Edelsteine spenden:\n", "Gildenkapital: +20\n", "Vergünstigungen: Beitrag+500, Ruf+100\n",
      "(VIP 5 benötigt)\n"}},
};

TextRuns offerText(const Donation& donation) {
    TextRuns runs;
    for (const char* line : donation.lines) {
        // The number of runs so far picks the colour: the first line finds 0 and turns white, the
        // second finds 1 and turns amber. This matches the line's position as long as null entries
        // stand only at the end.
        if (line) runs.push_back(RTE(line, kLineSize, kLineColors.at(runs.size())));
    }
    return runs;
}

}  // namespace

void ClubDonate::create() {
    load("res/ui/Club_Give.json");
    closeOnTap({"btn_close"});
    for (const Donation& donation : kDonations) {
        showText(ui[numbered("pnl_select_", donation.option)], offerText(donation));
        onTap(numbered("btn_select_", donation.option),
              [this, &donation] { donate(donation.option, donation.question); });
    }
}

void ClubDonate::donate(Int option, std::string_view question) const {
    // Runs on the reply, so the bag does not change before the server has answered. Entry 2 is the
    // message and entry 3 the item received.
    const auto donated = [this](const Payload& reply) {
        toast(reply.at(2).text());
        get<BagUI>().addItem(ItemStack::from(reply.at(3)));
        get<BagUI>().setNeedRefresh();
        get<GameUI>().loadUinfo();
    };
    get<ClubActions>().perform({.command = "donateclub", .title = "Spende", .question = question},
                               {{get<ClubState>().clubId(), option}, donated});
}

}  // namespace game
