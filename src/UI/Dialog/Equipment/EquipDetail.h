#pragma once

#include <map>

#include "Model/EquipText.h"
#include "UI/Page.h"

namespace game {

/// One piece with its description, and the way to every operation on it.
class EquipDetail : public Dialog {
public:
    using PieceCallback = std::function<void(const EquipRecord&)>;

    using Dialog::Dialog;

    /// Shows a piece of the player's.
    void onShow(const EquipRecord& piece);
    /// Shows, without any button, a piece of another player's worn set, which is given by slot.
    void onShow(const EquipRecord& piece, const std::map<Int, EquipRecord>& otherSet);

    // An opener sets these after showing the dialog; they stay until another replaces them.
    /// Runs after the change button has closed the dialog.
    PieceCallback doSetEquipCallback;
    /// Runs after a plain close of one of the player's own pieces.
    PieceCallback doSetEquipLock;

private:
    void create() override;
    void released() override;
    /// The shown piece as it is now.
    EquipRecord equip() const;
    void showButtons(const EquipRecord& piece);
    void showPiece(const EquipRecord& piece, std::optional<Int> setLevel);
    void showLock(const EquipRecord& piece);
    void fitFrame(double textHeight);

    void closeAndRun(const PieceCallback& callback);
    /// Leaves for an operation's dialog, unless the piece is locked.
    void startOperation(const PieceCallback& open);
    void enchant();
    void takeOff(const EquipRecord& piece);
    void sell(const EquipRecord& piece);
    void lock(const EquipRecord& piece);

    EquipRecord shown_;
    bool isOwn_ = false;
};

}  // namespace game
