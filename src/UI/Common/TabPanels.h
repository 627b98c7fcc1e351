#pragma once

#include "UI/Common/Widgets.h"

namespace game {

/// A tab button and the panel that it shows.
template <class Id>
struct TabPanel {
    Id id;
    const char* button;
    const char* panel;
};

/// Marks the chosen tab and shows only its panel.
template <class Tabs, class Id>
void showTabPanel(const View& view, const Tabs& tabs, Id chosen) {
    for (const TabPanel<Id>& tab : tabs) {
        setTabSelected(view.button(tab.button), tab.id == chosen);
        view[tab.panel].setVisible(tab.id == chosen);
    }
}

}  // namespace game
