#pragma once

#include "Model/PlayerBrief.h"
#include "UI/UiModule.h"

/// Another player in a list. The layout piece "playerHead" holds the widgets of a head, and "res/ui/pvp_item.json" is a
/// whole row with one.
namespace game {

/// Hides the image for league 0.
void showLeagueEmblem(Image& emblem, Int gid);
/// Fills the head with its level, class icon and league emblem. A player of level 0 gets no level label.
void showPlayerHead(const View& row, const PlayerBrief& player);
/// The same, and a tap on the head opens the profile, inside `parent` if given.
void bindPlayerHead(const UiModule& owner, const View& row, const PlayerBrief& player, const Page* parent = nullptr);
/// For a computer opponent only a toast.
void openProfile(const UiModule& owner, Int uid, const Page* parent = nullptr);

/// The name, followed by "[NPC]" or by the guild in brackets.
std::string taggedName(const PlayerBrief& player);

}  // namespace game
