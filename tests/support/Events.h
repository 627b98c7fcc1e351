#pragma once

#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"

namespace game {

/// Against the stand-in: opens the event from its banner, starting on the hub or on the event list. An event dialog
/// that is still open is closed first.
void openEvent(PlayTest& test, Int said);
/// The same against scripted replies: the list holds that one event, whose time text is "bis Sonntag". What has been
/// sent before the event's own commands is forgotten.
void openEvent(GameTest& test, Int said);

}  // namespace game
