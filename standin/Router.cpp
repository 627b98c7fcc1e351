/*
 * Holds one handler per command name; a second one for the same name is an error in the program.
 */
#include "standin/Router.h"

#include <stdexcept>

namespace standin {

void Router::add(std::string_view command, Handler handler, Needs needs) {
    if (!routes_.emplace(command, Route{std::move(handler), needs}).second) {
        throw std::logic_error("the stand-in has two handlers for " + std::string(command));
    }
}

// The pointer stays valid when further commands are added.
const Router::Route* Router::find(std::string_view command) const {
    const auto found = routes_.find(command);
    return found == routes_.end() ? nullptr : &found->second;
}

}  // namespace standin
