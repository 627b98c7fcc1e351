/*
 * Joins the client to a chat room in the same process by passing bytes directly between them. Each
 * connection has its own id in the room and holds the room weakly, so replacing the room ends it.
 */
#include "tests/support/InProcessChat.h"

#include "standin/ChatRoom.h"

namespace game {
namespace {

class Seat final : public engine::Connection {
public:
    explicit Seat(const std::shared_ptr<standin::ChatRoom>& room) : room_(room), id_(room->join()) {}
    ~Seat() override { leave(); }

    State state() const override { return room_.expired() ? State::Ended : State::Open; }

    std::string poll() override {
        const auto room = room_.lock();
        // The exchange empties the outbox, so nothing is delivered twice.
        return room ? std::exchange(room->outbox(id_), {}) : "";
    }

    void send(std::string_view bytes) override {
        if (const auto room = room_.lock(); room && !room->receive(id_, bytes)) leave();
    }

private:
    void leave() {
        // Emptying `room_` first makes a second call harmless, and `state` then gives Ended.
        if (const auto room = std::exchange(room_, {}).lock()) room->leave(id_);
    }

    std::weak_ptr<standin::ChatRoom> room_;
    Int id_;
};

}  // namespace

void InProcessChat::start(const standin::World& world, const engine::Clock& clock) {
    room_ = std::make_shared<standin::ChatRoom>(world, clock);
}

std::unique_ptr<engine::Connection> InProcessChat::connect(const std::string&, int) {
    return std::make_unique<Seat>(room_);
}

}  // namespace game
