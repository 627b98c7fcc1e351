#pragma once

#include <map>
#include <utility>

#include "base/Numbers.h"

namespace game {

[[noreturn]] void throwMissingRow(const char* table, Int id);

/// Rows by id. Iteration gives (id, row) in ascending order of id.
template <class Row>
class Table {
public:
    explicit Table(const char* name) : name_(name) {}

    /// Null when there is no such row.
    const Row* find(Int id) const {
        const auto found = rows_.find(id);
        return found == rows_.end() ? nullptr : &found->second;
    }
    /// Throws when there is no such row.
    const Row& at(Int id) const {
        if (const Row* row = find(id)) return *row;
        throwMissingRow(name_, id);
    }
    /// A row of zeros and empty texts when there is no such row.
    const Row& orBlank(Int id) const {
        static const Row kBlank{};
        const Row* row = find(id);
        return row ? *row : kBlank;
    }
    bool contains(Int id) const { return rows_.contains(id); }

    void put(Int id, Row row) { rows_.insert_or_assign(id, std::move(row)); }

    const char* name() const { return name_; }
    Int size() const { return static_cast<Int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    /// 0 for an empty table.
    Int highestId() const { return rows_.empty() ? 0 : rows_.rbegin()->first; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    const char* name_;
    std::map<Int, Row> rows_;
};

/// The entry of a map of counts, ids or levels; 0 when it has none.
inline Int entryOrZero(const std::map<Int, Int>& entries, Int key) {
    const auto found = entries.find(key);
    return found == entries.end() ? 0 : found->second;
}

}  // namespace game
