/*
 * Stores modules and provided objects as untyped pointers, keyed by type and name, for the typed
 * templates of the context.
 */
#include "base/Module.h"

#include <stdexcept>

namespace game {

// A vector promises no order for destroying its elements, so they are popped from the back.
Context::~Context() {
    while (!owned_.empty()) owned_.pop_back();
}

void* Context::lookUp(std::type_index type, const std::string& name) const {
    const auto found = byType_.find({type, name});
    return found == byType_.end() ? nullptr : found->second;
}

void Context::enter(std::type_index type, const std::string& name, void* object, Deleter deleter) {
    // Provided objects come with a null deleter and are not owned.
    if (deleter) owned_.emplace_back(object, deleter);
    byType_[{type, name}] = object;
}

void Context::throwNotProvided(std::type_index type) {
    throw std::logic_error(std::string("nothing was provided for ") + type.name());
}

}  // namespace game
