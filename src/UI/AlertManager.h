#pragma once

#include <optional>

#include "UI/Page.h"

namespace game {

/// One button of an alert; without a title it has the usual one.
struct AlertButton {
    Callback onTap;
    std::string title;
};

/// Shows one modal alert at a time. A new one replaces the one on screen, whose callbacks are dropped.
class AlertManager : public UiModule {
public:
    using UiModule::UiModule;

    void ok(const std::string& title, const Message& message, Callback onOk = {});
    void yesno(const std::string& title, const Message& message, AlertButton yes, AlertButton no = {});
    /// The third button runs the first one's callback unless it has its own.
    void yesnook(const std::string& title, const Message& message, AlertButton yes, AlertButton no, AlertButton close);
    /// An ok alert without which the game cannot go on: when others replace it, it returns after them.
    void insist(const std::string& title, const Message& message, Callback onOk);
    /// Without a text the earlier one stays.
    void loading(const std::optional<std::string>& text = {});

    void closeAlert();
    /// Leaves an alert that waits for an answer alone.
    void closeLoading();
    bool waitsForAnswer() const;
    /// Closes the alert, and none returns.
    void clear();

private:
    template <class Alert>
    Alert& alert();

    Page* curAlert_ = nullptr;
    /// Shows the alert that is insisted on; empty once that has been answered.
    Callback showInsisted_;
};

}  // namespace game
