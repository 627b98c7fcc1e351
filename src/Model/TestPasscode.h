#pragma once

#include <string>

namespace game {

struct Settings;

/// The form in which the settings hold a passcode of the test-server switch. It keeps the passcode from a passing
/// glance and is no protection for a secret.
std::string scramblePasscode(const std::string& passcode);

/// Whether the text is one of the two passcodes. The empty text never is.
bool checkPassword(const std::string& typed, const Settings& settings);

}  // namespace game
