#pragma once

#include "UI/Page.h"

namespace game {

/// A full attribute sheet, built anew at each showing.
class SheetDialog : public Dialog {
public:
    using Dialog::Dialog;

    void onShow();

private:
    void create() override;
    virtual TextRuns report() const = 0;
};

class PlayerDetail : public SheetDialog {
public:
    using SheetDialog::SheetDialog;

private:
    TextRuns report() const override;
};

/// Of the companion on show.
class PartnerDetail : public SheetDialog {
public:
    using SheetDialog::SheetDialog;

private:
    TextRuns report() const override;
};

}  // namespace game
