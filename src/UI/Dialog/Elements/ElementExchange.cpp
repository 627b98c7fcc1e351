/*
 * Turns shards of one element into shards of another at a fixed rate. A name button sets extype_,
 * and refresh redraws the shard counts and one offer for each other element. An offer leads
 * through exchange and a confirmation to the server, and only a successful reply makes onExchanged
 * change the bag and redraw.
 */
#include "UI/Dialog/Elements/ElementExchange.h"

#include "Model/BuiltInTables.h"
#include "Model/Elements.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/ChoiceButton.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr FixedTable<Color, 4> kElementColors{{{kElementFire, UICommon::Red},
                                               {kElementEarth, UICommon::Gold},
                                               {kElementWind, UICommon::Purple},
                                               {kElementWater, UICommon::Blue3}}};
constexpr double kOfferSize = 20;

TextRun shardRun(Int element, Int count) {
    return RTE(fmt::format("{}{}", shardName(element), count), kOfferSize, kElementColors[element]);
}

}  // namespace

void ElementExchange::create(const View& panel) {
    ui_ = panel;
    for (const Int element : kElements) {
        onTap(ui_[numbered("btn_name_", element)], [this, element] {
            extype_ = element;
            refresh();
        });
    }
}

// Draws into ui_, so create must have run. It has to follow every change of extype_, because the
// offers and their tap handlers are built for the source chosen at that moment.
void ElementExchange::refresh() const {
    Int offers = 0;
    for (const Int element : kElements) {
        const bool isSource = element == extype_;
        ui_.label(numbered("lbl_cry_num", element))
            .setText(fmt::format("{} {}", shardName(element), user().getItemCount(shardItem(element))));
        setChosen(ui_.button(numbered("btn_name_", element)), isSource);
        // The source takes no place, so the places stay without gaps: if the third element is the
        // source, the fourth is offered in place 3.
        if (!isSource) showOffer(++offers, element);
    }
}

void ElementExchange::showOffer(Int place, Int target) const {
    const TextRun lineBreak = RTE("\n", kOfferSize);
    showCentredText(ui_[numbered("pnl_message", place)],
                    {shardRun(extype_, kShardsGiven), lineBreak, RTE("Transformieren", kOfferSize, UICommon::White),
                     lineBreak, shardRun(target, kShardsReceived)});
    ui_.image(numbered("img_from", place)).setImage(fmt::format("res/item/{}.png", shardItem(extype_)));
    ui_.image(numbered("img_to", place)).setImage(fmt::format("res/item/{}.png", shardItem(target)));
    // The pair is copied into the handler, so a tap trades exactly what is drawn in this place.
    onTap(ui_[numbered("btn_ex", place)], [this, source = extype_, target] { exchange(source, target); });
}

// Takes nothing from the bag itself. Source and target travel by value through the question, the
// command and the reply, so choosing another source meanwhile does not change a trade under way.
// Holding exactly kShardsGiven is enough.
void ElementExchange::exchange(Int source, Int target) const {
    if (user().getItemCount(shardItem(source)) < kShardsGiven) return toast("Unzureichend Scherben");
    const std::string question = fmt::format("{} {} wird in {} {} umgewandelt. wirklich fortfahren?", kShardsGiven,
                                             shardName(source), kShardsReceived, shardName(target));
    const auto book = [this, source, target](const Payload& reply) { onExchanged(source, target, reply.at(2).text()); };
    confirm("Transformation bestätigen", question, [this, source, target, book] {
        sendCommand("changeElement", onSuccess(book), {shardItem(source), shardItem(target)});
    });
}

// Repeats in the local bag the trade the server has accepted, using the same two constants the
// question named. The refresh comes last, so that the labels and offers are drawn from the new
// counts.
void ElementExchange::onExchanged(Int source, Int target, const std::string& message) const {
    BagUI& bag = get<BagUI>();
    bag.reduceItem(shardItem(source), kShardsGiven);
    bag.addItem(shardItem(target), kShardsReceived);
    bag.setNeedRefresh();
    toast(fmt::format("{}-{}", shardName(source), kShardsGiven));
    toast(message);
    toast(fmt::format("Du erhälst: {}*{}", shardName(target), kShardsReceived));
    refresh();
}

}  // namespace game
