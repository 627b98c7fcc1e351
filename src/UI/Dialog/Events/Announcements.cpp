#include "UI/Dialog/Events/ActivityList.h"
#include "UI/Dialog/Events/EventDialog.h"

namespace game {
namespace {

/// A page that only tells of its event.
class PicturePage : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override { showListedTime(); }
};

struct Sale {
    std::string_view button;
    std::string_view screen;
};

/// A page that leads to the screen where its sale applies.
class SalePage : public EventFamily<Sale> {
public:
    using EventFamily::EventFamily;
    void onShow() override {}

private:
    void wire() override {
        onTap(rules.button, [this] {
            close();
            get<ActivityList>().close();
            switchTo(rules.screen);
        });
    }
};

}  // namespace

void listAnnouncements(Catalog& catalog) {
    addEvent<PicturePage>(catalog, "Activity39");
    addEvent<PicturePage>(catalog, "Activity44");
    addEvent<SalePage>(catalog, "ActLevel_2", Sale{"btn_shop", "shopUI"});
    addEvent<SalePage>(catalog, "ActLevel_3", Sale{"btn_go", "equipUI"});
}

}  // namespace game
