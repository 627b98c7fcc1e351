#pragma once

#include <map>

#include "UI/Page.h"

namespace game {

struct CatalogEntry;

/// Makes each dialog's widgets on first use and keeps them until `doCleanup`. Dialogs are opened through
/// `UiModule::showDialog` and closed with `Dialog::close`.
class DialogManager : public UiModule {
public:
    using UiModule::UiModule;

    /// Puts the dialog on the running scene, or into the parent, without calling its `onShow`.
    Page& attach(const CatalogEntry& entry, const Page* parent);

    /// Shows a dialog near the window's middle and fades it out after two seconds.
    template <class T, class... Args>
    T& showDialogAutoClose(Args&&... args) {
        T& dialog = showDialog<T>(std::forward<Args>(args)...);
        closeSoon(dialog);
        return dialog;
    }

    /// Releases the widgets of every dialog.
    void doCleanup();
    std::vector<std::string> getVisibleDialogs() const;

private:
    void closeSoon(Dialog& dialog) const;

    std::map<std::string, Page*> dialogs_;
};

}  // namespace game
