#pragma once

#include <string>

namespace standin {

class Call;

/// The values are those that "setUinfo" answers with.
enum class NameVerdict { Accepted = 1, TooLong = 2, Rejected = 3 };

/// Whether a character may take the name: short, printable and nobody else's.
NameVerdict judgeName(const Call& call, const std::string& name);
/// A name that would be accepted.
std::string proposeName(Call& call);

}  // namespace standin
