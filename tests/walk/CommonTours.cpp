/*
 * Opens the shared dialogs and alerts directly through UiModule and AlertManager instead of
 * tapping through the game's screens, and takes a look at each. The long texts mix umlauts, a
 * full-width comma and a star, so wrapping and glyphs get exercised too.
 */
#include "UI/AlertManager.h"
#include "UI/Dialog/Common/HelpDialog.h"
#include "UI/Dialog/Common/InfoDialog.h"
#include "UI/Dialog/Common/InfoDialogDelay.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

TextRuns longText(Color color) {
    TextRuns runs{RTE("Über das Schmelzen\n", 32, UICommon::Orange)};
    // One heading and fourteen equal paragraphs make fifteen runs.
    runs.insert(runs.end(), 14,
                RTE("Größere Stücke geben mehr Schmelzpunkte，★ und manchmal ein Artefakt.\n", 25, color));
    return runs;
}

TOUR(Messages, "HelpDialog", "InfoDialog", "InfoDialogDelay") {
    launch();
    const UiModule& ui = get<UiModule>();
    ui.showDialog<HelpDialog>(longText(UICommon::White));
    look("help");
    tap("btn_close");

    ui.showDialog<InfoDialog>("Ankündigung: ", longText(engine::kBlack));
    look("info");
    tap("btn_close");

    get<AlertManager>().yesnook("Hinweis", "Willst Du dieses Artefakt wirklich verkaufen?", {}, {},
                                {.title = "Später"});
    look("alert");
    // The question is left unanswered, so loading() starts while it is still up.
    get<AlertManager>().loading();
    look("loading");
    get<AlertManager>().closeAlert();

    ui.showDialog<InfoDialogDelay>("Himmelsturm Sweep", std::vector<TextRuns>{longText(UICommon::White)});
    wait(0.5);
    look("pages");
}

}  // namespace
}  // namespace game
