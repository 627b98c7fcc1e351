/*
 * Runs a page where a search, paid with gems or gold, grants the single item named in the reply.
 * Both buttons share search and differ only in the command; onShow loads the number of searches
 * left.
 */
#include "UI/Dialog/Events/EventDialog.h"

namespace game {
namespace {

/// Each search, paid with gems or with gold, finds one item.
class Activity1 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void search(const std::string& command);
    void setSearchesLeft(Int count);

    Int searchesLeft_ = 0;
};

void Activity1::wire() {
    onTap("btn_ug", [this] { search("doSearchGem"); });
    onTap("btn_coin", [this] { search("doSearchCoin"); });
}

void Activity1::onShow() {
    askState("getSearchTimes", [this](const Payload& reply) {
        setSearchesLeft(reply.at(2).whole());
        showTime(reply.at(3));
    });
}

void Activity1::search(const std::string& command) {
    request(command, [this](const Payload& reply) {
        get<RewardGrant>().grant(ItemStack::from(reply.at(2)));
        // The search reply is read for its item only, so the count is lowered here; the next
        // onShow replaces it with the server's number.
        setSearchesLeft(searchesLeft_ - 1);
    });
}

void Activity1::setSearchesLeft(Int count) {
    searchesLeft_ = count;
    ui.label("lbl_left").setText(fmt::format("Erforschung übrig: {}", count));
}

}  // namespace

void listTreasureSearch(Catalog& catalog) {
    addEvent<Activity1>(catalog, "Activity1");
}

}  // namespace game
