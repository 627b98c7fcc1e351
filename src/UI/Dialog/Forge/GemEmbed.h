#pragma once

#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

/// A piece's four sockets: drills them, sets gems and takes them out.
class GemEmbed : public PieceDialog {
public:
    using PieceDialog::PieceDialog;

private:
    void create() override;
    void refreshUI() override;
    // Sockets count from 1.
    View panelOf(Int socket) const;
    void showSocket(Int socket) const;
    void tapSocket(Int socket);

    void askToDrill(Int socket);
    void drill(const EquipRecord& piece);
    void setGem(Int eid, Int gem);
    void unDoGemEmbed();
};

}  // namespace game
