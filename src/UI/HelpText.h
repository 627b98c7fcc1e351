#pragma once

#include "UI/UiModule.h"

namespace game {

/// The help pages, each named like its file in res/text/help: "helpMain", "helpQianghua", "InfluenceHelp".
class HelpText : public UiModule {
public:
    using UiModule::UiModule;

    /// Throws when there is no such page.
    TextRuns page(std::string_view name) const;
    /// Makes a tap on the button open the page: on the scene, or inside a dialog, with which it then closes.
    void openOnTap(Node& button, std::string_view name, const Page* inside = nullptr) const;
    void show(std::string_view name, const Page* inside = nullptr) const;
};

}  // namespace game
