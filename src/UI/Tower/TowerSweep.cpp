/*
 * Lets a player collect the tower's rewards in one go, after confirming a price unless a VIP level
 * waives it. An opening dialog covers the wait for the server, and the reply shows it again with
 * either a page per floor or the refusal text. Drops and items are credited from the reply's log,
 * after which bag, tower and player info are refreshed.
 */
#include "UI/Tower/TowerSweep.h"

#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Battle/FightRewards.h"
#include "UI/Dialog/Common/InfoDialogDelay.h"
#include "UI/GameUI.h"
#include "UI/Tower/SkyTower.h"

namespace game {
namespace {

constexpr const char* kTitle = "Himmelsturm Sweep";
constexpr double kPageSeconds = 0.5;

TextRuns plainPage(std::string text, Color color = UICommon::White) {
    return {{.text = std::move(text), .color = color}};
}

TextRuns openingPage() {
    return plainPage("Säuberung läuft, bitte etwas Geduld haben...\n");
}

}  // namespace

void TowerSweep::offer(const TowerRecord& record) const {
    if (record.allDone()) return toast("Heute alle Bosse herausgefordert.");
    // VIP players skip the price check, so they never get the toast for a price of 0.
    if (user().vip > 0) return saodangAll();
    const Int price = record.sweepPrice(tables());
    if (price == 0) return toast("Für den Durchlauf ist kein Boss verfügbar");
    confirm(kTitle, fmt::format("Sweep alle Bosse kostet {} Edelsteine, bist Du sicher, dass Du das willst?", price),
            [this] { saodangAll(); });
}

void TowerSweep::saodangAll() const {
    showDialog<InfoDialogDelay>(kTitle, std::vector<TextRuns>{openingPage()});
    sendCommand("pvtQuickAll", [this](const Payload& reply) {
        // The reply is copied into the delayed callback, because the reference may be gone by the
        // time the scheduler runs it.
        after(0, [this, reply] {
            if (succeeded(reply)) return onSaodangAll(reply.at(2));
            showDialog<InfoDialogDelay>(kTitle, std::vector{openingPage(), plainPage(reply.at(2).text() + "\n")});
        });
    });
}

/// Experience, gold, essence and gems come with the reload of the player info.
void TowerSweep::onSaodangAll(const Value& result) const {
    std::vector<TextRuns> pages{openingPage()};
    for (const TowerSweepEntry& floor : result["log"].records<TowerSweepEntry>()) {
        get<FightRewards>().creditDrops(floor.spoils.drops);
        get<FightRewards>().creditItems(floor.spoils.items);
        pages.push_back(floor.page(tables()));
    }
    pages.push_back(plainPage(result["msg"].text(), UICommon::Green));
    pages.push_back(plainPage("so easy~\n"));
    showDialog<InfoDialogDelay>(kTitle, std::move(pages), Callback{}, kPageSeconds, "Pass");
    // Comes after the crediting loop, so that the redraw can include the swept items.
    get<BagUI>().setNeedRefresh();
    get<BagUI>().refreshUI();
    get<SkyTower>().getTowerInfo();
    get<GameUI>().loadUinfo();
}

}  // namespace game
