#pragma once

#include <deque>
#include <typeindex>

#include "UI/Page.h"

namespace game {

struct CatalogEntry {
    std::string name;
    std::type_index type;
    bool isScreen;
    std::function<Page&(Context&)> page;
    /// Calls `onShow` without arguments; null when it needs some.
    void (*showPlain)(Page&);

    void requireNoArguments() const;
};

/// Every dialog and main screen by its name. What is not listed cannot be shown, and the tests walk the whole list.
class Catalog {
public:
    Catalog();

    /// Lists a class derived from `Dialog` or `Screen`.
    template <class T>
    void add(std::string name) {
        enter<T>(std::move(name), [](Context& context) -> Page& { return context.get<T>(); });
    }

    /// Lists one of several dialogs of the same class, made from the context and its rows of tables.
    template <class T, class... Rows>
    void addVariant(const std::string& name, const Rows&... rows) {
        enter<T>(name, [name, rows...](Context& context) -> Page& { return context.variant<T>(name, rows...); });
    }

    // Each throws when nothing is listed so.
    const CatalogEntry& dialog(std::string_view name) const { return named(name, false); }
    const CatalogEntry& screen(std::string_view key) const { return named(key, true); }
    const CatalogEntry& entryOf(const std::type_info& type) const;

    bool contains(std::string_view name) const;
    const std::deque<CatalogEntry>& entries() const { return entries_; }

private:
    template <class T>
    void enter(std::string name, std::function<Page&(Context&)> page) {
        void (*showPlain)(Page&) = nullptr;
        if constexpr (requires(T& shown) { shown.onShow(); }) {
            showPlain = [](Page& shown) { static_cast<T&>(shown).onShow(); };
        }
        entries_.push_back({std::move(name), typeid(T), std::is_base_of_v<Screen, T>, std::move(page), showPlain});
    }
    const CatalogEntry& named(std::string_view name, bool isScreen) const;

    std::deque<CatalogEntry> entries_;
};

}  // namespace game
