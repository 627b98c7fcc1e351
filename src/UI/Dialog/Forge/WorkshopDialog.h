#pragma once

#include "Model/EquipRecord.h"
#include "UI/Page.h"

namespace game {

/// Base of the dialogs in which pieces and gems are worked on. The layout has `btn_close` and `btn_help`.
class WorkshopDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    /// The colour in which a payment is announced.
    static constexpr Color kPaidColor{255, 255, 0};

    void loadFrame(const std::string& layout, std::string_view helpPage);
    /// What the close button does: by default, redraws the bag and closes.
    virtual void leave();
    /// Redraws the bag if it is the screen behind.
    void redrawBag() const;

    /// Like `onSuccess`, but a refusal clicks, and its message is put into the format.
    ReplyHandler onDone(ReplyHandler handler, fmt::format_string<std::string> refusal) const;
    /// The bonus of a guild-skill line.
    double guildBonus(Int line) const;
    /// Shows a line in `color`, or in red when the player cannot pay.
    void showCost(std::string_view label, const std::string& text, bool affordable,
                  Color color = UICommon::White) const;
};

/// Base of the dialogs that work on one of the player's pieces.
class PieceDialog : public WorkshopDialog {
public:
    using WorkshopDialog::WorkshopDialog;

    void onShow(const EquipRecord& piece);

protected:
    virtual void refreshUI() = 0;

    /// The player's record of that piece as it is now; the piece itself when it is gone.
    EquipRecord latest(const EquipRecord& piece) const;
    /// Stores the piece that an operation returned and redraws, whichever piece is on show by now.
    void takeOver(const EquipRecord& piece, bool showChange = false);
    /// The same for an operation that cost these goods, which also reloads the player's counters.
    void payAndTakeOver(std::initializer_list<std::pair<Int, Int>> costs, const Value& record);

    EquipRecord equip_;
};

}  // namespace game
