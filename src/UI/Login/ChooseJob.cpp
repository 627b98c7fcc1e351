/*
 * Lets a new player choose one of six portraits and a name, and creates the character on the
 * server. choose keeps the choice in job_ and sex_, createCharacter sends it with the name, and an
 * accepted reply copies it into the user, releases the page and enters the game. Replies can come
 * after the page has gone, so the handlers that use its widgets ask created() first.
 */
#include "UI/Login/ChooseJob.h"

#include "Model/TextRunList.h"
#include "Model/User.h"
#include "Platform/Platform.h"
#include "UI/Common/Widgets.h"
#include "UI/DialogManager.h"
#include "UI/GameUI.h"
#include "UI/Login/LoginUI.h"
#include "base/LoginGeneration.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace game {
namespace {

constexpr Int kClasses = 3;
/// The classes in the first look, then in the second.
constexpr Int kChoices = 2 * kClasses;
constexpr const char* kChosenFrame = "res/ui/images/img_153.png";
constexpr const char* kPlainFrame = "res/ui/images/img_148.png";

// The replies to "setUinfo", which are bare numbers.
constexpr Int kCreated = 1;
constexpr Int kNameTooLong = 2;

}  // namespace

Node& ChooseJob::init() {
    // Dropping the old widgets first makes ensureCreated run create again, with a new random
    // choice.
    release();
    return ensureCreated();
}

void ChooseJob::create() {
    load("res/ui/choose-job.json");
    for (Int choice = 1; choice <= kChoices; ++choice) {
        onTap(numbered("btn_0", choice), [this, choice] { choose(choice); });
    }
    onTap("btn_rand", [this] { drawName(); });
    onTap("btn_start", [this] { createCharacter(); });
    // Comes after the load, because choose sets images and text on the loaded widgets.
    choose(get<engine::Random>().between(1, kChoices));
}

void ChooseJob::choose(Int choice) {
    // Choices 1 to 3 are the classes in the first look, 4 to 6 the same in the second. Choice 5
    // gives job 4 % 3 + 1 = 2 and sex 4 / 3 + 1 = 2.
    job_ = (choice - 1) % kClasses + 1;
    sex_ = (choice - 1) / kClasses + 1;
    for (Int frame = 1; frame <= kChoices; ++frame) {
        ui.image(numbered("img_", frame)).setImage(frame == choice ? kChosenFrame : kPlainFrame);
    }
    describeClass();
}

void ChooseJob::describeClass() const {
    // The text depends on job_ alone, so both looks of a class share it; choose must have set job_
    // before.
    const Value descriptions = Value::parse(get<engine::Resources>().read("res/text/classes.json"));
    showText(ui["pnl_desc"], readTextRunList(descriptions.at(job_)));
}

void ChooseJob::drawName() {
    sendCommand("getRandName", onSuccess([this](const Payload& reply) {
                    if (created()) ui.field("txt_name").setValue(reply.at(2).text());
                }));
}

void ChooseJob::createCharacter() {
    const std::string name = ui.field("txt_name").value();
    if (name.empty()) return toast("Namen eingeben");

    // Class, look and name are captured as sent, since the player can change them before the
    // verdict arrives.
    const auto onVerdict = [this, job = job_, sex = sex_, name](const Payload& verdict) {
        if (!created()) return;  // An earlier tap has made the character.
        if (verdict.whole() != kCreated) {
            // A refusal clears only the name; the chosen portrait stays.
            ui.field("txt_name").setValue("");
            return toast(verdict.whole() == kNameTooLong ? "Nicht mehr als 10 Bytes" : "Ungültiger Benutzername");
        }
        user().ujob = job;
        user().usex = sex;
        user().uname = name;
        // Once released, created() is false, so the verdict on a second tap cannot enter the game
        // again.
        release();
        get<GameUI>().doEnterGame();
    };
    sendCommand("setUinfo", onVerdict, {job_, name, sex_});
}

void ChooseJob::exitGame() {
    if (get<Platform>().needGameLogin()) get<Platform>().getPlatform().forgetSession();
    sendCommand("logout", [this](const Payload&) {
        // LoginSequence compares the current generation with the one it noted at login, so ending
        // it opens the way for the next login.
        get<LoginGeneration>().end();
        release();
        get<DialogManager>().doCleanup();
        user().init();
        // The delay that would have unlocked the button has ended with the login.
        get<LoginUI>().setLoginEnabled(true);
    });
}

}  // namespace game
