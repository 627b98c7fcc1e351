/*
 * Registers the contest, team battle and ranking pages with the catalog.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Competition/GvgResult.h"
#include "UI/Dialog/Competition/GvgResultInfo.h"
#include "UI/Dialog/Competition/PvpDetail.h"
#include "UI/Dialog/Competition/PvpRank.h"
#include "UI/Gvg/GvgDetail.h"
#include "UI/Gvg/GvgUI.h"
#include "UI/Ranking/RankingUI.h"

namespace game {

void listCompetitionPages(Catalog& catalog) {
    catalog.add<PvpDetail>("PvpDetail");
    catalog.add<RankingUI>("RankingUI");
    catalog.add<PvpRank>("PvpRank");
    // This key and the next begin with a small letter, unlike their classes, so keys cannot be
    // derived from type names.
    catalog.add<GvgUI>("gvgUI");
    catalog.add<GvgDetail>("gvgDetail");
    catalog.add<GvgResult>("GvgResult");
    catalog.add<GvgResultInfo>("GvgResultInfo");
}

}  // namespace game
