#pragma once

#include <vector>

#include "Model/PartnerRecord.h"
#include "UI/Page.h"

namespace game {

struct EquipRecord;

/// The companions and their screen. A reload replaces every record, so keep a companion's id and never its record.
class PartnerUI : public Screen {
public:
    using Screen::Screen;

    /// Reloads when the player's level has changed, which may have brought a new companion.
    void onShow();
    /// Forgets the companions at once and fetches them again.
    void getPartnerList();
    void refreshView();

    /// The companion on show; null while there is none or a reload is out.
    PartnerRecord* curPartner() { return find(shownId_); }
    PartnerRecord* find(Int partnerid);
    /// Like `find`, but without a record it asks the player to wait.
    PartnerRecord* require(Int partnerid);
    /// False until the first load of this login has started.
    bool wasRequested() const { return wasRequested_; }
    /// The class of the companion that was last drawn as the fighting one.
    Int getCurpartnerJob() const { return userPartnerMainp_; }

    /// Puts the piece on the companion that wears it already, or else on the one on show. Id 0 empties the slot.
    void doEquip(const EquipRecord& piece, bool showChange = true);
    /// Marks the slot as one for which the bag holds a better piece.
    void showPartnerNewEquipTips(Int etype);

private:
    void create() override;
    void released() override;
    void takeList(std::vector<PartnerRecord> records);
    void onHeadBtnClick(Int partnerid);
    void setPartner();
    void itemImageClicked(Int etype);
    void openPicker(Int etype, const EquipRecord* worn);
    void openSkills();

    Node& badge(Int etype) const;
    bool showsFighter() const;
    void showHeads();
    void showValues(const PartnerRecord& partner);
    void showSkills(const PartnerRecord& partner);
    void showFightState();
    void showGear(const PartnerRecord& partner);

    std::vector<PartnerRecord> partnerlist_;
    Int shownId_ = 0;
    bool wasRequested_ = false;
    Int lastULv_ = 0;
    Int userPartnerMainp_ = 0;
    /// The slot for which a better piece has been reported; 0 for none.
    Int batterEquipEtype_ = 0;
};

}  // namespace game
