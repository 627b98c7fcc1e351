#pragma once

#include "Model/EventRecord.h"
#include "UI/Page.h"

namespace game {

/// The door to all timed events: the news, and two lists of banners.
class ActivityList : public Dialog {
public:
    using Dialog::Dialog;

    /// "ad" chooses the news, "act" the events and "lv" the special events.
    void onShow(std::string_view tab = "act");

    /// The last reply of the events tab, unlisted records included. It outlasts a logout.
    std::vector<EventRecord> actInfo;

private:
    void create() override;
    void getNews();
    void getEvents(const std::string& command, std::string_view list);
    bool isListed(const EventRecord& event) const;
    void setItemInfo(const View& row, const EventRecord& event) const;
    void openEvent(const EventRecord& event) const;
    void openTeamBattle();
};

}  // namespace game
