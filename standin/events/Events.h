#pragma once

#include <memory>

#include "standin/Call.h"

namespace standin {

/// The event list, to which each family of events adds its members and their commands. All run week after week.
class Events {
public:
    using MoreFields = std::function<Value::Members(Call&)>;

    /// Adds the list's own commands.
    explicit Events(Router& router);

    /// Lists the event, with further fields in its record if given.
    void open(Int said, MoreFields moreFields = {});
    void add(std::string_view command, Handler handler) { router_.add(command, std::move(handler)); }

private:
    using Running = std::map<Int, MoreFields>;

    Router& router_;
    std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

Int eventSecondsLeft(const Call& call);
std::string eventTimeText();

}  // namespace standin
