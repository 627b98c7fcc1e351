#pragma once

#include <deque>
#include <optional>

#include "UI/UiModule.h"

namespace game {

class PropTable;

struct ToastEntry {
    std::string message;
    Color color = UICommon::Green;
};

/// Texts that need no answer: stacked toasts, and floating texts that rise from a widget.
class MessageManager : public UiModule {
public:
    using UiModule::UiModule;

    void show(const std::string& text, Color color = UICommon::Green);
    /// Clears the toasts, then shows entry i, counted from 1, after i steps.
    void showMessageDelay(const std::vector<ToastEntry>& entries, double stepSeconds = 0);
    /// Clears the toasts, then shows one for each property that changed.
    void showEquipChange(const PropTable& before, const PropTable& now);
    void showMessageNode(const Node& widget, const std::string& text, Color color = UICommon::Green,
                         double fontSize = 35, double heightAbove = 40);
    /// Leaves floating texts alone.
    void purgeMessages();

    /// The toasts on screen, oldest first.
    std::vector<std::string> toasts() const;

private:
    Label& addLabel(const std::string& text, Color color, double fontSize) const;
    void restack();

    std::deque<Handle<Label>> messageList_;
    Vec2 lastPos_;
};

}  // namespace game
