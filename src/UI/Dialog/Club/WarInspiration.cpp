/*
 * Runs the panel on which gems buy a bonus for the guild war. attach() must come first, since the
 * other methods work on the view it stores. roll() puts a bonus up for decision, and inForce_
 * changes only through offer() or a confirmed keep().
 */
#include "UI/Dialog/Club/WarInspiration.h"

#include "Model/ClubWar.h"
#include "Model/User.h"
#include "UI/Club/ClubLooks.h"
#include "UI/GameUI.h"
#include "UI/MessageManager.h"

namespace game {
namespace {

constexpr Color kReceiptColor{255, 255, 0};

WarInspiration::Bonus bonusOf(const Payload& reply) {
    return {reply.at(2).whole(), reply.at(3).whole()};
}

}  // namespace

void WarInspiration::attach(const View& view) {
    ui_ = view;
    onTap(ui_["btn_inspire"],
          [this] { confirm("Inspirieren", "Inspiration kostet 100 Edelsteine.", [this] { roll(); }); });
    onTap(ui_["btn_save"], [this] { keep(); });
    // Dropping a roll sends no command; the panel just returns to inForce_.
    onTap(ui_["btn_quit"], [this] { showInForce(); });
}

void WarInspiration::offer(Bonus bonus) {
    inForce_ = bonus;
    ui_["img_noInspire"].setVisible(false);
    ui_["pnl_inspire"].setVisible(true);
    showInForce();
}

void WarInspiration::withhold() const {
    ui_["img_noInspire"].setVisible(true);
    ui_["pnl_inspire"].setVisible(false);
}

void WarInspiration::roll() {
    // Checked before sending, so a player short of gems gets a toast and no command goes out.
    if (user().ug < kWarInspirationPrice) return toast("Mehr Edelsteine erforderlich!");
    sendCommand("addBuffForCvcbattle", [this](const Payload& reply) {
        setDeciding(true);
        if (!succeeded(reply)) return toast(reply.at(2).text());
        get<MessageManager>().showMessageNode(ui_["btn_inspire"], "Edelstein - 100", kReceiptColor);
        showRoll(bonusOf(reply));
        get<GameUI>().addUserUg(-kWarInspirationPrice);
    });
}

void WarInspiration::showRoll(Bonus rolled) const {
    // Equal values do not get here, as both callers first check that the two differ.
    const auto trend = [](Int now, Int before) { return now > before ? UICommon::Green : UICommon::Red; };
    setAllColors(ui_, {"lb_damage", "lb_hp"}, UICommon::White);
    // One value counts as rolled, damage before HP, and the other is added to its value in force.
    // With 10 and 5 in force, a roll of 20 and 0 shows 20 in green and 0 + 5 = 5. A roll of 0 and
    // 3 shows 10 and 3 in red.
    if (rolled.damage != 0 && rolled.damage != inForce_.damage) {
        showTexts({rolled.damage, rolled.hp + inForce_.hp});
        ui_["lb_damage"].setColor(trend(rolled.damage, inForce_.damage));
    } else if (rolled.hp != 0 && rolled.hp != inForce_.hp) {
        showTexts({rolled.damage + inForce_.damage, rolled.hp});
        ui_["lb_hp"].setColor(trend(rolled.hp, inForce_.hp));
    }
}

void WarInspiration::keep() {
    const auto kept = [this](const Payload& reply) {
        // The bonus is taken from the reply, not from the labels, which may show a sum.
        inForce_ = bonusOf(reply);
        showInForce();
    };
    sendCommand("checkBuffForCvcbattle", onSuccess(kept, [this] { showInForce(); }));
}

void WarInspiration::showInForce() const {
    showTexts(inForce_);
    setAllColors(ui_, {"lb_damage", "lb_hp"}, UICommon::White);
    setDeciding(false);
}

void WarInspiration::showTexts(Bonus bonus) const {
    ui_.label("lb_damage").setText(fmt::format("Schaden + {}%,", bonus.damage));
    ui_.label("lb_hp").setText(fmt::format("HP+{}%", bonus.hp));
}

// Either the roll button or the save and quit pair is visible, so a roll must be decided before
// the next.
void WarInspiration::setDeciding(bool deciding) const {
    ui_["btn_inspire"].setVisible(!deciding);
    setAllVisible(ui_, {"btn_save", "btn_quit"}, deciding);
}

}  // namespace game
