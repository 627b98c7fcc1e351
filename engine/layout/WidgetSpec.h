#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

/// One widget of a layout file, with pieces, styles and repeats resolved. It notes which keys were asked for, so
/// that any other can be rejected. A value of the wrong type throws.
class WidgetSpec {
public:
    using Property = std::variant<bool, double, std::string, std::vector<double>>;

    std::string kind;
    std::string name;
    std::map<std::string, Property> properties;
    std::vector<WidgetSpec> children;

    std::optional<bool> flag(const std::string& key) const;
    std::optional<double> number(const std::string& key) const;
    std::optional<std::string> text(const std::string& key) const;
    std::optional<Vec2> pair(const std::string& key) const;
    /// "#rrggbb".
    std::optional<Color> color(const std::string& key) const;
    /// One number, [sides, top and bottom] or [left, top, right, bottom].
    Insets insets(const std::string& key) const;

    void rejectUnaskedKeys() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    template <class T>
    std::optional<T> ask(const std::string& key) const;

    mutable std::set<std::string> asked_;
};

}  // namespace engine
