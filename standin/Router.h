#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "standin/Vocabulary.h"

namespace standin {

class Call;

/// Carries out one command and returns its payload.
using Handler = std::function<Value(Call&)>;

/// The commands by name.
class Router {
public:
    enum class Needs { Character, AccountOnly };

    struct Route {
        Handler handler;
        Needs needs;
    };

    /// Throws when the name is taken.
    void add(std::string_view command, Handler handler, Needs needs = Needs::Character);
    /// Null for an unknown command.
    const Route* find(std::string_view command) const;

private:
    std::map<std::string, Route, std::less<>> routes_;
};

/// Adds the commands of every file in handlers/.
void addFeatures(Router& router);

}  // namespace standin
