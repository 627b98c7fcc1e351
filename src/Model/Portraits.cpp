/*
 * Maps class, sex, advanced class, companion and league numbers to picture paths and names. Class
 * pictures come from a fixed table, while the other paths are computed by shifting an id to an
 * image number. Nothing here checks that a picture exists.
 */
#include "Model/Portraits.h"

#include <fmt/core.h>

#include "Model/BuiltInTables.h"
#include "Model/Ids.h"

namespace game {
namespace {

struct ClassPictures {
    std::string_view portraits[2];  ///< For sex 1, and for any other.
    std::string_view heads[2];
    std::string_view busts[2];
    std::string_view icon;
};

// Each row lists portraits, heads, busts and the icon in the order of the struct's members; a
// swapped pair would still compile.
constexpr FixedTable<ClassPictures, 3> kPictures{{
    {kJobWarrior,
     {{"res/hero/imghero_005.jpg", "res/hero/imghero_006.jpg"},
      {"res/hero/hero_005.png", "res/hero/hero_006.png"},
      {"res/hero/bust_005.png", "res/hero/bust_006.png"},
      "res/ui/images/img_08.png"}},
    {kJobHunter,
     {{"res/hero/imghero_001.jpg", "res/hero/imghero_002.jpg"},
      {"res/hero/hero_001.png", "res/hero/hero_002.png"},
      {"res/hero/bust_001.png", "res/hero/bust_002.png"},
      "res/ui/images/img_07.png"}},
    {kJobMage,
     {{"res/hero/imghero_003.jpg", "res/hero/imghero_004.jpg"},
      {"res/hero/hero_003.png", "res/hero/hero_004.png"},
      {"res/hero/bust_003.png", "res/hero/bust_004.png"},
      "res/ui/images/img_09.png"}},
}};
// Subtracted from the league id, so league 1000 shows img_287.
constexpr Int kLeagueToEmblem = 713;
// Added to the advanced class, so advanced class 1 shows img_377.
constexpr Int kSeniorToIcon = 376;

}  // namespace

std::string getUserImg(Int job, Int sex) {
    // The test for 1 sends any other value of sex to the second picture, so the index stays within
    // the array.
    return std::string(kPictures[job].portraits[sex == 1 ? 0 : 1]);
}

std::string getUserHeadImg(Int job, Int sex) {
    return std::string(kPictures[job].heads[sex == 1 ? 0 : 1]);
}

std::string getUserJobIcon(Int job) {
    return std::string(kPictures[job].icon);
}

std::string getUserBust(Int job, Int sex) {
    return std::string(kPictures[job].busts[sex == 1 ? 0 : 1]);
}

std::string classIcon(Int job, Int senior) {
    // The name table serves as the test for whether the advanced class exists; without an entry no
    // image number is computed.
    if (BuiltInTables::cfg_senior[senior].empty()) return getUserJobIcon(job);
    return fmt::format("res/ui/images/img_{}.png", senior + kSeniorToIcon);
}

std::string getPartnerHead(Int picindex) {
    return fmt::format("res/hero/p_{}.png", picindex);
}

std::string leagueEmblem(Int gid) {
    // Ids of 0 and below mean no league and must not reach the subtraction.
    return gid > 0 ? fmt::format("res/ui/images/img_{}.png", gid - kLeagueToEmblem) : "";
}

std::string getJobName(Int job, Int senior) {
    // Senior 0 stands for no advanced class and selects the class's own name.
    return std::string(senior != 0 ? BuiltInTables::cfg_senior[senior] : BuiltInTables::cfg_jobs[job]);
}

}  // namespace game
