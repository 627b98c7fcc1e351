/*
 * Draws the hub and sends the player on from it. Creation wires the buttons and starts a timer,
 * which updates the clock and asks for new buffs when one has run out. Player values are copied
 * from the shared user object, while the badges and buffs come from server requests whose replies
 * update the widgets and, in part, the user and club state. The buff list is kept between replies,
 * because the timer, the icons and the buff dialog all read it. Releasing the screen clears that
 * list along with the other remembered state.
 */
#include "UI/MainUI.h"

#include <algorithm>

#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "Model/Gifts.h"
#include "Model/Portraits.h"
#include "Model/ServerClock.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "Platform/Platform.h"
#include "UI/Battle/Map.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Common/Trend.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/ActivityList.h"
#include "UI/Dialog/Shell/Buff.h"
#include "UI/GameUI.h"
#include "UI/League/InfluenceUI.h"
#include "UI/MessageManager.h"
#include "UI/Partner/PartnerUI.h"
#include "UI/Tower/SkyTower.h"
#include "UI/Tutorial.h"

namespace game {
namespace {

constexpr Int kBuffSlots = 6;
constexpr double kHaloTurnSeconds = 10;
constexpr double kAnticlockwiseTurn = -360;
constexpr double kBadgeDelay = 0.5;
constexpr double kExperienceGainDelay = 0.5;

}  // namespace

void MainUI::create() {
    load("res/ui/main-main.json");
    wireScreens();
    wireDialogs();
    get<Tutorial>().attach("shop", ui["btn_shop"]);
    get<Tutorial>().attach("delequipnew", ui["btn_ronglian"]);
    ui["img_circle"].run(action::forever(action::rotateBy(kHaloTurnSeconds, kAnticlockwiseTurn)));
    scheduleNode(
        ui.nativeUI(), [this] { refreshTime(); }, 1);
}

// Returns the remembered state to that of a new hub: no buff list, no dialog waiting for one, and
// no earlier win rate to compare the next one with.
void MainUI::released() {
    buffList_.reset();
    openDialog_ = false;
    battleWinRate_.reset();
}

void MainUI::wireScreens() {
    onTap("btn_battle", [this] { switchTo("battleUI"); });
    onTap("btn_rank", [this] { switchTo("RankingUI"); });
    onTap("btn_pk", [this] { openArena(); });
    onTap("btn_shop", [this] { openShop(); });
    onTap("btn_sky", [this] { get<SkyTower>().enter(); });
    onTap("btn_grp", [this] { get<InfluenceUI>().enter(); });
    onTap("btn_union", [this] { openClub(); });
}

void MainUI::wireDialogs() {
    onTap("btn_pay", [this] { showDialog("Charge"); });
    onTap("btn_charge", [this] { showDialog("Charge"); });
    onTap("btn_mail", [this] { showDialog("Mail"); });
    onTap("img_header", [this] { showDialog("PlayerInfo"); });
    onTap("bmf_vip", [this] { showDialog("Vip"); });
    onTap("btn_gift", [this] { openGifts(); });
    onTap("btn_ronglian", [this] { openSmelter(); });
    onTap("btn_activity", [this] { openEvents(); });
    onTap("pnl_buff", [this] { openBuffs(); });
    onTap("btn_more", [this] {
        ui["img_new_more"].setVisible(false);
        showDialog("MoreDetail");
    });
}

void MainUI::refreshUinfoDisplay() {
    if (!created()) return;
    const User& player = user();
    ui.label("lbm_coin").setText(std::to_string(player.ucoin));
    ui.label("lbm_zuanshi").setText(std::to_string(player.ug));
    ui.label("lbl_lv").setText(fmt::format("Level: {}", player.ulv));
    ui.label("lbl_username").setText(player.uname);
    ui.label("bmf_vip").setText(numbered("V", player.vip));
    // Rounding down keeps the bar from looking full too early: a progress of 0.999 gives 99.9 and
    // is shown as 99.
    ui.bar("expbar").setPercent(static_cast<double>(floorOf(100 * player.levelProgress())));
    ui["img_new"].setVisible(player.mail > 0);
    ui.image("icon_job").setImage(classIcon(player.ujob, player.senior));
    ui.image("img_header").setImage(getUserBust(player.ujob, player.usex));
}

void MainUI::refreshTime() {
    // The list itself is not pruned here; an expired entry only causes a new one to be fetched.
    if (hasExpiredBuff()) showBuff();
    const TimeOfDay time = get<ServerClock>().timeOfDay();
    ui.label("lbl_time").setText(fmt::format("Serverzeit: {}:{:02}:{:02}", time.hour, time.minute, time.second));
}

void MainUI::setBattleRate(double rate) {
    // `std::exchange` stores the new rate and passes on the one before it, so the colour reflects
    // the change between the two. The first rate after a release has nothing to compare with.
    const Color color = trendColor(std::exchange(battleWinRate_, rate), rate);
    ui.label("lbl_rate").setText(fmt::format("Sieg: {}%", wholePart(rate))).setColor(color);
    const Int mapid = get<Map>().mapid;
    // A map id without a row in the table leaves the label as it is.
    if (const MapRow* map = tables().cfg_map.find(mapid)) ui.label("lbl_map").setText("Karte: " + map->mname);
}

void MainUI::battleFinish(Int gold, Int experience) {
    if (!isCurrent()) return;
    get<MessageManager>().showMessageNode(ui["exp_back"], numbered("Gold+", gold));
    // Both messages start from the same widget, so the second one waits half a second to keep
    // clear of the first.
    after(kExperienceGainDelay,
          [this, experience] { get<MessageManager>().showMessageNode(ui["exp_back"], numbered("Exp+", experience)); });
}

void MainUI::exitGame() {
    confirm("Neu laden", "Zurück zur Loginseite", [this] {
        // Where the platform has its own login, its session is forgotten before the exit begins.
        // Nothing happens unless the player confirms.
        if (get<Platform>().needGameLogin()) get<Platform>().getPlatform().forgetSession();
        get<GameUI>().doExitGame();
    });
}

void MainUI::openArena(const Callback& onAdmitted) {
    if (user().zhanli < unlock::kArenaPower) return toast("1000+ Kraft benötigt.");
    // The callback is optional, hence the test. It runs only for a player with enough power, and
    // before the arena opens.
    if (onAdmitted) onAdmitted();
    switchTo("pvpUI");
}

void MainUI::openShop() {
    reloadPartners();
    switchTo("shopUI");
    get<Tutorial>().removeGuideIcon("shop");
}

void MainUI::openClub() {
    // The switch sits in the callback, so the hub stays in front until `enterClub` calls it.
    get<ClubFetch>().enterClub([this] {
        ui["img_unsign"].setVisible(false);
        switchTo("clubMember");
    });
}

void MainUI::openGifts() {
    reloadPartners();
    showDialog("Gift");
    ui["img_new_gift"].setVisible(false);
}

void MainUI::openSmelter() {
    reloadPartners();
    showDialog("EquipRonglian");
    get<Tutorial>().follow("delequipnew");
}

void MainUI::openEvents() {
    showDialog<ActivityList>("act");
    ui["img_new_activety"].setVisible(false);
}

void MainUI::reloadPartners() {
    get<PartnerUI>().getPartnerList();
}

void MainUI::showImg() {
    // After the delay the four requests go out one after another, and none of them waits here for
    // another's reply.
    after(kBadgeDelay, [this] {
        fetchGiftBadge();
        fetchClubBadge();
        fetchFriendBadge();
        showBuff();
    });
}

void MainUI::fetchGiftBadge() {
    sendCommand("getGiftInfoNew", [this](const Payload& reply) {
        const auto claimable = [](const Value& gift) { return GiftRecord::from(gift).claimable(); };
        // The first field decides how to read the second: 0 means a refusal with a message in it,
        // any other value means a list of gifts. The list is therefore examined only when the
        // request was not refused.
        const bool refused = reply.at(1).whole() == 0;
        ui["img_new_gift"].setVisible(!refused && std::ranges::any_of(reply.at(2).elements(), claimable));
        if (refused) return toast(reply.at(2).text());
        // Reached only with an accepted reply, so a refusal leaves the user's purchase state
        // untouched.
        copyPurchaseState(user(), reply);
    });
}

void MainUI::fetchClubBadge() {
    const auto onMember = [this](const Payload&) {
        const ClubState& club = get<ClubState>();
        ui["img_unsign"].setVisible(club.myclub->signleft < 0);
        user().cname = club.sysclub->cname;
        user().cid = club.sysclub->cid;
    };
    // Shared by both cases without a club: it hides the badge and sets the club id to 0.
    // `onNoClub` clears the stored membership first, whereas a refusal leaves that alone.
    const auto onRefusal = [this] {
        ui["img_unsign"].setVisible(false);
        user().cid = 0;
    };
    const auto onNoClub = [this, onRefusal](const Payload&) {
        get<ClubState>().clearMembership();
        onRefusal();
    };
    get<ClubFetch>().fetch({onMember, onNoClub, onRefusal});
}

void MainUI::fetchFriendBadge() {
    sendCommand("friendReqlist", [this](const Payload& reply) {
        // Success is tested first, so the request list is not looked at in a failed reply.
        ui["img_new_more"].setVisible(succeeded(reply) && !reply.at(2).empty());
    });
}

void MainUI::showBuff() {
    sendCommand("getUserBuff", onSuccess([this](const Payload& reply) {
                    buffList_ = reply.at(2).records<BuffRecord>();
                    // `hasExpiredBuff` looks only at the front entry, so it relies on the earliest
                    // expiry standing there.
                    std::ranges::stable_sort(*buffList_, {}, &BuffRecord::endts);
                    drawBuffs();
                    // The flag is cleared as it is read, so one waiting tap opens one dialog and
                    // later refreshes open none.
                    if (std::exchange(openDialog_, false)) showDialog<Buff>(*buffList_);
                }));
}

bool MainUI::hasExpiredBuff() const {
    // Neither a missing nor an empty list counts as expired, so neither makes the timer ask again.
    return buffList_ && !buffList_->empty() && static_cast<double>(buffList_->front().endts) < get<ServerClock>().now();
}

// Needs a list that has arrived, as it is dereferenced without a test. Slots count from 1 and
// entries from 0: with two buffs, slots 1 and 2 show entries 0 and 1, and slots 3 to 6 are hidden.
// Buffs beyond the sixth get no icon.
void MainUI::drawBuffs() {
    ui["lbl_no_buff"].setVisible(buffList_->empty());
    for (Int slot = 1; slot <= kBuffSlots; ++slot) {
        const bool filled = slot <= std::ssize(*buffList_);
        ui[numbered("img_buff", slot)].setVisible(filled);
        if (filled) showBuffIcon(ui.image(numbered("img_", slot)), (*buffList_)[slot - 1]);
    }
}

void MainUI::openBuffs() {
    // Until the first list has arrived, a tap does nothing.
    if (!buffList_) return;
    if (!hasExpiredBuff()) {
        showDialog<Buff>(*buffList_);
        return;
    }
    // The list at hand is out of date, so the dialog waits for the reply to `showBuff`. The flag
    // must be set before the request for the reply to find it.
    openDialog_ = true;
    showBuff();
}

}  // namespace game
