/*
 * Asks the server for the player's club and sorts the reply into member, no club or refusal. The
 * public methods differ only in the handlers they give to fetch, which stores the records of a
 * member before it calls back. Callers without a club end on the club list where a handler leads
 * there.
 */
#include "UI/Club/ClubFetch.h"

#include "Model/ClubState.h"
#include "Model/Unlocks.h"
#include "Model/User.h"

namespace game {
namespace {

constexpr Int kNoClub = 2;

ReplyHandler ignoringReply(Callback callback) {
    // Lets a callback without parameters serve as a reply handler, and accepts an empty one.
    return [callback = std::move(callback)](const Payload&) {
        if (callback) callback();
    };
}

}  // namespace

void ClubFetch::fetch(ClubPolicy policy) const {
    const auto receive = [this, policy = std::move(policy)](const Payload& reply) {
        if (succeeded(reply)) {
            get<ClubState>().setMembership(reply.at(2), reply.at(3));
            if (policy.onMember) policy.onMember(reply);
        } else if (reply.at(1).whole() == kNoClub) {
            if (policy.onNoClub) policy.onNoClub(reply);
        } else if (policy.onRefusal) {
            policy.onRefusal();
        } else {
            toast(reply.at(2).text());
        }
    };
    sendCommand("getMyClub", receive, {user().zhanli});
}

void ClubFetch::reloadInfo(Callback then) const {
    fetch({.onMember = ignoringReply(std::move(then)),
           .onNoClub = [this](const Payload& reply) { showClubList(reply); }});
}

void ClubFetch::getClubInfo(Callback then) const {
    // The empty refusal handler is there to suppress the toast that fetch shows without one.
    // Having no club is passed over as well.
    fetch({.onMember = ignoringReply(std::move(then)), .onRefusal = [] {}});
}

void ClubFetch::hasClub() const {
    // Without handlers, a member is stored, a missing club is passed over and a refusal is
    // toasted.
    if (!get<ClubState>().myclub) fetch({});
}

void ClubFetch::enterClub(Callback asMember) const {
    if (user().ulv < unlock::kClub) return toast("Freischaltung bei Lv12");
    const auto onMember = [this, asMember = std::move(asMember)](const Payload& reply) {
        get<ClubState>().chooseInfluence = reply.at(4).isSet();
        asMember();
    };
    const auto onNoClub = [this](const Payload& reply) {
        get<ClubState>().defaultGid = reply.at(4).whole();
        user().gid = reply.at(3).whole();
        // A gid of 0 stands for no influence, so the flag follows from the line above.
        user().hasInfluence = user().gid != 0;
        showClubList(reply);
    };
    fetch({.onMember = onMember, .onNoClub = onNoClub});
}

void ClubFetch::showClubList(const Payload& reply) const {
    // The fetch leaves old records in place on this answer, so they are cleared here before the
    // list opens.
    get<ClubState>().clearMembership();
    get<ClubState>().clubs = reply.at(2).records<ClubBrief>();
    switchTo("clubUI");
}

}  // namespace game
