#pragma once

#include "engine/TextRun.h"

/// The full attribute sheets, in colours for a dark panel.
namespace game {

struct ConfigData;
struct PartnerRecord;
class User;

/// From the player's property tables as they stand.
engine::TextRuns playerReport(const ConfigData& config, const User& player);
engine::TextRuns partnerReport(const ConfigData& config, const User& player, const PartnerRecord& partner);

}  // namespace game
