/*
 * Finds a colour constant by its name in a fixed table, for callers that hold the name only as
 * text.
 */
#include "Model/Colors.h"

#include <utility>

namespace game::UICommon {

engine::Color colorByName(std::string_view name) {
    static constexpr std::pair<std::string_view, engine::Color> kNamed[]{
        {"White", White},     {"White1", White1},   {"WhiteE", WhiteE}, {"Green", Green},     {"GreenE", GreenE},
        {"Blue", Blue},       {"Blue2", Blue2},     {"Blue3", Blue3},   {"BlueE", BlueE},     {"Purple", Purple},
        {"Purple2", Purple2}, {"PurpleE", PurpleE}, {"Orange", Orange}, {"OrangeE", OrangeE}, {"Gold", Gold},
        {"Red", Red},         {"RedE", RedE},       {"Yellow", Yellow},
    };
    // The names must match exactly, including case: "green" finds nothing and ends in the white
    // fallback below.
    for (const auto& [known, color] : kNamed) {
        if (known == name) return color;
    }
    return White;
}

}  // namespace game::UICommon
