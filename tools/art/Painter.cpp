/*
 * Paints a picture from a layer written in JSON. Each layer is first resolved, which merges its
 * templates, fills its placeholders and fixes its size; then its content is made, recoloured,
 * drawn over, masked and finished. Layers nest: drawOn and paint resolve the inner ones with the
 * outer layer's parameters, so a value set outside reaches everything inside unless a nearer layer
 * replaces it. Errors in the description surface as exceptions.
 */
#include "tools/art/Painter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/art/Filters.h"
#include "tools/art/Placeholders.h"
#include "tools/art/Rasteriser.h"
#include "tools/art/Sources.h"

namespace art {
namespace {

constexpr char kDefaultFont[] = "Carlito:bold";
constexpr float kPointsPerHeight = 0.8f;
constexpr Pixel kShadow{0, 0, 0, 0.7f};
constexpr Pixel kGrey{0.5f, 0.5f, 0.5f, 1};

/// One value stands for both of a pair.
const Json& half(const Json& pair, size_t index) {
    return pair.is_array() ? pair.at(index) : pair;
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

Pixel colorOf(const Json& hex) {
    return Pixel::parse(hex.get<std::string>());
}

}  // namespace

/// A layer with its templates merged in and its placeholders filled.
struct Painter::Layer {
    Json keys = Json::object();
    /// Its keys on top of those of the layers around it, and its size as "w" and "h".
    Json parameters;
    Size size;

    /// Null when the key is absent, false or an empty text, which is how a template leaves something out.
    const Json* find(const char* key) const {
        const auto found = keys.find(key);
        // A zero is a value like any other here and counts as present.
        return found == keys.end() || *found == false || *found == "" ? nullptr : &*found;
    }

    // A "size" wins over "w" and "h", which may come from a surrounding layer. Size [100, 40] with
    // scale 0.5 gives 50 by 20. The scale is read from the layer's own keys, so inner layers
    // inherit the scaled size but do not scale it again.
    void measure() {
        const auto length = [&](const char* name, size_t axis) {
            const double base = find("size") ? half(keys["size"], axis).get<double>() : parameters.value(name, 0.0);
            return rounded(base * half(keys.value("scale", Json(1)), axis).get<double>());
        };
        size = {length("w", 0), length("h", 1)};
        parameters["w"] = size.width;
        parameters["h"] = size.height;
    }

    void recolor(Picture& picture) const {
        if (const Json* color = find("tint")) tint(picture, colorOf(*color));
        // Grey at full strength replaces the colour, so it undoes a tint before it, while the
        // shade and the grain that follow still show.
        if (find("grey")) tint(picture, kGrey);
        if (const Json* colors = find("shade")) shade(picture, colorOf(half(*colors, 0)), colorOf(half(*colors, 1)));
        if (const Json* grain = find("grain")) roughen(picture, grain->at(0), {grain->at(1), grain->at(2)});
    }

    // The order matters: outline, glow and shadow follow the shape as already turned, and each
    // surrounds what the steps before it produced. Blur and opacity come last and so affect the
    // decorations too.
    void finish(Picture& picture) const {
        if (find("flip")) picture = picture.mirrored();
        if (const Json* degrees = find("rotate")) picture = picture.rotated(*degrees);
        if (const Json* line = find("outline")) picture = outlined(picture, colorOf(line->at(0)), line->at(1));
        // A colour that a template filled with an empty text switches the glow off.
        if (const Json* glow = find("glow"); glow && glow->at(0) != "") {
            picture = haloed(picture, colorOf(glow->at(0)), glow->at(1), 0);
        }
        if (const Json* radius = find("shadow"))
            picture = haloed(picture, kShadow, *radius, rounded(radius->get<double>() / 2));
        if (const Json* radius = find("blur")) picture = blurred(picture, *radius);
        if (const Json* opacity = find("opacity")) fade(picture, *opacity);
    }
};

// Walks from the layer through its chain of templates. The first value found for a key stays, so
// the layer overrides its template and a template overrides the one it uses.
Painter::Layer Painter::resolve(const Json& written, const Json& inherited) const {
    Layer layer{.parameters = inherited};
    for (const Json* level = &written; level;) {
        for (const auto& [key, value] : level->items()) {
            if (key == "use" || layer.keys.contains(key)) continue;
            // Stores the value at once, so that later keys, and the templates further on, can
            // refer to it. Objects inside a list, such as inner layers, pass through unfilled and
            // get their turn when they are resolved themselves.
            layer.parameters[key] = layer.keys[key] = fill(value, layer.parameters);
        }
        // The template's name may hold placeholders too, so a parameter can choose the template.
        const std::string base = fillText(level->value("use", ""), layer.parameters);
        if (!base.empty() && !templates_.contains(base)) throw std::runtime_error("unknown template " + base);
        level = base.empty() ? nullptr : &templates_[base];
    }
    layer.measure();
    return layer;
}

Picture Painter::paint(const Json& written, const Json& parameters) {
    const Layer layer = resolve(written, parameters);
    const Picture picture = render(layer);
    if (picture.empty()) throw std::runtime_error("nothing to draw");
    if (layer.size.width == 0) return picture;
    Picture canvas(layer.size);
    // Centres the picture and crops the overhang, such as a shadow that has grown past the layer's
    // size.
    canvas.draw(picture, (canvas.width() - picture.width()) / 2, (canvas.height() - picture.height()) / 2);
    return canvas;
}

void Painter::drawOn(Picture& canvas, const Json& layers, const Json& parameters) {
    for (const Json& written : layers) {
        const Layer layer = resolve(written, parameters);
        // A layer without "if" is drawn; one whose "if" came out false or empty is skipped before
        // it costs any work.
        if (layer.keys.contains("if") && !layer.find("if")) continue;
        const Picture picture = render(layer);
        const Json places = layer.keys.value("at", Json::array({0.5, 0.5}));
        for (size_t index = 0; index < places.size(); index += 2) {
            // Places are fractions of the canvas for the picture's centre, listed in pairs, and
            // one rendering serves them all. On a canvas 200 wide, 0.25 puts a picture 50 wide at
            // 25.
            canvas.draw(picture, rounded(places.at(index).get<double>() * canvas.width() - picture.width() / 2.0),
                        rounded(places.at(index + 1).get<double>() * canvas.height() - picture.height() / 2.0));
        }
    }
}

Picture Painter::render(const Layer& layer) {
    Picture picture = content(layer);
    if (picture.empty()) return picture;
    layer.recolor(picture);
    // Drawn before the mask, so that the stencil cuts these layers along with the content, and
    // before the finish, which can change the picture's size.
    if (const Json* layers = layer.find("over")) drawOn(picture, *layers, layer.parameters);
    if (const Json* stencil = layer.find("mask")) mask(picture, paint(*stencil, layer.parameters));
    layer.finish(picture);
    return picture;
}

Picture Painter::content(const Layer& layer) {
    if (const Json* layers = layer.find("layers")) {
        Picture canvas(layer.size);
        drawOn(canvas, *layers, layer.parameters);
        return canvas;
    }
    // Comes before the size check, because a text may go without a size.
    if (layer.find("text")) return lettering(layer);
    if (layer.size.width <= 0 || layer.size.height <= 0) return {};
    if (const Json* name = layer.find("svg")) {
        const std::string& source = sources_.read("svg/" + name->get<std::string>() + ".svg");
        Json parameters = layer.parameters;
        // Lets a drawing pull in the shared gradients with an ordinary placeholder.
        parameters["gradients"] = sources_.read("shared/gradients.svg");
        return rasteriser_.svg(fillText(source, parameters), layer.size);
    }
    if (const Json* emoji = layer.find("glyph")) return rasteriser_.glyph(*emoji).fitted(layer.size);
    return {};
}

Picture Painter::lettering(const Layer& layer) {
    const int points = rounded(layer.keys.value("points", layer.size.height * kPointsPerHeight));
    // Going through a placeholder turns a number into text as well.
    Picture line =
        rasteriser_.text(fillText("{text}", layer.parameters), layer.keys.value("font", kDefaultFont), points);
    if (layer.size.width > 0) {
        line = line.trimmed();
        // A long line shrinks to fit, but a short one is not enlarged.
        if (line.width() > layer.size.width) line = line.fitted(layer.size);
    }
    // The letters are white, so multiplying them by the ink gives exactly the ink's colour.
    if (const Json* ink = layer.find("ink")) shade(line, colorOf(half(*ink, 0)), colorOf(half(*ink, 1)));
    return line;
}

}  // namespace art
