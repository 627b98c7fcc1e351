/*
 * Enters the five social dialogs in the catalog, each under a string equal to its class name, so
 * that they can be looked up by name.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Social/ChatRecent.h"
#include "UI/Dialog/Social/Friend.h"
#include "UI/Dialog/Social/FriendMail.h"
#include "UI/Dialog/Social/Mail.h"
#include "UI/Dialog/Social/MailFriendList.h"

namespace game {

void listSocialPages(Catalog& catalog) {
    catalog.add<ChatRecent>("ChatRecent");
    catalog.add<Friend>("Friend");
    catalog.add<FriendMail>("FriendMail");
    catalog.add<Mail>("Mail");
    catalog.add<MailFriendList>("MailFriendList");
}

}  // namespace game
