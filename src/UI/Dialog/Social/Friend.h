#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Model/FriendRecord.h"
#include "UI/Page.h"

namespace game {

enum class FriendTab { Friends, Requests, Search };

/// The friend book: the friends, the requests received, and the search by player id.
class Friend : public Dialog {
public:
    using Dialog::Dialog;

    /// Without a tab it shows the last one again. The parent closes with it when a duel starts.
    void onShow(std::optional<FriendTab> tab = {}, Dialog* parent = nullptr);

private:
    struct Answer;

    struct FetchedList {
        /// Whether it is to be fetched now; if so, the pause until the next time begins.
        bool takeTurn(double now);

        std::vector<FriendRecord> records;
        std::optional<double> freshUntil;
    };

    /// What lasts for one login.
    struct State {
        FriendTab tab = FriendTab::Friends;
        FetchedList friends;
        FetchedList requests;
        /// What has become of requests since they were fetched.
        std::map<Int, std::string> verdicts;
        Dialog* parent = nullptr;
    };

    void create() override;
    void selectTab(FriendTab tab);
    void showTab(FriendTab tab);
    void getFriendList();
    void getFriendReqList();
    void searchFriend();

    void fillFriendRow(const View& row, const FriendRecord& player);
    void startDuel(const FriendRecord& player);
    void askToRemove(const FriendRecord& player);

    void fillRequestRow(const View& row, const FriendRecord& player);
    void answerRequest(const View& row, Int uid, const Answer& answer);
    void showVerdict(const View& row, Int uid) const;

    State state_;
};

}  // namespace game
