/*
 * Tests the configured folder by a write and, on refusal, moves the settings storage to memory for
 * this run.
 */
#include "base/DataFolder.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "engine/Files.h"
#include "engine/Storage.h"

namespace game {

void DataFolder::check() {
    const std::string& folder = get<Settings>().dataFolder;
    const std::optional<std::string> refusal = engine::writeRefusal(folder);
    // writeRefusal returns the reason, so an empty result means writable.
    writable_ = !refusal;
    if (writable_) return;
    get<engine::Storage>().keepForThisRun();
    cclog(
        "the data folder {} cannot be written ({}): the game plays with its shipped files and without updates, and "
        "keeps its settings for this run only",
        folder, *refusal);
}

}  // namespace game
