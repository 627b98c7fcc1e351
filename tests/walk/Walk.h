#pragma once

#include <memory>
#include <set>

#include "tests/support/PixelCheck.h"
#include "tests/support/PlayTest.h"

namespace game {

/// A walk through a feature against the stand-in. Each tour runs at three window sizes:
///
///     TOUR(Mail, "Mail", "MailDetail") {
///         playAs("veteran");
///         tap("btn_mail");
///         look("inbox");
///     }
///
/// It names the pages of the catalog that it looks at, and every page must be named by some tour. Once more, as
/// "Pixels.Mail", each tour checks at the smallest size that drawing only what changed looks as drawing everything
/// (see PixelCheck.h), at every look and in one frame in so many along the way.
class Walk : public PlayTest {
public:
    /// Checks what is on show as a player would meet it (see LayoutFaults.h), without toasts, and draws it. When the
    /// environment variable RUVEL_SHOTS names a folder, the screenshot goes there.
    void look(const std::string& scene);

    using Factory = Walk* (*)();
    static bool enrol(const char* tour, const Texts& pages, Factory make, const char* file, int line);

protected:
    virtual void tour() = 0;

private:
    void TestBody() override;

    std::string name_;
    std::set<std::string> unseen_;
    std::unique_ptr<PixelCheck> pixels_;
};

#define TOUR(Name, ...)                                                                      \
    class Name##Tour : public Walk {                                                         \
        void tour() override;                                                                \
    };                                                                                       \
    [[maybe_unused]] const bool k##Name##TourEnrolled = Walk::enrol(                         \
        #Name, {__VA_ARGS__}, []() -> Walk* { return new Name##Tour; }, __FILE__, __LINE__); \
    void Name##Tour::tour()

}  // namespace game
