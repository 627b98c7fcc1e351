/*
 * Appends two small runs to a question; the bracket opened in the first closes in the second, so
 * they must stay together, with the separator, such as a line break, between them.
 */
#include "UI/Battle/Allowance.h"

namespace game {
namespace {

constexpr double kSmallPrintSize = 20;
constexpr Color kSmallPrintColor{152, 84, 162};

}  // namespace

TextRuns withAllowance(TextRuns question, Int vip, Int purchasesLeft, std::string_view separator) {
    const std::string left = fmt::format("(Du bist VIP{}. Du kannst mehrmals {} kaufen.", vip, purchasesLeft);
    question.push_back(RTE(left + std::string(separator), kSmallPrintSize, kSmallPrintColor));
    question.push_back(RTE(" Zurücksetzung um 06: 00 AM)", kSmallPrintSize, kSmallPrintColor));
    return question;
}

}  // namespace game
