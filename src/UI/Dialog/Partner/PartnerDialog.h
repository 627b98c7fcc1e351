#pragma once

#include "Model/PartnerRecord.h"
#include "UI/Page.h"

namespace game {

/// A dialog about one companion: the one that was on show when it opened.
class PartnerDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    static constexpr Color kPriceColor{255, 255, 0};

    /// Takes over the companion on show. Without one the dialog closes again and the result is null.
    const PartnerRecord* adoptPartner();
    /// Null while the companions are being reloaded; `requirePartner` then asks the player to wait.
    PartnerRecord* partner() const;
    PartnerRecord* requirePartner() const;
    /// Fills the layout piece "partnerHeader".
    void showHeader(const PartnerRecord& partner) const;

    Int partnerid_ = 0;
};

}  // namespace game
