/*
 * Gives event dialogs their common set-up, server requests and gem payments. create() loads the
 * layout and wires the frame's controls, then hands over to the subclass's wire(). Commands go
 * through request(), on which askState() and sendOrder() build. A payment runs from payGems()
 * through the question, if one is due, to sendOrder() and deduct(). Two members steer later taps:
 * hasState_ opens the handlers of onTapWithState(), and confirmed_ lets a repeated gem command
 * skip its question.
 */
#include "UI/Dialog/Events/EventDialog.h"

#include <algorithm>

#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/ActivityList.h"
#include "UI/GameUI.h"
#include "UI/MessageManager.h"

namespace game {

// wire() comes last because it attaches handlers to widgets of the layout that load() brings in.
// confirmed_ is left alone, so a waived question outlives another create().
void EventDialog::create() {
    load(frame_.layout);
    hasState_ = false;
    closeOnTap({"btn_close"});
    if (!frame_.secondClose.empty()) closeOnTap({frame_.secondClose});
    if (!frame_.charge.empty()) {
        onTap(frame_.charge, [this] {
            if (frame_.chargeCloses) close();
            showDialog("Charge");
        });
    }
    wire();
}

void EventDialog::askState(const std::string& command, ReplyHandler draw, Params params) {
    const auto onState = [this, draw = std::move(draw)](const Payload& reply) {
        hasState_ = true;
        draw(reply);
    };
    request(command, onState, std::move(params));
}

void EventDialog::onTapWithState(std::string_view widget, Callback handler) {
    onTap(widget, [this, handler = std::move(handler)] {
        // Tested at each tap, not at wiring, since the state arrives later.
        if (hasState_) handler();
    });
}

void EventDialog::request(const std::string& command, ReplyHandler onDone, Params params, Callback onFailed) const {
    // Refusal and missing answer each need their own copy of onFailed, so it must not be moved
    // into the first.
    sendCommand(command, onSuccess(std::move(onDone), onFailed), std::move(params), {.onUnanswered = onFailed});
}

void EventDialog::showTime(const Value& text, std::string_view label) const {
    if (text.present()) ui.label(label).setText(text.text());
}

void EventDialog::showListedTime() const {
    const std::vector<EventRecord>& events = get<ActivityList>().actInfo;
    const auto event = std::ranges::find(events, said(), &EventRecord::said);
    if (event != events.end()) showTime(event->timenote);
}

void EventDialog::everySecond(Callback tick) const {
    scheduleNode(ui.nativeUI(), std::move(tick), 1);
}

void EventDialog::grant(const Value& rewards, const GrantTexts& texts) const {
    for (const ItemStack& reward : rewards.records<ItemStack>()) get<RewardGrant>().grant(reward, texts);
}

void EventDialog::grantByBag(const Value& rewards) const {
    get<BagUI>().addItemArr(rewards.records<ItemStack>());
}

bool EventDialog::passes(std::initializer_list<Gate> gates) const {
    // The order of the gates decides which refusal is shown. An empty list passes.
    const Gate* unmet = std::ranges::find(gates, false, &Gate::met);
    if (unmet != gates.end()) toast(unmet->refusal);
    return unmet == gates.end();
}

void EventDialog::payGems(const GemStep& step, const GemOrder& order) {
    if (step.test == GemStep::Test::BeforeAsking && !affords(step, order)) return;
    // goOn may run after payGems() has returned, so it holds copies of the step and the order.
    const auto goOn = [this, step, order] {
        // UntilConfirmed is noted even if the gem test below then fails, UntilSent only once that
        // test is behind. The key is the command, so steps with the same command share the waiver.
        if (step.ask == GemStep::Ask::UntilConfirmed) confirmed_.insert(order.command);
        if (step.test == GemStep::Test::AfterAsking && !affords(step, order)) return;
        if (step.ask == GemStep::Ask::UntilSent) confirmed_.insert(order.command);
        sendOrder(step, order);
    };
    if (confirmed_.contains(order.command)) return goOn();
    confirm(std::string(step.title), fmt::format(fmt::runtime(step.question), order.cost), goOn);
}

bool EventDialog::affords(const GemStep& step, const GemOrder& order) const {
    return passes({{user().ug >= order.cost, std::string(step.tooFew)}});
}

void EventDialog::sendOrder(const GemStep& step, const GemOrder& order) const {
    const auto onPaid = [this, step, order](const Payload& reply) {
        if (step.deduct == GemStep::Deduct::BeforeHandling) deduct(step, order);
        if (order.onPaid) order.onPaid(reply);
        if (step.deduct == GemStep::Deduct::AfterHandling) deduct(step, order);
    };
    const bool inAdvance = step.deduct == GemStep::Deduct::OnSending;
    const auto onFailed = [this, inAdvance, tell = order.onFailed] {
        // The gems were already taken locally, and nothing here adds them back, so the user data
        // is loaded again.
        if (inAdvance) get<GameUI>().loadUinfo();
        if (tell) tell();
    };
    if (inAdvance) deduct(step, order);
    if (order.onSending) order.onSending();
    request(order.command, onPaid, order.params, onFailed);
}

void EventDialog::deduct(const GemStep& step, const GemOrder& order) const {
    // Capped at the gems on hand: a cost of 500 with 300 left takes 300.
    get<BagUI>().reduceItem(kItemGems, std::min(order.cost, user().ug));
    const std::string receipt = fmt::format(fmt::runtime(step.receipt), order.cost);
    if (order.receiptOver.empty()) return toast(receipt, step.receiptColor);
    get<MessageManager>().showMessageNode(ui[order.receiptOver], receipt, step.receiptColor, step.floatingSize);
}

}  // namespace game
