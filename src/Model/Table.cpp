/*
 * Keeps the throw behind `Table::at` out of the template, naming table and id.
 */
#include "Model/Table.h"

#include <fmt/core.h>

#include <stdexcept>

namespace game {

void throwMissingRow(const char* table, Int id) {
    throw std::out_of_range(fmt::format("{} has no row {}", table, id));
}

}  // namespace game
