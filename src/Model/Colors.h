/*
 * Defines the interface colours as compile-time constants, given as red, green and blue from 0 to
 * 255, and declares their lookup by name. The lookup has its own hand-written table, so a constant
 * added here is found by name only once it is entered there as well.
 */
#pragma once

#include <string_view>

#include "engine/Color.h"

namespace game::UICommon {

inline constexpr engine::Color White{255, 255, 255};
inline constexpr engine::Color White1{204, 204, 204};
inline constexpr engine::Color WhiteE{153, 153, 153};
inline constexpr engine::Color Green{0, 255, 0};
inline constexpr engine::Color GreenE{19, 255, 19};
inline constexpr engine::Color Blue{0, 0, 225};
inline constexpr engine::Color Blue2{0, 102, 255};
inline constexpr engine::Color Blue3{0, 191, 255};
inline constexpr engine::Color BlueE{0, 153, 255};
inline constexpr engine::Color Purple{255, 0, 255};
inline constexpr engine::Color Purple2{153, 0, 255};
inline constexpr engine::Color PurpleE{255, 51, 255};
inline constexpr engine::Color Orange{255, 151, 0};
inline constexpr engine::Color OrangeE{255, 204, 0};
inline constexpr engine::Color Gold{255, 215, 0};
inline constexpr engine::Color Red{255, 0, 0};
// Equal to `Red`, whereas the other names ending in E differ from their plain counterparts.
inline constexpr engine::Color RedE{255, 0, 0};
inline constexpr engine::Color Yellow{255, 252, 180};

/// One of the colours above by its name; white for an unknown name.
engine::Color colorByName(std::string_view name);

}  // namespace game::UICommon
