/*
 * Draws the map list, the status line and the count of boss challenges left. The figures come from
 * user() and the config tables; a reply to getMapAllInfo triggers a drawing, but its content is
 * not read here. A tap on a map picture makes that map current and opens the battle screen, while
 * the boss button hands over to MapBosses.
 */
#include "UI/Battle/Map.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/User.h"
#include "UI/Battle/BattleStatistics.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Battle/MapBosses.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

/// A beginner also sees the second map, locked.
constexpr Int kFewestRows = 2;

constexpr double kStatusFontSize = 20;
constexpr Color kUnlockedColor{3, 240, 4};
constexpr Color kLockedColor{5, 179, 233};

}  // namespace

void Map::create() {
    load("res/ui/map.json");
    onTap("btn_buy", [this] { get<MapBosses>().offerChallenge(); });
}

void Map::GetMapInfo() {
    sendCommand("getMapAllInfo", [this](const Payload& reply) {
        if (succeeded(reply)) draw();
    });
}

// The counter and the status line are drawn at once from what is known; the rows wait for the
// reply.
void Map::onShow() {
    showChallengesLeft();
    drawStatusLine();
    sendCommand("getMapAllInfo", onSuccess([this](const Payload&) { draw(); }));
}

void Map::moveTo(Int id) {
    // The exchange stores the new map and yields the old one, so the statistics start afresh just
    // on a real change. Going from 3 to 4 resets them, choosing 4 again does not.
    if (std::exchange(mapid, id) != id) get<BattleStatistics>().setInitData();
    get<BattleUI>().changeMap(id);
}

void Map::draw() {
    showChallengesLeft();
    drawStatusLine();
    drawRows();
}

void Map::showChallengesLeft() {
    ui.label("lbl_left").setText(std::to_string(user().pvb));
}

void Map::drawStatusLine() {
    const Int maps = tables().cfg_map.size();
    // Without the limit, a umid above the number of maps would make the remaining count negative.
    const Int unlocked = std::min(user().umid, maps);
    const auto run = [](std::string text, Color color = UICommon::White) {
        return RTE(std::move(text), kStatusFontSize, color);
    };
    showText(ui["p_bg"], {run("Map freigeschaltet: "), run(fmt::format("{} ", unlocked), kUnlockedColor), run("Karte "),
                          run(fmt::format("{} ", maps - unlocked), kLockedColor), run("übrig.\n"),
                          run("Boss Sweep wird freigeschaltet ab "), run("VIP1", UICommon::OrangeE), run(".")});
}

/// Rows are drawn again in place, so the list keeps its position until a map is added.
void Map::drawRows() {
    ListView& list = ui.list("map_list");
    // With 40 maps, a umid of 1 gives two rows and a umid of 50 gives 40.
    const Int rows = std::min(std::max(user().umid, kFewestRows), tables().cfg_map.size());
    // Must be read before rows are added, since afterwards the list has its full length and would
    // not scroll to the new map.
    const bool grows = std::ssize(list.children()) < rows;
    while (std::ssize(list.children()) < rows) addLayout(list, "res/ui/map_item.json");
    // Map ids start at 1 and children at 0. The table must hold the ids from 1 to its size without
    // gaps.
    for (Int id = 1; id <= rows; ++id) setItemInfo(View(*list.children()[id - 1]), id);
    if (grows) list.scrollToBottom();
}

bool Map::isTeaser(Int id) const {
    return id > user().umid;
}

void Map::setItemInfo(const View& row, Int id) {
    const MapRow& map = tables().cfg_map.at(id);
    const bool teaser = isTeaser(id);
    const bool current = id == mapid && !teaser;
    row.label("lbl_mapname").setText(map.mname);
    row.label("lbl_monsterLv").setText(fmt::format("Monster Level: {}", map.minlv + 1));
    row.label("lbl_world").setText(fmt::format("Welt {}", map.wid));
    row["img_cur"].setVisible(current);
    // The current mark wins over the new one, so a row does not show both.
    row["img_new"].setVisible(!current && id == user().umid);
    row.image("Panel_9").setImage(current ? "res/ui/images/img_139.png" : "res/ui/images/img_140.png");
    UICommon::loadExternalTexture(row.image("img_map"),
                                  teaser ? "res/map/map_101.jpg" : fmt::format("res/map/map_{:03}.jpg", id));
    shapeRow(row, id);

    Button& boss = row.button("btn_pkBoss");
    // A teaser returns before the tap handlers are set; the row gets them when it is drawn again
    // after unlocking.
    if (teaser) {
        boss.setImage("res/map/map_102.jpg").setTouchable(false);
        return;
    }
    boss.setImage(get<MapBosses>().canSweep(id) ? "res/ui/button/btn_164.png" : "res/ui/button/btn_116.png");
    onTap(boss, [this, id] { get<MapBosses>().challenge(id); });
    onTap(row["img_map"], [this, id] {
        moveTo(id);
        switchTo<BattleUI>();
        // Moves the current mark, which depends on the mapid that moveTo has just set.
        drawRows();
    });
}

/// Stacks, from the bottom, the hint below the newest map, the map itself and the header of a world.
void Map::shapeRow(const View& row, Int id) const {
    const bool opensWorld = tables().cfg_map.at(id).isFirst;
    row["Panel_10"].setVisible(id == user().umid && (opensWorld || id != tables().cfg_map.size()));
    row["pnl_top"].setVisible(opensWorld);
    double height = 0;
    // Hidden parts take no height. With heights of 30, 120 and 40 and the hint hidden, the map
    // lies at 0, the header at 120, and the row becomes 160 high.
    for (const char* name : {"Panel_10", "Panel_9", "pnl_top"}) {
        Node& part = row[name].setPosition({0, height});
        if (part.visible()) height += part.size().height;
    }
    row.nativeUI().setSize({row.nativeUI().size().width, height});
}

}  // namespace game
