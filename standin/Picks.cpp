/*
 * Removes chosen pieces from a character and works out the essence that was put into them.
 */
#include "standin/Picks.h"

#include "standin/Equipment.h"
#include "standin/Reply.h"

namespace standin {

std::vector<EquipRecord> usePicksUp(Character& character, const EquipPick& pick, std::string_view eids) {
    std::vector<EquipRecord> pieces;
    for (const Int eid : splitWholes(eids)) {
        pieces.push_back(character.piece(eid));
        require(pick.accepts(pieces.back()), "Diese Ausrüstung lässt sich dafür nicht verwenden.");
        // Pieces go before all checks are done, which relies on a Refusal dropping the handler's
        // changes.
        character.equips.erase(eid);
    }
    require(!pieces.empty() && std::ssize(pieces) <= pick.tickLimit(), "Wähle ein bis sechs Teile.");
    return pieces;
}

Int essenceSpentOn(const std::vector<EquipRecord>& pieces) {
    Int essence = 0;
    // A piece that sells for 30 essence, and for 12 when unstrengthened, counts 18.
    for (const EquipRecord& piece : pieces)
        essence += saleValue(piece).essence - saleValue(piece.lv, piece.star).essence;
    return essence;
}

}  // namespace standin
