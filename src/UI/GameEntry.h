#pragma once

#include "UI/Page.h"

namespace game {

/// The way into the game, and the loading overlay that covers it. The steps are spread over frames, so that the
/// overlay is drawn between the heavy ones.
class GameEntry : public Page {
public:
    using Page::Page;

    void run();

private:
    void create() override;
    void buildScene();
    Node& initMainUI(Node& gameRoot);
    void createScreens(std::initializer_list<std::string_view> keys);
    void requestHoldings();
    void requestGear();
    void startGame();
    void showAutoUI();
    void offerAdvancedClass();

    void showStep(const std::string& text, double percent);
    void setProgress(double percent);
};

}  // namespace game
