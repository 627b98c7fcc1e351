#pragma once

#include "Platform/PlatformAdapter.h"

namespace game {

/// The Android store edition.
class PlatformDegp final : public PlatformAdapter {
public:
    using PlatformAdapter::PlatformAdapter;

    /// Repeats until the store accepts.
    void doLogin() override;
    void doGameLogin(LoginDone done) override;
    void doLogout() override;
    void doSubmitUserInfo() override;
    void pay(const Order& order) override;
    void showPlatform() override;

private:
    void onStoreLogin(const std::string& reply);
    std::string serverIndex() const;
};

}  // namespace game
