/*
 * Runs two collecting events through one dialog class, with only the server commands differing
 * between them. Opening the dialog requests the counts and draws them into the slots; tapping a
 * slot opens the Chihuoitem popup, and a combination button asks the server for its reward. After
 * a combination is granted, the counts are requested anew instead of being adjusted here.
 */
#include "Model/EventOffers.h"
#include "UI/Dialog/Events/Chihuoitem.h"

namespace game {
namespace {

/// Each kind has two slots: the recipes of the first two combinations share the five kinds, the third takes all.
constexpr Int kSlotCount = 2 * kCollectedKinds;
constexpr Int kCombinations = 3;

struct CollectionRules {
    const char* infoCommand;
    const char* combineCommand;
};

/// Five kinds to collect, and three rewards for combinations of them.
class Collection : public EventFamily<CollectionRules> {
public:
    using EventFamily::EventFamily;
    void onShow() override;

private:
    void wire() override;
    void draw(const Payload& reply) const;
    void combine(Int combination);
};

void Collection::wire() {
    for (Int slot = 1; slot <= kSlotCount; ++slot) {
        onTap(numbered("btn_chihuo", slot), [this, slot] { showSubDialog<Chihuoitem>(this, slot, *this); });
    }
    for (Int number = 1; number <= kCombinations; ++number) {
        onTap(numbered("btn_change", number), [this, number] { combine(number); });
    }
}

// A reply that is neither a refusal nor a success draws nothing. The refusal test comes first
// because a message may stand where draw expects the counts.
void Collection::onShow() {
    sendCommand(rules.infoCommand, [this](const Payload& reply) {
        if (isRefusal(reply)) return toast(reply.at(2).text());
        if (succeeded(reply)) draw(reply);
    });
}

void Collection::draw(const Payload& reply) const {
    showTime(reply.at(3), "Label_209");
    for (Int slot = 1; slot <= kSlotCount; ++slot) {
        // Slots five apart show the same count: slots 2 and 7 both give kind 2. One piece is
        // enough to turn either green.
        const Int kind = (slot - 1) % kCollectedKinds + 1;
        showCollected(ui.label(numbered("lbl_chihuo", slot)), reply.at(2).at(kind).whole(), 1);
    }
}

// No count is checked before sending; whether the pieces suffice is left to the server's reply.
void Collection::combine(Int combination) {
    const auto onReply = [this](const Payload& reply) {
        if (isRefusal(reply)) return toast(reply.at(2).text());
        grantByBag(reply.at(2));
        onShow();
    };
    sendCommand(rules.combineCommand, onReply, {combination});
}

}  // namespace

void listCollections(Catalog& catalog) {
    addEvent<Collection>(catalog, "Activity6", CollectionRules{"getChihuoInfo", "getChihuoComb"});
    addEvent<Collection>(catalog, "Activity8", CollectionRules{"getGuoqingInfo", "getGuoqingComb"});
    catalog.add<Chihuoitem>("Chihuoitem");
}

}  // namespace game
