#pragma once

#include "Platform/PlatformAdapter.h"

namespace game {

/// A desktop run: logs in with a typed name and password, and cannot pay.
class PlatformLocal final : public PlatformAdapter {
public:
    using PlatformAdapter::PlatformAdapter;

    void doLogin() override;
    void doGameLogin(LoginDone done) override { loginAccount(std::move(done)); }
    void doLogout() override { doLogin(); }
    void pay(const Order& order) override;
};

}  // namespace game
