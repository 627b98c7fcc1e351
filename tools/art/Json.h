#pragma once

#include <nlohmann/json_fwd.hpp>

namespace art {

/// Ordered, because a parameter may refer to those before it.
using Json = nlohmann::ordered_json;

}  // namespace art
