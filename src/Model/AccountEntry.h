#pragma once

#include <string>

#include "base/Numbers.h"

namespace game {

class Value;

/// One character of an account that has several.
struct AccountEntry {
    Int uid = 0;
    std::string uidkey;
    Int ujob = 0;
    Int sex = 0;
    Int ulv = 0;
    std::string uname;
    Int senior = 0;
    Int zhanli = 0;
    Int vip = 0;

    static AccountEntry from(const Value& record);
};

}  // namespace game
