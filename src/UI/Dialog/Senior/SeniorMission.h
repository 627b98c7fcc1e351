#pragma once

#include "Model/AdvancedClass.h"
#include "UI/Page.h"

namespace game {

/// An advanced class: the missions that lead to it, the player's medal, or a preview of its medal skills.
class SeniorMission : public Dialog {
public:
    enum class Mode { Missions = 1, Medal, Preview };

    using Dialog::Dialog;
    /// The medal is always that of the player's own advanced class and needs no record.
    void onShow(Mode mode = Mode::Medal, const SeniorTaskRecord& record = {});

private:
    void create() override;
    void showSkillIcons() const;
    void showTip(Int index) const;
    void hideTip() const;
    void leave();

    void showMissions(const SeniorTaskRecord& record);
    void showMission(const View& row, Int index, const SeniorTaskRecord& record);
    void showPreview() const;
    void showMedal() const;
    void showCaptions(const char* title, const char* note, const char* button) const;
    /// Lights a star and writes a row for each of the skills.
    void showStars(const SkillSet& skills, Int stars) const;

    void onAward();
    void showGo(Int index);
    void advanceClass();
    void upgradeMedal() const;

    Mode type_ = Mode::Medal;
    SkillSet skillAry_;
};

}  // namespace game
