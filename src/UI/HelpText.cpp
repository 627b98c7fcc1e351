/*
 * Loads help pages from text resources and opens them in a HelpDialog, at once or on a tap.
 */
#include "UI/HelpText.h"

#include "Model/PageText.h"
#include "UI/Dialog/Common/HelpDialog.h"
#include "engine/Resources.h"

namespace game {

TextRuns HelpText::page(std::string_view name) const {
    return readHelpPage(get<engine::Resources>().read(fmt::format("res/text/help/{}.txt", name)));
}

void HelpText::openOnTap(Node& button, std::string_view name, const Page* inside) const {
    // The name is copied, since a view may not outlive this call; inside stays a plain pointer.
    onTap(button, [this, name = std::string(name), inside] { show(name, inside); });
}

void HelpText::show(std::string_view name, const Page* inside) const {
    showSubDialog<HelpDialog>(inside, page(name));
}

}  // namespace game
