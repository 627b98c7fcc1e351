#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Image.h"

namespace engine {

/// A picture with a title that shrinks to fit. It darkens while pressed and is grey while disabled.
class Button : public Image {
public:
    explicit Button(Director& director, const std::string& path = {});

    std::string_view kind() const override { return "button"; }
    std::string text() const override { return title_.text; }

    Button& setTitle(std::string title);
    Button& setTitleColor(Color color);
    Button& setTitleStyle(const TextStyle& style);
    const TextBlock& title() const { return title_; }

    void draw(Graphics& graphics, const Paint& paint) const override;

protected:
    NodePtr copy() const override { return std::make_shared<Button>(*this); }
    void react(const Touch& touch) override;
    void resized() override;

private:
    TextBlock title_;
    bool pressed_ = false;
};

/// A tap flips it before the tap handler runs.
class CheckBox : public Image {
public:
    CheckBox(Director& director, std::string offPath, std::string onPath);

    std::string_view kind() const override { return "check-box"; }
    bool selected() const { return selected_; }
    CheckBox& setSelected(bool selected);

protected:
    NodePtr copy() const override { return std::make_shared<CheckBox>(*this); }
    void react(const Touch& touch) override;

private:
    std::string offPath_;
    std::string onPath_;
    bool selected_ = false;
};

/// Shows a share of its picture from the left, over a track if it has one.
class LoadingBar : public Image {
public:
    using Image::Image;

    std::string_view kind() const override { return "bar"; }
    double percent() const { return percent_; }
    /// Kept within 0 to 100; NaN counts as 0.
    LoadingBar& setPercent(double percent);
    LoadingBar& setTrack(const std::string& path);

    void draw(Graphics& graphics, const Paint& paint) const override;

protected:
    NodePtr copy() const override { return std::make_shared<LoadingBar>(*this); }

private:
    double percent_ = 0;
    std::string track_;
};

}  // namespace engine
