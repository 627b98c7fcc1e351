/*
 * Enters the skill, profile, elements and senior pages in the catalog, each under a string name.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Elements/PowerEle.h"
#include "UI/Dialog/Profile/ChangeName.h"
#include "UI/Dialog/Profile/ChengHaoManage.h"
#include "UI/Dialog/Profile/HintChangeName.h"
#include "UI/Dialog/Profile/PlayerInfo.h"
#include "UI/Dialog/Profile/PlayerInfoChangeSig.h"
#include "UI/Dialog/Runes/SkillUpgrade.h"
#include "UI/Dialog/Senior/Senior.h"
#include "UI/Dialog/Senior/SeniorMission.h"
#include "UI/Dialog/Senior/SeniorSkillSelect.h"
#include "UI/Dialog/Skills/SkillSelect.h"
#include "UI/Skill/SkillUI.h"

namespace game {

void listCharacterPages(Catalog& catalog) {
    // The names are plain strings that the compiler can't check against their users.
    // SkillUI::openWorkshop(), for one, opens its dialog as "SkillUpgrade", so a renamed entry has
    // to be changed there too. Note that this first name begins with a small letter, unlike its
    // class.
    catalog.add<SkillUI>("skillUI");
    catalog.add<SkillSelect>("SkillSelect");
    catalog.add<SkillUpgrade>("SkillUpgrade");
    catalog.add<PlayerInfo>("PlayerInfo");
    catalog.add<PlayerInfoChangeSig>("PlayerInfoChangeSig");
    catalog.add<ChangeName>("ChangeName");
    catalog.add<HintChangeName>("HintChangeName");
    catalog.add<ChengHaoManage>("ChengHaoManage");
    catalog.add<PowerEle>("PowerEle");
    catalog.add<Senior>("Senior");
    catalog.add<SeniorMission>("SeniorMission");
    catalog.add<SeniorSkillSelect>("SeniorSkillSelect");
}

}  // namespace game
