#pragma once

#include "UI/Common/CellGrid.h"
#include "UI/Page.h"

namespace game {

/// Base of the dialogs that let the player choose one of the items held. The layout has `btn_close`, the scroll
/// view `item_list` and `lbl_message`; a cell has `item_img`.
class ItemPicker : public Dialog {
public:
    using ItemTest = std::function<bool(Int itemid)>;
    using OnSelect = std::function<void(Int itemid)>;
    struct Look {
        const char* layout;
        const char* cellLayout;
        CellGrid::Shape shape;
        /// The cell's widget that takes the tap.
        const char* control;
        std::string_view tapSound = sound::kClick;
    };

    ItemPicker(Context& context, Look look) : Dialog(context), look_(look) {}

    /// Lists the items by id; without a test, all of them. The dialog closes before `onSelect` runs.
    void onShow(const ItemTest& test = {}, const OnSelect& onSelect = {});

private:
    void create() override;
    engine::NodePtr makeCell(Int itemid, const OnSelect& onSelect);

    Look look_;
    CellGrid grid_;
};

}  // namespace game
