#pragma once

#include "UI/View.h"

/// What the trial dialogs share. The layout piece "trialPairing" holds the widgets of a pairing.
namespace game {

enum class PairingResult { Open, LeftWon, RightWon };

/// `side` is 1 for the left and 2 for the right.
void showContestant(const View& pairing, Int side, const std::string& caption, Int job, Int sex);
void showPairingResult(const View& pairing, PairingResult result);
void addGuildRow(ListView& list, const std::string& caption);

}  // namespace game
