#include "Model/ServerEntry.h"

#include "base/Value.h"

namespace game {

// Copies one record of the server list into a ServerEntry, each field from the key of the same
// name.
ServerEntry ServerEntry::from(const Value& record) {
    return {
        .index = record["index"].whole(),
        .name = record["name"].text(),
        .state = record["state"].whole(),
        .url = record["url"].text(),
        .chatserver = record["chatserver"].text(),
    };
}

}  // namespace game
