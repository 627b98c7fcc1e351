#pragma once

#include "UI/View.h"

namespace game {

struct ConfigData;
struct EquipRecord;

/// A row of the equipment picker. What depends on the listing is hidden until it is asked for.
class PieceRow {
public:
    /// A new row, as high as the piece's description needs.
    static engine::NodePtr make(engine::Director& director, const ConfigData& tables, const EquipRecord& piece);

    explicit PieceRow(Node& root);

    Node& wearButton() const { return ui_["btn_sell"]; }

    /// Takes away all that an earlier listing added.
    void reset() const;
    /// A blinking remark.
    void showNote(const std::string& text, Color color) const;
    void showWearer(const std::string& text, Color color, const std::string& marker) const;
    void showTick(bool ticked, bool offered) const;
    /// Gives it the look of the piece that the choice is about.
    void showAsHeader() const;

private:
    View ui_;
};

/// Fills the widgets `item_img` and `img_type` with a piece's picture and the name of its slot.
void showPieceAndSlot(const ConfigData& tables, const View& view, const EquipRecord& piece);

}  // namespace game
