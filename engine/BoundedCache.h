#pragma once

#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

/// Keeps values up to a total size and forgets the ones that were used longest ago.
template <class T>
class BoundedCache {
public:
    explicit BoundedCache(std::size_t mostBytes) : mostBytes_(mostBytes) {}

    /// The pointer holds until the next `put`.
    T* find(const std::string& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    /// The key must be new.
    T& put(const std::string& key, T value, std::size_t bytes) {
        bytes += sizeof(Entry) + key.size();
        for (bytes_ += bytes; bytes_ > mostBytes_ && !entries_.empty(); entries_.pop_back()) {
            bytes_ -= entries_.back().bytes;
            index_.erase(entries_.back().key);
        }
        entries_.push_front({key, std::move(value), bytes});
        index_[entries_.front().key] = entries_.begin();
        return entries_.front().value;
    }

    void reset(std::size_t mostBytes) { *this = BoundedCache(mostBytes); }

private:
    struct Entry {
        std::string key;
        T value;
        std::size_t bytes;
    };

    std::size_t mostBytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

/// A key made of a text and the bytes of values without padding.
template <class... Values>
std::string cacheKey(std::string_view text, const Values&... values) {
    static_assert((std::is_trivially_copyable_v<Values> && ...));
    std::string key(text);
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return key;
}

}  // namespace engine
