#pragma once

#include "UI/UiModule.h"

namespace game {

/// The yellow of price notices and ratings.
inline constexpr Color kNoticeYellow{255, 255, 0};

/// How an event takes gems for a command. In the texts "{}" stands for the cost.
struct GemStep {
    /// The last two ask only until their first such step of the run, which a logout does not undo.
    enum class Ask { Always, UntilConfirmed, UntilSent };
    enum class Test { BeforeAsking, AfterAsking, Never };
    /// When the local gems fall: before the command goes out, or before or after its success is handled.
    enum class Deduct { OnSending, BeforeHandling, AfterHandling };

    Ask ask = Ask::Always;
    std::string_view title = "Kauf bestätigen";
    std::string_view question = "Es kostet {} Edelsteine, wollen Sie fortfahren?";
    Test test = Test::AfterAsking;
    std::string_view tooFew = "Nicht ausreichend Edelsteine.";
    Deduct deduct = Deduct::BeforeHandling;
    /// Shown with the deduction.
    std::string_view receipt = "Edelsteine - {} ";
    Color receiptColor = UICommon::Green;
    double floatingSize = 35;
};

/// One use of a step, fixed at the tap.
struct GemOrder {
    Int cost = 0;
    std::string command;
    Params params;
    /// The widget over which the receipt floats; without one it is a toast.
    std::string receiptOver;
    Callback onSending;
    ReplyHandler onPaid;
    /// After a refusal, or when no answer comes.
    Callback onFailed;
};

}  // namespace game
