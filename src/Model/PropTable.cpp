/*
 * Converts between property strings and tables. Both readers share pairsOf and differ only in how
 * they treat a repeated id: "1|12,1|3" gives 15 through parse and 3 through lastValuesOf.
 */
#include "Model/PropTable.h"

namespace game {
namespace {

std::vector<std::pair<Int, double>> pairsOf(std::string_view propString) {
    std::vector<std::pair<Int, double>> pairs;
    for (const std::string& element : split(propString, ',')) {
        std::vector<std::string> parts = split(element, '|');
        // Gives an element without a bar an empty value and drops anything after a second bar, so
        // both indexes below exist.
        parts.resize(2);
        if (const Int id = toint(parts[0]); id > 0) pairs.emplace_back(id, tonum(parts[1]));
    }
    return pairs;
}

}  // namespace

PropTable PropTable::parse(std::string_view propString) {
    PropTable table;
    equipPropsToTable(table, propString);
    return table;
}

std::string PropTable::text() const {
    std::string joined;
    for (const auto& [id, value] : values_) {
        if (!joined.empty()) joined += ',';
        // The map's order makes the text ascend by id, whatever order the values were set in.
        joined += std::to_string(id) + '|' + numberText(value);
    }
    return joined;
}

double PropTable::operator[](Int id) const {
    const auto found = values_.find(id);
    return found == values_.end() ? 0 : found->second;
}

void equipPropsToTable(PropTable& table, std::string_view propString) {
    // Adds to what the table already holds, so several strings can be summed into one table.
    for (const auto& [id, value] : pairsOf(propString)) table.add(id, value);
}

PropTable lastValuesOf(std::string_view propString) {
    PropTable table;
    for (const auto& [id, value] : pairsOf(propString)) table.set(id, value);
    return table;
}

}  // namespace game
