/*
 * Turns a keyed record into a companion and works out one attribute of it at a given level.
 * Property strings go through PropTable::parse and the growth values through readGrowthValues.
 */
#include "Model/PartnerRecord.h"

#include "base/Value.h"

namespace game {

GrowthValues readGrowthValues(const Value& values) {
    Value::List entries = values.elements();
    // The elements of a list come first and the comma-separated fields of the text are appended
    // behind them, so one path serves both forms.
    for (const std::string& field : split(values.text(), ',')) entries.emplace_back(field);
    // Cuts surplus entries and pads missing ones, so that the loop below can index every kind.
    entries.resize(kGrowthKinds);
    GrowthValues growth{};
    for (std::size_t kind = 0; kind < growth.size(); ++kind) growth[kind] = entries[kind].num();
    return growth;
}

double PartnerRecord::total(Int attribute, Int level, const PropTable& bonus) const {
    // With base 10, gain 2, level 30 and bonus 5 this is 10 + 2 * 30 + 5 = 75.
    return baseProps[attribute] + upProps[attribute] * static_cast<double>(level) + bonus[attribute];
}

PartnerRecord PartnerRecord::from(const Value& record) {
    return {
        .partnerid = record["partnerid"].whole(),
        .name = record["name"].text(),
        .mainp = record["mainp"].whole(),
        .picindex = record["picindex"].whole(),
        .baseProps = PropTable::parse(record["partnerbase"].text()),
        .upProps = PropTable::parse(record["upep"].text()),
        .oldProps = PropTable::parse(record["oldep"].text()),
        .equipProps = PropTable::parse(record["partnerep"].text()),
        .oldzhuanjingProps = readGrowthValues(record["oldzhuanjing"]),
        .skill = splitWholes(record["skill"].text()),
    };
}

}  // namespace game
