/*
 * Collects the entries for all pages once, at construction, and then only looks them up. The
 * constructor passes itself to one function per feature, and these fill the deque through the
 * templates of the class. Each lookup walks the entries from the front and hands out a reference
 * into the deque, so the catalog must outlive what it returns.
 */
#include "UI/Catalog.h"

#include <algorithm>
#include <stdexcept>

namespace game {

// Each feature lists its own pages, in a file beside them.
void listBagPages(Catalog& catalog);
void listBattlePages(Catalog& catalog);
void listArenaPages(Catalog& catalog);
void listCharacterPages(Catalog& catalog);
void listClubPages(Catalog& catalog);
void listCommonPages(Catalog& catalog);
void listCompetitionPages(Catalog& catalog);
void listEventPages(Catalog& catalog);
void listForgePages(Catalog& catalog);
void listGiftPages(Catalog& catalog);
void listLeaguePages(Catalog& catalog);
void listLoginPages(Catalog& catalog);
void listMarketPages(Catalog& catalog);
void listPartnerPages(Catalog& catalog);
void listShellPages(Catalog& catalog);
void listSocialPages(Catalog& catalog);
void listStorePages(Catalog& catalog);

// The order of these calls is the order of the entries, which decides the match when several fit.
Catalog::Catalog() {
    listBagPages(*this);
    listBattlePages(*this);
    listArenaPages(*this);
    listCharacterPages(*this);
    listClubPages(*this);
    listCommonPages(*this);
    listCompetitionPages(*this);
    listEventPages(*this);
    listForgePages(*this);
    listGiftPages(*this);
    listLeaguePages(*this);
    listLoginPages(*this);
    listMarketPages(*this);
    listPartnerPages(*this);
    listShellPages(*this);
    listSocialPages(*this);
    listStorePages(*this);
}

void CatalogEntry::requireNoArguments() const {
    // The pointer is null when onShow cannot be called without arguments, so this test belongs
    // before a call through it.
    if (!showPlain) throw std::logic_error(name + " needs arguments");
}

bool Catalog::contains(std::string_view name) const {
    return std::ranges::find(entries_, name, &CatalogEntry::name) != entries_.end();
}

// The kind is part of the key: a dialog and a screen may share a name, and asking for the wrong
// kind throws.
const CatalogEntry& Catalog::named(std::string_view name, bool isScreen) const {
    for (const CatalogEntry& entry : entries_) {
        if (entry.name == name && entry.isScreen == isScreen) return entry;
    }
    throw std::runtime_error(fmt::format("there is no {} named {}", isScreen ? "screen" : "dialog", name));
}

// Variants share one class, so for them this finds the one listed first.
const CatalogEntry& Catalog::entryOf(const std::type_info& type) const {
    const auto found = std::ranges::find(entries_, std::type_index(type), &CatalogEntry::type);
    if (found == entries_.end()) throw std::logic_error(fmt::format("{} is not in the catalog", type.name()));
    return *found;
}

}  // namespace game
