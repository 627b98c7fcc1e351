/*
 * Looks up colours, names, smelting points and images by quality. A title goes through its row's
 * type, which is then used as a quality in the same tables.
 */
#include "Model/Quality.h"

#include <fmt/core.h>

#include "Model/Colors.h"
#include "Model/ConfigData.h"

namespace game {
namespace {

constexpr engine::Color kPlain{99, 99, 99};
constexpr Int kFirstFrameImage = 36;

struct Quality {
    std::string_view name;
    // The defaults here are what a number outside the table yields: red, no name and no points.
    engine::Color color = UICommon::RedE;
    Int smeltingPoints = 0;
};

constexpr FixedTable<Quality, 5> kQualities{{
    {kQualityWhite, {"Weiß", kPlain, 5}},
    {kQualityGreen, {"Grün", UICommon::GreenE, 10}},
    {kQualityBlue, {"Blau", UICommon::BlueE, 20}},
    {kQualityPurple, {"Lila", UICommon::PurpleE, 50}},
    {kQualityOrange, {"Orange", UICommon::OrangeE, 150}},
}};

struct TitleLook {
    std::string_view badge;
    // A title type without a look of its own gets the grey tip and no badge.
    engine::Color tipColor = kPlain;
};

constexpr FixedTable<TitleLook, 3> kTitleLooks{{
    {kQualityBlue, {"res/ui/images/img_232.png", {95, 215, 245}}},
    {kQualityPurple, {"res/ui/images/img_231.png", {190, 146, 241}}},
    {kQualityOrange, {"res/ui/images/img_275.png", {204, 204, 0}}},
}};

Int typeOf(const TitleRow* title) {
    // An unknown title counts as blue, so its colour and badge are still filled in although its
    // row is null.
    return title ? title->type : kQualityBlue;
}

}  // namespace

engine::Color starToColor(Int star) {
    return kQualities[star].color;
}

std::string starToText(Int star) {
    const std::string_view name = kQualities[star].name;
    // An empty name marks an unknown quality, whose number is then shown in the text.
    return name.empty() ? fmt::format("Unbekannte Farbe{}", star) : std::string(name);
}

Int getRonglianValue(Int star) {
    return kQualities[star].smeltingPoints;
}

std::string qualityFrame(Int star) {
    // The number is not checked; quality 1 gives img_37.
    return fmt::format("res/ui/images/img_{}.png", kFirstFrameImage + star);
}

Title getChengHao(const ConfigData& config, Int chid) {
    const TitleRow* row = config.cfg_chenghao.find(chid);
    // This colour comes from the quality table, whereas getChengHaoTipsColor takes a separate
    // shade from the title table.
    return {row, starToColor(typeOf(row)), std::string(kTitleLooks[typeOf(row)].badge)};
}

engine::Color getChengHaoTipsColor(const ConfigData& config, Int chid) {
    return kTitleLooks[typeOf(config.cfg_chenghao.find(chid))].tipColor;
}

}  // namespace game
