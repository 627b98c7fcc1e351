/*
 * Scrambles a typed passcode together with a fixed suffix and compares the result with the two
 * scrambled forms in the settings.
 */
#include "Model/TestPasscode.h"

#include "base/Numbers.h"
#include "base/Settings.h"

namespace game {
namespace {

constexpr const char* kSuffix = "#7";
constexpr double kEvenBase = 131;
constexpr double kFrontMultiplier = 37;
constexpr char kDigitOffset = 'k';

// Positions count from 1. For "a#7" the half is 2: the head gets bytes 98 and 58, the folds give
// 35 + 97 = 132, and the tail gets 39 and 61.
std::string easyEncrypt(const std::string& text) {
    const std::size_t half = (text.size() + 1) / 2;
    // The folds are doubles, so long texts round; integer arithmetic would give other results than
    // the stored ones.
    double evenFold = 0;
    double frontFold = 0;
    std::string head;
    std::string tail;
    for (std::size_t position = 1; position <= text.size(); ++position) {
        const auto byte = static_cast<unsigned char>(text[position - 1]);
        if (position % 2 == 0) {
            evenFold = evenFold * kEvenBase + byte;
        } else {
            head += static_cast<char>(byte + position);
        }
        if (position < half) {
            frontFold = frontFold * kFrontMultiplier + byte;
        } else {
            tail += static_cast<char>(byte + 2 * position);
        }
    }

    std::string number = numberText(evenFold + frontFold);
    // Digits at even positions of the whole output become letters, except the last: after a head
    // of two, the 3 of 132 turns into n.
    for (std::size_t i = 0; i + 1 < number.size(); ++i) {
        const bool atEvenPosition = (head.size() + i + 1) % 2 == 0;
        const int digit = number[i] >= '0' && number[i] <= '9' ? number[i] - '0' : 0;
        if (atEvenPosition) number[i] = static_cast<char>(kDigitOffset + digit);
    }
    return head + number + tail;
}

}  // namespace

std::string scramblePasscode(const std::string& passcode) {
    return easyEncrypt(passcode + kSuffix);
}

bool checkPassword(const std::string& typed, const Settings& settings) {
    if (typed.empty()) return false;
    const std::string scrambled = scramblePasscode(typed);
    return scrambled == settings.firstTestPasscode || scrambled == settings.secondTestPasscode;
}

}  // namespace game
