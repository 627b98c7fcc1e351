/*
 * Reads the intro resource as JSON, turns it into text runs and opens an info dialog that receives
 * the caller's callback.
 */
#include "UI/Login/NewGuide.h"

#include "Model/TextRunList.h"
#include "UI/Dialog/Common/InfoDialog.h"
#include "engine/Resources.h"

namespace game {

void NewGuide::show(Callback onClose) const {
    const TextRuns intro = readTextRunList(Value::parse(get<engine::Resources>().read("res/text/intro.json")));
    showDialog<InfoDialog>("Spieletipps", intro, std::move(onClose));
}

}  // namespace game
