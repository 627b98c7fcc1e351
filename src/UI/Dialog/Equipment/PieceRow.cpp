/*
 * Builds the rows of the equipment picker and adapts them to a listing. make() loads the layout
 * and stretches it to the description; a PieceRow made over that root then switches the optional
 * widgets. It keeps nothing but the view, and reset() comes before the show functions when a row
 * is used again.
 */
#include "UI/Dialog/Equipment/PieceRow.h"

#include <algorithm>

#include "UI/Common/Animations.h"
#include "UI/Common/EquipDetails.h"
#include "UI/Common/Resize.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr const char* kLayout = "res/ui/bag-select-item.json";
constexpr double kBlinkSeconds = 1;

}  // namespace

engine::NodePtr PieceRow::make(engine::Director& director, const ConfigData& tables, const EquipRecord& piece) {
    engine::NodePtr root = director.layouts().load(kLayout);
    const View row(root->setName(numbered("row_", piece.eid)), kLayout);
    showPieceAndSlot(tables, row, piece);
    Node& text = row["pnl_equip_props"];
    const double rim = text.boxInParent().y;
    // The layout's own text height is the minimum. With 80 in the layout, a rim of 10 and a
    // description of 130, the text gets 130 and the row 150; a description of 60 gives 80 and 100.
    const double height = std::max(text.size().height, UICommon::showEquipDetails(tables, text, piece).height);
    setHeightFromTop(*root, height + 2 * rim);
    setHeightFromTop(text, height);
    setSpan(text, rim, height);
    return root;
}

PieceRow::PieceRow(Node& root) : ui_(root, kLayout) {}

void PieceRow::reset() const {
    for (const char* name : {"btn_sell", "chk_box", "lbl_note", "lbl_wearer", "img_marker"})
        ui_[name].setVisible(false);
    // Hiding the note does not end its blinking, and the next showNote would run a second action
    // beside it.
    ui_["lbl_note"].stopActions();
}

void PieceRow::showNote(const std::string& text, Color color) const {
    Label& note = ui_.label("lbl_note").setText(text).setColor(color);
    // Blinking may have been stopped while the note was half faded, so full opacity is restored
    // first.
    note.setVisible(true).setOpacity(Node::kOpaque).run(blinking(kBlinkSeconds));
}

void PieceRow::showWearer(const std::string& text, Color color, const std::string& marker) const {
    ui_.label("lbl_wearer").setText(text).setColor(color).setVisible(true);
    ui_.image("img_marker").setImage(marker).setVisible(true);
}

void PieceRow::showTick(bool ticked, bool offered) const {
    // A ticked row keeps its box even when no further tick is offered, so that the tick stays
    // visible.
    ui_.checkBox("chk_box").setSelected(ticked).setVisible(ticked || offered);
}

void PieceRow::showAsHeader() const {
    // The root itself is the background image. Its name is asked for because make() has renamed it
    // after the piece.
    ui_.image(ui_.nativeUI().name()).setImage("res/ui/images/img_146.png");
    ui_.image("img_marker").setImage("res/ui/images/img_65.png").setVisible(true);
}

void showPieceAndSlot(const ConfigData& tables, const View& view, const EquipRecord& piece) {
    UICommon::setEquipImg(tables, view.image("item_img"), &piece);
    // The slot is padded to two digits: 3 gives title_03.png.
    UICommon::loadExternalTexture(view.image("img_type"), fmt::format("res/ui/icon/title_{:02}.png", piece.etype));
}

}  // namespace game
