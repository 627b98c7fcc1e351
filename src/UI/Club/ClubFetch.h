#pragma once

#include "UI/UiModule.h"

namespace game {

/// What one caller of "getMyClub" makes of its three answers. Each handler may be empty.
struct ClubPolicy {
    /// Runs once both records are stored.
    ReplyHandler onMember;
    /// The records are left as they are. Element 2 of the reply lists the clubs on offer.
    ReplyHandler onNoClub;
    /// Without one, the server's message is toasted.
    Callback onRefusal;
};

/// Fetches the player's membership into `ClubState`.
class ClubFetch : public UiModule {
public:
    using UiModule::UiModule;

    void fetch(ClubPolicy policy) const;

    /// After a club action. A player who is no longer a member ends on the club list, and `then` does not run.
    void reloadInfo(Callback then = {}) const;
    /// Only stores the records, and says nothing.
    void getClubInfo(Callback then = {}) const;
    /// Fetches unless the membership is held.
    void hasClub() const;
    /// The way to the clubs from outside, with its level gate: `asMember` for a member, the club list for others.
    void enterClub(Callback asMember) const;

private:
    void showClubList(const Payload& reply) const;
};

}  // namespace game
