/*
 * Sells five packs, one on show at a time, by combining fixed contents with offers from the
 * server. Choosing a tab draws the pack at once from the local table and whatever offers are
 * known, then asks for fresh ones; the reply updates notice, countdown, stock and price. Pack
 * types count from 1, and the same number selects the table entry, the offer, the tab and the
 * purchase. A purchase goes through a confirmation, and its reply triggers another refresh.
 */
#include "Model/EventOffers.h"
#include "Model/TextRunList.h"
#include "Model/TimeFormats.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"
#include "UI/GameUI.h"

namespace game {
namespace {

constexpr Int kSlotCount = 5;
constexpr Int kSlotsAlwaysShown = 3;

// An empty image marks an unused slot, and an empty amount hides the amount label.
struct Content {
    std::string_view image;
    const char* name = "";
    const char* amount = "";
};

// The word goes into the purchase confirmation, while the title heads the pack itself.
struct Pack {
    const char* title;
    Int regularPrice;
    const char* word;
    bool once;
    std::array<Content, kSlotCount> slots;
};

// The order is fixed: the entry at index type - 1 belongs to that type, as in kDiscountPrices,
// which also sets the length. Packs that list fewer than five contents get empty ones for the
// rest, so the Juwel Pack leaves slots 4 and 5 unused.
constexpr std::array<Pack, kDiscountPrices.size()> kPacks{{
    {"Fortune-Pack",
     140,
     "Glückspackung",
     false,
     {{{"res/item/4.png", "Art. Stück"},
       {"res/item/23.png", "Goldschlüssel"},
       {"res/item/13.png", "Gr. Juweltasche"},
       {"res/item/43.png", "Gd. Hammer"},
       {"res/item/11.png", "Boss Ticket"}}}},
    {"Überlegenheitspaket",
     18000,
     "Überlegen",
     true,
     {{{"res/item/8.png", "Rep", "2000"},
       {"res/equip/8007.png", "Art. Stiefel"},
       {"res/equip/12005.png", "Art. Amulett"},
       {"res/equip/14018.png", "Art. Ring"},
       {"res/item/11.png", "Boss Ticket", "10"}}}},
    {"Juwel Pack",
     7000,
     "Juwel",
     true,
     {{{"res/item/406.png", "Topas +6", "1"},
       {"res/item/13.png", "Gr. Juweltasche", "4"},
       {"res/item/12.png", "Juweltasche", "20"}}}},
    {"Gold-Pack",
     2000,
     "Gold",
     false,
     {{{"res/item/1.png", "Gold", "800.000"},
       {"res/item/43.png", "Gd. Hammer", "1"},
       {"res/item/23.png", "Goldschlüssel", "2"}}}},
    {"Silber Pack",
     600,
     "Silber",
     false,
     {{{"res/item/1.png", "Gold", "200.000"},
       {"res/item/42.png", "S. Hammer", "1"},
       {"res/item/22.png", "S. Schlüssel", "2"}}}},
}};
constexpr Int kRandomPack = 1;
constexpr Int kFirstShownPack = 2;

struct Offer {
    Int type = 0;
    Int num = 0;
    Int cost = 0;

    static Offer from(const Value& record) {
        return {record["type"].whole(), record["num"].whole(), record["cost"].whole()};
    }
    std::string stockText() const { return fmt::format("Übrig: {}", num); }
};

/// Five packs at a discount, one on show at a time.
class Activity11 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override { giftShow(type_); }

private:
    void wire() override;
    void tick();
    void giftShow(Int type);
    void drawPack() const;
    void drawSlot(Int slot, const Content& content) const;
    void drawSale(const Value& sale);
    void drawOffer() const;
    void buy();

    const Pack& pack() const { return kPacks.at(type_ - 1); }
    /// What the server has said about the pack on show, if anything.
    const Offer* offer() const { return type_ <= std::ssize(offers_) ? &offers_[type_ - 1] : nullptr; }

    // Not reset by wire, so onShow returns to the pack chosen last.
    Int type_ = kFirstShownPack;
    Int time_ = 0;
    // Read by position: offer() takes entry type - 1, so the server's list must run in type order
    // from 1. A short or empty list gives a null offer for the types beyond it.
    std::vector<Offer> offers_;
};

void Activity11::wire() {
    offers_.clear();
    everySecond([this] { tick(); });
    onTap("btn_buy", [this] { buy(); });
    for (Int type = 1; type <= std::ssize(kPacks); ++type) {
        onTap(numbered("btn_gift_", type), [this, type] { giftShow(type); });
    }
}

// Shows the time before counting down and stops at zero: from 2 it shows 2, 1, 0 and then stays at
// 0. Each sale reply sets the time anew.
void Activity11::tick() {
    showTime(fmt::format("Countdown: {}", timeFormatNumber(static_cast<double>(time_))));
    if (time_ > 0) --time_;
}

void Activity11::giftShow(Int type) {
    // Has to come before the drawing, since pack() and offer() both depend on it. A reply arriving
    // after another tab was tapped also draws the pack then on show.
    type_ = type;
    for (Int tab = 1; tab <= std::ssize(kPacks); ++tab) {
        ui.image(numbered("btn_gift_", tab))
            .setImage(tab == type ? "res/ui/img_activity/images_12_04.png" : "res/ui/img_activity/images_12_03.png");
    }
    askState("getAct11Info", [this](const Payload& reply) { drawSale(reply.at(2)); });
    drawPack();
    drawOffer();
}

void Activity11::drawPack() const {
    const bool random = type_ == kRandomPack;
    ui.label("lbl_msg").setText(random ? "Hinweis: Die oberen Items erscheinen zufällig."
                                       : "Hinweis: Lade auf um alle oben aufgelisteten Items zu kaufen.");
    ui.label("lbl_type_gift").setText(pack().title);
    ui.label("lbl_type_num").setText(pack().once ? "(Einmal nur)" : "(Wiederholbar)");
    ui.label("Label_114").setText(fmt::format("Preis: {} Edelsteine", pack().regularPrice));
    ui["pnl_th6"].setVisible(random);
    // All five slots are redrawn, including unused ones, because the packs share the same widgets
    // and would otherwise keep the previous contents.
    for (Int slot = 1; slot <= kSlotCount; ++slot) drawSlot(slot, pack().slots.at(slot - 1));
}

void Activity11::drawSlot(Int slot, const Content& content) const {
    // Only slots 4 and 5 can disappear; the first three panels are left as they are, so a pack
    // should fill at least those.
    if (slot > kSlotsAlwaysShown) ui[numbered("pnl_th", slot)].setVisible(!content.image.empty());
    ui[numbered("img_x", slot)].setVisible(type_ == kRandomPack);
    ui.label(numbered("lbl_msg", slot)).setText(content.amount).setVisible(*content.amount != '\0');
    ui.label(numbered("lbl_txt", slot)).setText(content.name);
    Image& picture = ui.image(numbered("img_th", slot));
    if (!content.image.empty()) picture.setImage(std::string(content.image));
    // Called for plain items too, with false, so that the glow of an earlier pack's equipment goes
    // out.
    setArtifactGlow(picture, content.image.starts_with("res/equip/"));
}

void Activity11::drawSale(const Value& sale) {
    // An empty note leaves the notice and its background unchanged.
    if (const TextRuns note = readTextRunList(sale["note"]); !note.empty()) {
        chooseGround(ui.image("pnl_report"), note);
        showCentredText(ui["sv_report"], note);
    }
    time_ = sale["leftts"].whole();
    offers_ = sale["giftinfo"].records<Offer>();
    for (const Offer& each : offers_) {
        const std::string label = numbered("lbl_num", each.type);
        // Not every type needs a stock label in the layout, so a missing one is skipped.
        if (ui.find(label)) ui.label(label).setText(each.stockText());
    }
    drawOffer();
}

void Activity11::drawOffer() const {
    ui.label("Label_116").setText(offer() ? fmt::format("Special: {} Edelsteine", offer()->cost) : "");
    // Blank until the server has reported on this pack, so that no guessed stock is shown.
    ui.label("lbl_surp_num").setText(offer() ? offer()->stockText() : "");
}

void Activity11::buy() {
    const auto onReply = [this](const Payload& reply) {
        // Runs on refusal as well, so stock and price are brought up to date either way.
        onShow();
        succeeded(reply) ? grant(reply.at(2)) : toast(reply.at(2).text());
        get<GameUI>().loadUinfo();
    };
    // Falls back to the local price table while no offer is known. The price is only for the
    // question; the command carries just the type.
    const Int price = offer() ? offer()->cost : kDiscountPrices.at(type_ - 1);
    confirm(pack().word, fmt::format("{} Geschenke kosten {} Edelsteine", pack().word, price),
            [this, onReply, type = type_] { sendCommand("buyAct11Gift", onReply, {type}); });
}

}  // namespace

void listDiscountPacks(Catalog& catalog) {
    addEvent<Activity11>(catalog, "Activity11");
}

}  // namespace game
