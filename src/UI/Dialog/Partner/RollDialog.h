#pragma once

#include "UI/Dialog/Partner/PartnerDialog.h"

namespace game {

/// Pays for random values for a companion, which the player then accepts or drops. A reply is always booked, but it
/// moves the dialog on only while that still shows the same companion. The rolled values stay in the dialog,
/// as a reload replaces the records.
class RollDialog : public PartnerDialog {
public:
    using PartnerDialog::PartnerDialog;

protected:
    enum class Phase { Ready, Rolling, Deciding, Settling };

    Phase phase() const { return phase_; }
    void enter(Phase phase);
    /// Asks until the player has agreed once in this run of the client.
    void warnOnce(const std::string& title, const std::string& warning, Callback proceed);

    /// Sends the companion's id and the parameters; a failure leads back to `Ready`. `pay` books the price.
    void roll(const std::string& command, Params params, Callback pay);
    /// Has the server keep the last roll; once it has, `keep` changes the record and the companion screen follows.
    void confirmRoll(const std::string& command, std::function<void(PartnerRecord&)> keep, Callback onFailure = {});
    /// The callback, made to do nothing once the dialog has turned to another companion.
    Callback whileSamePartner(Callback callback) const;

private:
    virtual void showPhase() = 0;
    virtual void onRolled(const Value& candidate) = 0;
    virtual void onConfirmed() = 0;

    Phase phase_ = Phase::Ready;
    bool warned_ = false;
};

}  // namespace game
