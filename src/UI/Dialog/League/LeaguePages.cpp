/*
 * Registers the eleven pages of the league in the catalog, each under the name of its class.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/League/InfluenceChoose.h"
#include "UI/Dialog/League/InfluenceClashInfo.h"
#include "UI/Dialog/League/InfluenceGift.h"
#include "UI/Dialog/League/InfluenceGrpClashA.h"
#include "UI/Dialog/League/InfluenceGrpClashB.h"
#include "UI/Dialog/League/InfluenceGrpClashReady.h"
#include "UI/Dialog/League/InfluenceInfo.h"
#include "UI/Dialog/League/InfluenceNotice.h"
#include "UI/Dialog/League/InfluenceOutline.h"
#include "UI/Dialog/League/InfluenceSetInfo.h"
#include "UI/League/InfluenceUI.h"

namespace game {

// The compiler checks the type but not the string beside it, so the two have to be kept in step by
// hand when a page is added or renamed. Pages can be opened by such a name, as PartnerEntryEnforce
// does with "PartnerEnforce", and a mistyped one still compiles.
void listLeaguePages(Catalog& catalog) {
    catalog.add<InfluenceUI>("InfluenceUI");
    catalog.add<InfluenceChoose>("InfluenceChoose");
    catalog.add<InfluenceClashInfo>("InfluenceClashInfo");
    catalog.add<InfluenceGift>("InfluenceGift");
    catalog.add<InfluenceGrpClashA>("InfluenceGrpClashA");
    catalog.add<InfluenceGrpClashB>("InfluenceGrpClashB");
    catalog.add<InfluenceGrpClashReady>("InfluenceGrpClashReady");
    catalog.add<InfluenceInfo>("InfluenceInfo");
    catalog.add<InfluenceNotice>("InfluenceNotice");
    catalog.add<InfluenceOutline>("InfluenceOutline");
    catalog.add<InfluenceSetInfo>("InfluenceSetInfo");
}

}  // namespace game
