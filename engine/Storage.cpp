/*
 * Keeps all values in one map, which is read from a JSON file at construction and written back
 * whole on each change. `file_` is also the switch for this: while it is empty, `set` touches
 * memory only.
 */
#include "engine/Storage.h"

#include <fmt/core.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Files.h"

namespace engine {

Storage::Storage(std::string file) : file_(std::move(file)) {
    if (!file_.empty()) load();
}

std::string Storage::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

void Storage::set(const std::string& key, const std::string& value) {
    // An unset key reads as "", so setting it to "" adds no entry and writes nothing.
    if (get(key) == value) return;
    values_[key] = value;
    if (!file_.empty()) save();
}

void Storage::load() {
    const std::optional<std::string> content = readFile(file_);
    if (!content) return;
    try {
        // Assigned only once parsing and conversion have succeeded, so a failure leaves the map
        // empty.
        values_ = nlohmann::json::parse(*content).get<decltype(values_)>();
    } catch (const nlohmann::json::exception&) {
        std::rename(file_.c_str(), (file_ + ".damaged").c_str());
    }
}

void Storage::save() const {
    try {
        writeFileAtomically(file_,
                            nlohmann::json(values_).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::system_error& error) {
        fmt::print(stderr, "settings are not saved: {}\n", error.what());
    }
}

}  // namespace engine
