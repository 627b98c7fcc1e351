/*
 * Registers the forge dialogs with the catalog.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Forge/EquipChuancheng.h"
#include "UI/Dialog/Forge/EquipEnchant.h"
#include "UI/Dialog/Forge/EquipQianghua.h"
#include "UI/Dialog/Forge/EquipRonglian.h"
#include "UI/Dialog/Forge/EquipRonglianDazao.h"
#include "UI/Dialog/Forge/EquipTeshuDazao.h"
#include "UI/Dialog/Forge/EquipTunshi.h"
#include "UI/Dialog/Forge/EquipXilian.h"
#include "UI/Dialog/Forge/GemEmbed.h"
#include "UI/Dialog/Forge/GemSelect.h"
#include "UI/Dialog/Forge/GemUp.h"

namespace game {

// Each class is listed under its own name as a string. The compiler does not tie the two together:
// after a class is renamed, the old string still compiles and stays the key until it is changed
// here as well.
void listForgePages(Catalog& catalog) {
    catalog.add<EquipChuancheng>("EquipChuancheng");
    catalog.add<EquipEnchant>("EquipEnchant");
    catalog.add<EquipQianghua>("EquipQianghua");
    catalog.add<EquipRonglian>("EquipRonglian");
    catalog.add<EquipRonglianDazao>("EquipRonglianDazao");
    catalog.add<EquipTeshuDazao>("EquipTeshuDazao");
    catalog.add<EquipTunshi>("EquipTunshi");
    catalog.add<EquipXilian>("EquipXilian");
    catalog.add<GemEmbed>("GemEmbed");
    catalog.add<GemSelect>("GemSelect");
    catalog.add<GemUp>("GemUp");
}

}  // namespace game
