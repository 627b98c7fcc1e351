#include "UI/Catalog.h"
#include "UI/Dialog/Competition/GvgResult.h"
#include "UI/Dialog/Competition/GvgResultInfo.h"
#include "UI/Dialog/Competition/PvpDetail.h"

namespace game {

void listCompetitionPages(Catalog& catalog) {
    catalog.add<PvpDetail>("PvpDetail");
    catalog.add<GvgResult>("GvgResult");
    catalog.add<GvgResultInfo>("GvgResultInfo");
}

}  // namespace game
