/*
 * Keeps at most one alert on screen, remembered in curAlert_. The calls that show one go through
 * alert(), which removes the current view, centres the wanted one on the scene's alert layer and
 * returns it to be filled. An alert that is insisted on lives on as a closure, which closeAlert
 * plans to run again until it is answered or cleared.
 */
#include "UI/AlertManager.h"

#include "UI/Alert/Loading.h"
#include "UI/Alert/YesNoOK.h"
#include "UI/GameArea.h"
#include "engine/scene/Director.h"

namespace game {

template <class Alert>
Alert& AlertManager::alert() {
    Alert& view = get<Alert>();
    Node& root = view.ensureCreated();
    closeAlert();
    curAlert_ = &view;
    root.setPosition(director().windowSize().centre() - root.size().centre());
    addOnLayer(director().scene(), root, layer::kAlert);
    return view;
}

void AlertManager::ok(const std::string& title, const Message& message, Callback onOk) {
    alert<YesNoOK>().onShow(title, message, YesNoOK::Mode::Ok, {std::move(onOk)}, {}, {});
}

void AlertManager::yesno(const std::string& title, const Message& message, AlertButton yes, AlertButton no) {
    alert<YesNoOK>().onShow(title, message, YesNoOK::Mode::YesNo, std::move(yes), std::move(no), {});
}

void AlertManager::yesnook(const std::string& title, const Message& message, AlertButton yes, AlertButton no,
                           AlertButton close) {
    alert<YesNoOK>().onShow(title, message, YesNoOK::Mode::YesNoOk, std::move(yes), std::move(no), std::move(close));
}

void AlertManager::insist(const std::string& title, const Message& message, Callback onOk) {
    const auto onAnswered = [this, onOk = std::move(onOk)] {
        // Emptied before onOk runs, since that may insist on another alert, which emptying
        // afterwards would lose.
        showInsisted_ = {};
        onOk();
    };
    showInsisted_ = [this, title, message, onAnswered] { ok(title, message, onAnswered); };
    showInsisted_();
}

void AlertManager::loading(const std::optional<std::string>& text) {
    alert<Loading>().onShow(text);
}

void AlertManager::closeAlert() {
    if (curAlert_) std::exchange(curAlert_, nullptr)->ui.nativeUI().remove();
    if (!showInsisted_) return;
    // Deferred because a tap closes the alert before its callback runs: by the time of the check
    // an answer has emptied showInsisted_, and a replacing alert has set curAlert_.
    after(0, [this] {
        if (showInsisted_ && !curAlert_) showInsisted_();
    });
}

void AlertManager::clear() {
    // Must come before closeAlert, which would otherwise plan the alert's return.
    showInsisted_ = {};
    closeAlert();
}

void AlertManager::closeLoading() {
    if (curAlert_ == &get<Loading>()) closeAlert();
}

bool AlertManager::waitsForAnswer() const {
    return curAlert_ == &get<YesNoOK>();
}

}  // namespace game
