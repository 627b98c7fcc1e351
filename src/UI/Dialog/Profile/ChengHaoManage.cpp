/*
 * Lists the titles of the game and has the server put on the ticked one. The list is drawn at once
 * from the titles already known and again when the server's list of owned ones arrives. Each
 * drawing resets ticks_, and showRow adds the boxes of wearable titles to it, so equipCheng can
 * ask it for the choice.
 */
#include "UI/Dialog/Profile/ChengHaoManage.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Quality.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"

namespace game {

void ChengHaoManage::create() {
    load("res/ui/chenghao.json");
    onTap(ui.nativeUI(), [this] { close(); });
    closeOnTap({"btn_close", "btn_cancel"});
    onTap("btn_commit", [this] { equipCheng(); });
}

void ChengHaoManage::onShow() {
    // Without rows, wearing the choice would take the title off.
    showTitles();
    sendCommand("getAllChenghao", [this](const Payload& reply) {
        if (!succeeded(reply)) return;
        user().userCheng.clear();
        for (const Value& record : reply.at(2).elements()) user().userCheng.push_back(record["chid"].whole());
        showTitles();
    });
}

bool ChengHaoManage::owns(Int chid) const {
    return std::ranges::count(user().userCheng, chid) > 0;
}

ChengHaoManage::Mark ChengHaoManage::markOf(Int chid) const {
    // Tested before ownership, so the worn title counts as worn even while userCheng lacks it.
    if (chid == user().uCheng) return Mark::Worn;
    return owns(chid) ? Mark::Owned : Mark::NotOwned;
}

void ChengHaoManage::showTitles() {
    std::vector<Int> titles;
    for (const auto& [chid, title] : tables().cfg_chenghao) titles.push_back(chid);
    // Sorts downwards by mark and then by type, which relies on the order of the values in Mark:
    // an owned title of type 1 stands before an unowned one of type 9. Equal ones keep the table's
    // order.
    std::ranges::stable_sort(titles, std::greater{},
                             [this](Int chid) { return std::pair(markOf(chid), tables().cfg_chenghao.at(chid).type); });
    // Counts within the table rather than taking the size of userCheng, so both numbers add up to
    // the rows shown: 4 owned of 30 leaves 26.
    const Int owned = std::ranges::count_if(titles, [this](Int chid) { return owns(chid); });
    ui.label("lbl_myCheng").setText(fmt::format("Titel eingeholt: {} ({} übrig)", owned, std::ssize(titles) - owned));
    ticks_.reset(1);
    fillList(ui.list("list_cheng"), "res/ui/chenghao-item.json", titles,
             [this](const View& row, Int chid) { showRow(row, chid); });
}

void ChengHaoManage::showRow(const View& row, Int chid) {
    const Title title = getChengHao(tables(), chid);
    row.label("lbl_chenghao").setText(title.row->name).setColor(title.color);
    UICommon::loadExternalTexture(row.image("img_chenghao"), title.badge);
    row.label("lbl_detail").setText(title.row->tips).setColor(getChengHaoTipsColor(tables(), chid));
    const Mark mark = markOf(chid);
    const bool wearable = mark != Mark::NotOwned;
    row["lbl_p"].setVisible(!wearable);
    row["checkbox"].setEnabled(wearable).setVisible(wearable);
    if (wearable) ticks_.add(row.checkBox("checkbox"), chid, mark == Mark::Worn);
}

void ChengHaoManage::equipCheng() const {
    const auto wear = [this](const Payload& reply) {
        // The worn title is what the server reports back, not the choice that was sent.
        user().uCheng = reply.at(2).whole();
        toast("Verändert");
    };
    sendCommand("setChenghao", onSuccess(wear), {ticks_.choice()});
}

}  // namespace game
