#pragma once

#include "UI/View.h"

namespace game {

/// Adds the small print to a purchase question: how many more the VIP level may buy today, and when that starts anew.
TextRuns withAllowance(TextRuns question, Int vip, Int purchasesLeft, std::string_view separator = "");

}  // namespace game
