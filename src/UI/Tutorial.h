#pragma once

#include <map>

#include "UI/UiModule.h"

namespace game {

/// Explains each feature once. An unseen guide is armed: an icon appears on the control that leads to the feature.
/// A tap on that control takes the icon away and shows the guide's page.
///
/// A screen names its control in `create` and calls one function in the tap handler:
///
///     get<Tutorial>().attach("map", ui["button_changemap"]);
///     ...
///     get<Tutorial>().follow("map");
class Tutorial : public UiModule {
public:
    using UiModule::UiModule;

    /// Makes the control the one that carries the key's icon, for as long as the control lives.
    void attach(std::string_view iconKey, Node& control);
    /// If the key's control carries an icon: removes it, shows the key's page and answers true.
    bool follow(std::string_view key);
    /// For the keys that only point the way and have no page.
    void removeGuideIcon(std::string_view iconKey);

    // For a control that its own screen arms, which is not attached.
    /// Gives it the icon while `wanted` holds and the guide is unseen, and takes the icon away otherwise.
    void hintOn(Node& control, std::string_view key, bool wanted = true);
    bool followOn(Node& control, std::string_view key);

    /// Fetches which pages have been seen and arms the others.
    void loadGuide();
    /// Arms what the level that has just been loaded opens.
    void onPlayerInfo(Int levelBefore);
    /// Arms a guide if it is unseen and the level allows it; "boss" shows its next page at once.
    void setGuide(std::string_view key);
    /// Shows an unseen page and tells the server.
    void showGuide(std::string_view key);
    bool isUnseen(std::string_view key) const;

private:
    void armBossStep();
    void setGuideIcon(std::string_view iconKey);
    Node* controlOf(std::string_view iconKey) const;

    std::map<std::string, Handle<>, std::less<>> controls_;
};

}  // namespace game
