/*
 * Fills the widgets that the trial dialogs have in common; no state is kept, and the caller passes
 * the view or list to fill.
 */
#include "UI/Dialog/League/TrialWidgets.h"

#include "Model/Portraits.h"
#include "UI/Common/Widgets.h"

namespace game {

void showContestant(const View& pairing, Int side, const std::string& caption, Int job, Int sex) {
    pairing.label(numbered("lb_", side)).setText(caption);
    UICommon::loadExternalTexture(pairing.image(numbered("img_", side)), getUserHeadImg(job, sex));
}

void showPairingResult(const View& pairing, PairingResult result) {
    // LeftWon gives the left side img_301 and the right img_302. Open hides both, so the image
    // that is set then doesn't matter.
    const auto stamp = [&](std::string_view mark, PairingResult win) {
        pairing.image(mark)
            .setImage(result == win ? "res/ui/images/img_301.png" : "res/ui/images/img_302.png")
            .setVisible(result != PairingResult::Open);
    };
    stamp("img_state1", PairingResult::LeftWon);
    stamp("img_state2", PairingResult::RightWon);
}

void addGuildRow(ListView& list, const std::string& caption) {
    addLayout(list, "res/ui/Influence_GrpClash_item.json").label("lb_item").setText(caption);
}

}  // namespace game
