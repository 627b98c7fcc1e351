#pragma once

#include <gmock/gmock.h>

#include "Net/CommandChannel.h"
#include "base/Settings.h"
#include "engine/Clock.h"
#include "engine/DesktopSecretStore.h"
#include "engine/Resources.h"
#include "engine/Storage.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/TempFolder.h"

namespace game {

/// The floors below the UI, with user 42 logged in on server 3. What the UI would show is written down instead.
class RuntimeFixture : public testing::Test, public ChannelListener {
protected:
    using Notes = std::vector<std::string>;

    RuntimeFixture();
    /// Fails the test on a trapped error that it did not take.
    ~RuntimeFixture() override;

    template <class T>
    T& get() {
        return context.get<T>();
    }
    /// Runs one frame after that time.
    void wait(double seconds);

    void note(const std::string& text) { notes_.push_back(text); }
    std::function<void()> noting(const std::string& text) {
        return [this, text] { note(text); };
    }
    /// What was noted since the last call.
    Notes takeNotes() { return std::exchange(notes_, {}); }
    /// The messages of the errors trapped since the last call.
    Notes takeErrors();

    void showLoading() override { note("loading"); }
    void closeLoading() override { note("loading closed"); }
    void onNetworkFailure() override { note("network alert"); }
    void onServerError(const std::string& text) override { note("server error: " + text); }
    void onForcedUpdate(const std::string& text) override { note("forced update: " + text); }
    void onOptionalUpdate(const std::string& text, const std::string& url) override {
        note("optional update: " + text + " at " + url);
    }

    TempFolder folder;
    Settings settings{.releaseHost = "https://release", .testHost = "http://test/", .dataFolder = folder.path("data")};
    engine::VirtualClock clock{1'700'000'000};
    engine::Storage storage{""};
    engine::DesktopSecretStore noSecretStore;
    engine::Resources resources{{folder.path("shipped")}};
    HeldHttp http;
    RecordingBridge bridge;
    Context context;

private:
    Notes notes_;
    std::size_t errorsTaken_ = 0;
};

}  // namespace game
