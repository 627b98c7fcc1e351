#pragma once

#include "Net/ServerInfo.h"
#include "UI/Page.h"

namespace game {

struct UpdateFailure;

/// The screen between the logo and the login: fetches the boot configuration and brings the resources up to date.
class AutoUpdate : public Page {
public:
    using Page::Page;

    void doGetServerInfo();

    /// The boot configuration, until the next fetch.
    ServerInfo serverInfo;

private:
    void create() override;
    void adopt(const ServerInfo& info);
    void offerRetry();
    void checkUpdate();
    void doUpdate();
    void onUpdated();
    void onUpdateFailed(const UpdateFailure& failure);
    void doEnterLogin();
    void showStatus(const std::string& text) const;
    bool isUpToDate() const;
};

}  // namespace game
