/*
 * Registers the club's two screens and its dialogs in the catalogue under fixed names.
 */
#include "UI/Catalog.h"
#include "UI/Club/ClubMember.h"
#include "UI/Club/ClubUI.h"
#include "UI/Dialog/Club/ClubBoss.h"
#include "UI/Dialog/Club/ClubBuild.h"
#include "UI/Dialog/Club/ClubDonate.h"
#include "UI/Dialog/Club/ClubDonateRank.h"
#include "UI/Dialog/Club/ClubManage.h"
#include "UI/Dialog/Club/ClubMemberView.h"
#include "UI/Dialog/Club/ClubMemberViewDetail.h"
#include "UI/Dialog/Club/ClubRank.h"
#include "UI/Dialog/Club/ClubSet.h"
#include "UI/Dialog/Club/ClubSetGongGao.h"
#include "UI/Dialog/Club/ClubShop.h"
#include "UI/Dialog/Club/ClubSkill.h"
#include "UI/Dialog/Club/ClubSkillYesNo.h"
#include "UI/Dialog/Club/ClubView.h"

namespace game {

// The names are what callers pass as text, as in showDialog("ClubManage") or switchTo("clubUI"),
// so a changed name must be changed there too. The compiler does not notice a mismatch. The two
// screens begin with a small letter and the dialogs with a capital one. A new page needs its
// header above and a line here.
void listClubPages(Catalog& catalog) {
    catalog.add<ClubUI>("clubUI");
    catalog.add<ClubMember>("clubMember");
    catalog.add<ClubBoss>("ClubBoss");
    catalog.add<ClubBuild>("ClubBuild");
    catalog.add<ClubDonate>("ClubDonate");
    catalog.add<ClubDonateRank>("ClubDonateRank");
    catalog.add<ClubManage>("ClubManage");
    catalog.add<ClubMemberView>("ClubMemberView");
    catalog.add<ClubMemberViewDetail>("ClubMemberViewDetail");
    catalog.add<ClubRank>("ClubRank");
    catalog.add<ClubSet>("ClubSet");
    catalog.add<ClubSetGongGao>("ClubSetGongGao");
    catalog.add<ClubShop>("ClubShop");
    catalog.add<ClubSkill>("ClubSkill");
    catalog.add<ClubSkillYesNo>("ClubSkillYesNo");
    catalog.add<ClubView>("ClubView");
}

}  // namespace game
