#pragma once

#include "base/Value.h"

namespace standin {

// The stand-in speaks of the same numbers, records and tables as the client.
using namespace game;

}  // namespace standin
