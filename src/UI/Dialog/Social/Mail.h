#pragma once

#include <map>
#include <vector>

#include "Model/MailRecord.h"
#include "UI/Page.h"

namespace game {

/// The mailbox: the system's mails and the players' mails, each in pages.
class Mail : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    enum class Tab { System, Players };

    void create() override;
    void getMail();
    void selectTab(Tab tab);
    void turnPage(Int step);
    void refreshMail();
    std::vector<MailRecord> mailsOfTab() const;
    void setItemInfo(const View& row, const MailRecord& mail);

    void view(const MailRecord& mail);
    void discard(Int mid);
    void claim(Int mid);
    void credit(const Payload& reply);
    void forget(Int mid);

    std::vector<MailRecord> mails_;
    /// The rows on the page, by mail id.
    std::map<Int, Handle<>> rows_;
    Tab tab_ = Tab::System;
    /// Both are 0 without mail.
    Int curPage_ = 0;
    Int curAllPage_ = 0;
};

}  // namespace game
