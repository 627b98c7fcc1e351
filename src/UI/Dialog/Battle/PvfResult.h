#pragma once

#include <optional>

#include "UI/Page.h"

namespace game {

struct BattleLog;
struct FightRecord;

/// A duel between friends: both fighters, the winner, and the whole fight as text.
class PvfResult : public Dialog {
public:
    using Dialog::Dialog;

    /// With the friend against whom it was just fought, the duel can be mailed, once for each showing.
    void onShow(const FightRecord& record, std::optional<Int> fuid = {});
    /// Fetches a stored duel and opens the dialog with it.
    void getFriendBattleLog(Int logid);

private:
    void create() override;
    void showFighters(const BattleLog& log);
    void showBattleLog(const BattleLog& log);
    void appendText(const TextRuns& runs);
    void sendResult(Int fuid, Int logid);

    Int showing_ = 0;
    bool mailed_ = false;
};

}  // namespace game
