/*
 * Runs three card events with one class, CardPick; a CardRules table gives each its commands,
 * texts, pictures, record reader and painter. onShow asks for the state, viewGift turns a card
 * over, and buying, refreshing or claiming follows from there. Each successful reply leads to
 * setGift, which redraws all the cards from one CardTable. The sellsBags flag marks the event
 * whose purchases and refreshes return a new state; the others go back to an empty table.
 */
#include "Model/ConfigData.h"
#include "Model/EventGames.h"
#include "Model/User.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"
#include "UI/GameUI.h"

namespace game {
namespace {

constexpr GrantTexts kArtifactInRed{.equipment = "Artefakt erhalten: {3}", .equipmentColor = UICommon::Red};

void showPicture(const ConfigData& tables, Image& picture, const CardGoods& goods) {
    // An artifact's id names a piece, which is previewed with advp 1; other goods form a plain
    // stack of id and count.
    const ItemStack offered =
        goods.isArtifact() ? ItemStack::of(EquipPreview{.eid = goods.id, .advp = 1}) : ItemStack{goods.id, goods.count};
    showRewardPicture(tables, picture, offered);
}

std::string artifactName(Int slot) {
    // The slot indexes the name table directly, so it must be a valid one. Boots have a text of
    // their own.
    return slot == kSlotBoots ? "Art. Stiefel" : fmt::format("Artefakt*{}", ConfigData::cfg_equip_etype[slot]);
}

void showHiddenGift(const ConfigData& tables, const View& ui, const CardTable& table) {
    const CardGoods& goods = table.goods;
    showPicture(tables, ui.image(numbered("img_item", table.card)), goods);
    // For an artifact, count holds the slot and not an amount. It therefore goes into the name,
    // and the "x" label below is hidden.
    ui.label(numbered("lbl_name", table.card))
        .setText(goods.isArtifact() ? artifactName(goods.count) : rewardCaption(tables, {goods.id, goods.count}));
    ui.label(numbered("lbl_count", table.card))
        .setText(fmt::format("x{}", goods.count))
        .setVisible(!goods.isArtifact());
    ui.label(numbered("lbl_price", table.card)).setText(fmt::format("Preis: {} Edelsteine", table.price));
}

void showDrawnCard(const ConfigData& tables, const View& ui, const CardTable& table) {
    const CardGoods& goods = table.goods;
    showPicture(tables, ui.image(numbered("img_item", table.card)), goods);
    ui.label(numbered("lbl_name", table.card))
        .setText(goods.isArtifact() ? artifactName(goods.count) : tables.itemName(goods.id));
    // This label carries no card number, so one serves whichever card is open; it shows the count.
    ui.label("lbl_price").setText(fmt::format("Betrag*{}", goods.count));
}

void showGemBag(const ConfigData& tables, const View& ui, const CardTable& table) {
    // The labels are looked up inside the opened card's own part, so their names need no card
    // number.
    const View bag = ui.part(numbered("img_gift", table.card));
    bag.label("lbl_name").setText("Große Juwel Tasche");
    bag.label("lbl_price").setText(fmt::format("Preis: {} {}", table.price, table.costsGold ? "Gold" : "Edelst."));
    Int place = 0;
    for (const CardGoods& goods : {table.goods, table.secondGoods}) {
        Image& picture = bag.image(numbered("img_item", ++place));
        // An id of 0 leaves a place empty: with goods only in the first place, the picture and
        // count of place 2 are hidden.
        const bool filled = goods.id > 0;
        picture.setVisible(filled);
        if (filled) UICommon::loadExternalTexture(picture, itemIcon(tables, goods.id));
        bag.label(numbered("lbl_count", place)).setText(fmt::format("x{}", goods.count)).setVisible(filled);
    }
}

// All that differs between the card events. Another event of this kind needs a table like those
// below and a line in listCardPicks.
struct CardRules {
    const char* infoCommand;
    const char* viewCommand;
    const char* buyCommand;
    /// Null for an event without a refresh.
    const char* refreshCommand;
    // The events send differently shaped records; each reader turns its own into the common
    // CardTable.
    CardTable (*read)(const Value& record);
    void (*showOffer)(const ConfigData& tables, const View& ui, const CardTable& table);
    /// With the counter and the free draws.
    std::string_view counterLine;
    const char* closedCard;
    const char* openCard;
    // Whether the cards refuse taps from the request until the reply. If false, they stay
    // touchable until the reply starts the flip.
    bool locksWhileAsking;
    /// Bags are bought on their card, have paid refreshes and rewards, and every reply carries the new state.
    bool sellsBags = false;
};

constexpr CardRules kHiddenGifts{.infoCommand = "getMidAutumnInfo",
                                 .viewCommand = "viewMidAutumnGift",
                                 .buyCommand = "buyMidAutumnGift",
                                 .refreshCommand = "resetMidAutumnGift",
                                 .read = CardTable::fromMidAutumnRecord,
                                 .showOffer = showHiddenGift,
                                 .counterLine = "Heutige Ziehung: {}/{}",
                                 .closedCard = "res/ui/img_activity/images_05_02.png",
                                 .openCard = "res/ui/img_activity/images_05_03.png",
                                 .locksWhileAsking = false};
constexpr CardRules kCardDraw{.infoCommand = "getAct9CardInfo",
                              .viewCommand = "openAct9Card",
                              .buyCommand = "buyAct9Card",
                              .refreshCommand = nullptr,
                              .read = CardTable::fromDrawCardRecord,
                              .showOffer = showDrawnCard,
                              .counterLine = "Freie Ziehung: {}/{}",
                              .closedCard = "res/ui/img_activity/images_11_02.png",
                              .openCard = "res/ui/img_activity/images_05_03.png",
                              .locksWhileAsking = true};
constexpr CardRules kGemBags{.infoCommand = "getGemActInfo",
                             .viewCommand = "viewGemActGift",
                             .buyCommand = "buyGemAct",
                             .refreshCommand = "resetGemAct",
                             .read = CardTable::fromGemBagRecord,
                             .showOffer = showGemBag,
                             .counterLine = "Refresh: {}",
                             .closedCard = "res/ui/img_activity/images_07_02.png",
                             .openCard = "res/ui/img_activity/images_07_04.png",
                             .locksWhileAsking = true,
                             .sellsBags = true};

/// Three cards, of which the player opens one and may buy what lies under it.
class CardPick : public EventFamily<CardRules> {
public:
    using EventFamily::EventFamily;
    void onShow() override;

private:
    void wire() override;
    void viewGift(Int card);
    void buyGift();
    void refreshGift();
    void getReward(Int number);

    void setGift(const CardTable& table) const;
    void showCounter(const CardTable& table) const;
    void showBagExtras(const CardTable& table) const;
    void setCardsTouchable(bool touchable) const;
};

// Wires the buttons that the rules call for. Bags have a buy button on each card and two reward
// buttons; the other events share a single buy button.
void CardPick::wire() {
    for (Int card = 1; card <= kPickCards; ++card) {
        for (const char* stem : {"img_gift", "img_click"})
            onTap(numbered(stem, card), [this, card] { viewGift(card); });
        // buyGift takes no card number, so the buttons on the three cards all send the same
        // command.
        if (rules.sellsBags) onTap(ui.part(numbered("img_gift", card))["btn_buy"], [this] { buyGift(); });
    }
    // An event without a refresh command gets no handler, so refreshGift never runs with a null
    // command.
    if (rules.refreshCommand) onTap("btn_refresh", [this] { refreshGift(); });
    if (!rules.sellsBags) return onTap("btn_buy", [this] { buyGift(); });
    for (const Int number : {1, 2}) onTap(numbered("btn_reward", number), [this, number] { getReward(number); });
}

void CardPick::onShow() {
    askState(rules.infoCommand, [this](const Payload& reply) {
        // The reply carries the card state at index 2 and the event's time at index 3.
        const CardTable table = rules.read(reply.at(2));
        showCounter(table);
        setGift(table);
        showTime(reply.at(3));
    });
}

void CardPick::viewGift(Int card) {
    // The cards are locked for the length of the flip, so no second card can be tapped meanwhile.
    // setGift then sets their touchability from the new table.
    const auto turnOver = [this, card](const Payload& reply) {
        const CardTable table = rules.read(reply.at(2));
        setCardsTouchable(false);
        // Bags are skipped because setGift updates their counter itself, through showBagExtras.
        if (!rules.sellsBags) showCounter(table);
        // The table is captured by value, since the flip goes on after this handler has returned.
        ui[numbered("img_gift", card)].run(cardFlip([this, table] { setGift(table); }));
    };
    if (!rules.locksWhileAsking) return request(rules.viewCommand, turnOver, {card});
    setCardsTouchable(false);
    // The last callback unlocks the cards when the request brings no card to turn; otherwise they
    // would stay dead after the lock above.
    request(rules.viewCommand, turnOver, {card}, [this] { setCardsTouchable(true); });
}

void CardPick::buyGift() {
    request(rules.buyCommand, [this](const Payload& reply) {
        // Here the reply is just the item won: it is granted with the artifact texts and an empty
        // table clears the cards. For bags, index 2 holds the goods and index 3 the new state.
        if (!rules.sellsBags) {
            get<RewardGrant>().grant(ItemStack::from(reply.at(2)), kArtifactInRed);
            return setGift({});
        }
        grant(reply.at(2));
        get<GameUI>().loadUinfo();
        setGift(rules.read(reply.at(3)));
    });
}

void CardPick::refreshGift() {
    request(rules.refreshCommand, [this](const Payload& reply) {
        // Without bags the reply's content is not read; an empty table turns the cards back.
        if (!rules.sellsBags) return setGift({});
        setGift(rules.read(reply.at(2)));
        // Here the price is not packed: it is what the refresh has cost.
        if (const Int paid = reply.at(2)["price"].whole(); paid > 0) toast(fmt::format("Edelsteine - {} ", paid));
        get<GameUI>().loadUinfo();
    });
}

void CardPick::getReward(Int number) {
    const auto onClaimed = [this](const Payload& reply) {
        grant(reply.at(2));
        setGift(rules.read(reply.at(3)));
    };
    // The command is written out rather than taken from the rules, because wire() attaches this
    // only for the bag event.
    request("getGemActReward", onClaimed, {number});
}

// Redraws every card from the table. With card 2 open, card 2 gets the open picture and its goods,
// 1 and 3 the closed one, and no card takes taps. With a closed table all three are covered and
// touchable.
void CardPick::setGift(const CardTable& table) const {
    setCardsTouchable(!table.open);
    for (Int card = 1; card <= kPickCards; ++card) {
        const bool opened = table.open && card == table.card;
        const std::string name = numbered("img_gift", card);
        ui.image(name).setImage(opened ? rules.openCard : rules.closedCard);
        ui.part(name)["pnl_item"].setVisible(opened);
        ui[numbered("img_click", card)].setVisible(!table.open);
        // The painter runs for the opened card alone, as the table describes the goods of just
        // that one.
        if (opened) rules.showOffer(tables(), ui, table);
    }
    // Bags leave before the two panels below, which belong to the events with a single buy button.
    if (rules.sellsBags) return showBagExtras(table);
    ui["pnl_gift"].setVisible(table.open);
    ui["pnl_nogift"].setVisible(!table.open);
}

void CardPick::showCounter(const CardTable& table) const {
    const Int free = freeCardDraws(user().vip);
    // The text is chosen at run time, hence fmt::runtime. The bag line has one placeholder, so it
    // shows the counter and fmt ignores the free draws.
    ui.label("lbl_left").setText(fmt::format(fmt::runtime(rules.counterLine), table.counter, free));
}

void CardPick::showBagExtras(const CardTable& table) const {
    showCounter(table);
    // The price depends on the counter and the VIP level, so it is worked out again for each new
    // state.
    const Int price = gemBagRefreshPrice(table.counter, user().vip);
    ui.label("lbl_cost").setText(fmt::format("Aktualisierungskosten: {} Edelsteine", price));
    Int number = 0;
    for (const bool waits : table.rewardWaits) {
        // The number rises before use, so the first flag goes to reward button 1, the number that
        // wire() passes to getReward.
        ui.button(numbered("btn_reward", ++number))
            .setImage(waits ? "res/ui/img_activity/btn_07_02.png" : "res/ui/img_activity/btn_07_03.png");
    }
}

void CardPick::setCardsTouchable(bool touchable) const {
    for (Int card = 1; card <= kPickCards; ++card) {
        // Each card has two widgets that lead to viewGift, so both must be switched together or a
        // locked card would still answer on one.
        for (const char* stem : {"img_gift", "img_click"}) ui[numbered(stem, card)].setTouchable(touchable);
    }
}

}  // namespace

// Registers each rule table under the name of its event's dialog.
void listCardPicks(Catalog& catalog) {
    addEvent<CardPick>(catalog, "Activity3", kHiddenGifts);
    addEvent<CardPick>(catalog, "Activity5", kGemBags);
    addEvent<CardPick>(catalog, "Activity9", kCardDraw);
}

}  // namespace game
