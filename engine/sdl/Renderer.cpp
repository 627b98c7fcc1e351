/*
 * Draws fills, pictures and text, given in layout units, onto an SDL renderer. beginFrame fixes
 * the map to pixels and endFrame shows the result. Pictures and lines become textures in two
 * bounded caches, and copy draws them: straight onto the canvas through drewUpright or drewTurned
 * where these can, through SDL otherwise. When a frame redraws certain areas, clearing each is put
 * off until a drawing meets it. A caller can ask coverOf what a later drawing replaces and pass
 * that to hideUnder, so that direct copies made before it leave those pixels out.
 */
#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/sdl/TurnedCopy.h"
#include "engine/sdl/UprightCopy.h"

namespace engine {

/// Where a sprite's opaque pixels went, and the clip that they were drawn under.
struct CoveredPixels {
    // Shared with the sprite, so the runs stay valid when the sprite leaves its cache.
    std::shared_ptr<const sdl::OpaqueRuns> runs;
    // Canvas pixel of the sprite's top left corner.
    SDL_Point at{};
    SDL_Rect clip{};
};

}  // namespace engine

namespace engine::sdl {
namespace {

/// At one pixel a unit.
constexpr double kSpriteCacheBytes = 28 << 20;
constexpr double kLineCacheBytes = 6 << 20;
constexpr double kLargestSprite = 8192;
// Bounds coordinates before they become int, so that a far-off box cannot overflow the conversion.
constexpr double kFarthestPixel = 1e6;
/// How far the pixels of a drawing may reach beyond its box: half a pixel of rounding, a pixel by which a copy may
/// keep its sprite's size, and the smoothing of a stretched or turned one.
constexpr double kSmearPixels = 3;
/// Fewer opaque pixels than this are not worth telling the drawings below about.
constexpr long long kLeastCoveredPixels = 32 * 32;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, so a shift by whole pixels
// never changes how an edge rounds.
int rounded(double pixels) {
    return static_cast<int>(std::floor(std::clamp(pixels, -kFarthestPixel, kFarthestPixel) + 0.5));
}

/// The scale at which a sprite is worth making. Layouts and still widgets have round scales; an animation passes
/// through others, and those are stretched from the plain sprite.
double zoomOf(const Transform& transform) {
    constexpr double kRoundStepsPerUnit = 100;
    constexpr double kLargestZoom = 3;
    // 1.25 makes 125 steps and is kept, while 1.234 makes 123.4 and falls back to 1. The tolerance
    // below absorbs the error of products such as 1.1 * 100.
    const double steps = transform.a * kRoundStepsPerUnit;
    const bool round = std::abs(steps - std::round(steps)) < 1e-6;
    return round && transform.a == transform.d && transform.a > 0 && transform.a <= kLargestZoom ? transform.a : 1;
}

/// The pixels of a readable texture while they are lent.
class LockedPixels {
public:
    // On failure pixels_.pixels stays null, which tells the destructor that there is nothing to
    // unlock and the caller that there is nothing to read.
    explicit LockedPixels(SDL_Texture* texture) : texture_(texture) {
        void* pixels = nullptr;
        Uint32 format = 0;
        if (SDL_QueryTexture(texture, &format, nullptr, &pixels_.width, &pixels_.height) != 0 ||
            format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockTexture(texture, nullptr, &pixels, &pixels_.pitch) != 0) {
            return;
        }
        pixels_.pixels = static_cast<const Uint8*>(pixels);
    }
    ~LockedPixels() {
        if (pixels_.pixels) SDL_UnlockTexture(texture_);
    }
    // A copy would unlock the texture a second time.
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;

    /// None when they cannot be had.
    const PicturePixels* pixels() const { return pixels_.pixels ? &pixels_ : nullptr; }

private:
    // Not owned; the texture has to outlive the lock.
    SDL_Texture* texture_;
    PicturePixels pixels_;
};

/// From the window's layout, whose y goes up, to pixels, whose y goes down.
bool isUpright(const Transform& toPixels) {
    return toPixels.b == 0 && toPixels.c == 0 && toPixels.a > 0 && toPixels.d < 0;
}

Uint8 alphaOf(const Paint& paint) {
    // Half opacity is 127.5 and rounds to 128. The alpha must lie within 0 to 1, since the cast
    // keeps just eight bits.
    return static_cast<Uint8>(rounded(paint.alpha * SDL_ALPHA_OPAQUE));
}

/// Neither added, faded nor tinted.
bool isPlain(const Paint& paint) {
    // Compared after rounding, so an alpha of 0.999, which gives 255, counts as not faded.
    return !paint.additive && alphaOf(paint) == SDL_ALPHA_OPAQUE && paint.tint == kWhite;
}

}  // namespace

Renderer::Renderer(Owned<SDL_Renderer> renderer, Resources& resources, Size layoutSize, SDL_Window* window)
    : window_(window),
      layoutSize_(layoutSize),
      toPixels_{1, 0, 0, -1, 0, layoutSize.height},
      pictures_(resources),
      sprites_(static_cast<std::size_t>(kSpriteCacheBytes)),
      lines_(static_cast<std::size_t>(kLineCacheBytes)) {
    setOutput(std::move(renderer));
}

// The other constructor calls setOutput without a renderer, which leaves software_ false; the
// second call brings the real renderer and its canvas.
Renderer::Renderer(Owned<SDL_Renderer> renderer, Resources& resources, Size layoutSize, SDL_Surface* canvas)
    : Renderer(nullptr, resources, layoutSize) {
    setOutput(std::move(renderer), canvas);
}

void Renderer::setOutput(Owned<SDL_Renderer> renderer, SDL_Surface* canvas) {
    // The textures go before their renderer.
    sprites_.reset(0);
    lines_.reset(0);
    renderer_ = std::move(renderer);
    // Null for a window, whose surface canvas() asks SDL for instead.
    canvas_ = canvas;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The new output holds no frame yet, so keepsFrame says no until endFrame has run.
    framed_.reset();
    forgetImages();
}

SDL_Point Renderer::outputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

// Whether the last finished frame is still there to be redrawn in parts: the renderer is SDL's
// software one, a frame has ended, and the output has the same size as then.
bool Renderer::keepsFrame() const {
    const SDL_Point size = outputSize();
    return software_ && framed_ && framed_->x == size.x && framed_->y == size.y;
}

// The whole pixels that a drawing in this area may touch, given back in layout units and cut to
// the output. A box from 10.4 to 20.2 pixels becomes 7 to 24.
Rect Renderer::pixelArea(const Rect& windowArea) const {
    const SDL_Point size = outputSize();
    const Rect box = toPixels_.bounds(windowArea);
    const double left = std::clamp(std::floor(box.x) - kSmearPixels, 0.0, static_cast<double>(size.x));
    // The lower bound `left` keeps the width from going negative for a box beside the output.
    const double right = std::clamp(std::ceil(box.right()) + kSmearPixels, left, static_cast<double>(size.x));
    // Pixel rows count downwards, so this is the edge nearest the top of the screen.
    const double bottom = std::clamp(std::floor(box.y) - kSmearPixels, 0.0, static_cast<double>(size.y));
    const double top = std::clamp(std::ceil(box.top()) + kSmearPixels, bottom, static_cast<double>(size.y));
    const auto pixel = [](double edge) { return static_cast<int>(edge); };
    return layoutOf({pixel(left), pixel(bottom), pixel(right) - pixel(left), pixel(top) - pixel(bottom)});
}

Rect Renderer::clipArea(const Rect& clip) const {
    return layoutOf(clipPixelsOf(clip));
}

Rect Renderer::layoutOf(const SDL_Rect& pixels) const {
    // Layout y goes up, so the lower edge on the screen, y + h, gives the rectangle's origin.
    const Vec2 corner = toLayout({static_cast<double>(pixels.x), static_cast<double>(pixels.y + pixels.h)});
    const Vec2 opposite = toLayout({static_cast<double>(pixels.x + pixels.w), static_cast<double>(pixels.y)});
    return {corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
}

void Renderer::forgetImages() {
    pictures_.forget();
    // Sprites grow with the square of the scale: at two pixels a unit the budgets are four times
    // as large, 112 and 24 MiB. Below one pixel a unit they do not shrink.
    const double pixelsPerSquareUnit = std::max(1.0, pixelsPerUnit() * pixelsPerUnit());
    sprites_.reset(static_cast<std::size_t>(kSpriteCacheBytes * pixelsPerSquareUnit));
    lines_.reset(static_cast<std::size_t>(kLineCacheBytes * pixelsPerSquareUnit));
}

void Renderer::beginFrame(std::span<const Rect> areas) {
    const auto [width, height] = outputSize();
    // The smaller ratio lets the whole layout fit, centred. A layout of 400 by 300 on 1000 by 600
    // pixels gets scale 2, offset 100 from the left, with y = 0 at pixel row 600. An output of
    // size zero counts as one pixel, so the scale stays above zero.
    const double scale = std::min(std::max(1, width) / layoutSize_.width, std::max(1, height) / layoutSize_.height);
    // Compared before toPixels_ changes. Cached sprites were made for the old density and are of
    // no use at another.
    const bool rescaled = scale != pixelsPerUnit();
    toPixels_ = {
        scale, 0, 0, -scale, (width - layoutSize_.width * scale) / 2, (height + layoutSize_.height * scale) / 2};
    if (rescaled) forgetImages();

    areas_.clear();
    for (const Rect& area : areas) areas_.push_back(pixelsOf(area, {}));
    confined_.reset();
    shut_ = false;
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    clipPixels_ = {0, 0, width, height};
    // What hid pixels in the last frame must not leave holes in this one.
    hideUnder(nullptr);
    // Cleared later by clearBefore or endFrame. Without areas the whole output is cleared at once.
    uncleared_ = areas_;
    if (areas_.empty()) clear(nullptr);
}

void Renderer::clear(const SDL_Rect* area) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    if (!area) {
        SDL_RenderClear(renderer_.get());
        return;
    }
    // The area may reach beyond the current clip, so it gets its own; the drawing that asked for
    // the clearing then finds its clip restored.
    SDL_RenderSetClipRect(renderer_.get(), area);
    SDL_RenderFillRect(renderer_.get(), area);
    SDL_RenderSetClipRect(renderer_.get(), &clipPixels_);
}

// Has to run before each drawing. Areas that the clip meets are cleared and struck off the list;
// the others wait. A caller that passes a cover promises to replace all its pixels, so an area
// wholly inside it is struck off without clearing.
void Renderer::clearBefore(const std::optional<SDL_Rect>& cover) {
    std::erase_if(uncleared_, [&](const SDL_Rect& area) {
        if (!SDL_HasIntersection(&area, &clipPixels_)) return false;
        SDL_Rect covered{};
        // The area has to lie inside the cover entirely: one of 100 by 100 under a cover 50 high
        // is cleared.
        const bool hidden = cover && SDL_IntersectRect(&area, &*cover, &covered) && SDL_RectEquals(&covered, &area);
        if (!hidden) clear(&area);
        return true;
    });
}

void Renderer::endFrame() {
    // Areas that no drawing met still hold the last frame and are cleared now.
    for (const SDL_Rect& area : std::exchange(uncleared_, {})) clear(&area);
    if (window_ && software_ && !areas_.empty()) {
        // SDL queues its drawing, which has to reach the window's surface before parts of that are
        // shown.
        SDL_RenderFlush(renderer_.get());
        SDL_UpdateWindowSurfaceRects(window_, areas_.data(), static_cast<int>(areas_.size()));
    } else {
        SDL_RenderPresent(renderer_.get());
    }
    framed_ = outputSize();
}

SDL_Rect Renderer::clipPixelsOf(const Rect& clip) const {
    SDL_Rect pixels = pixelsOf(clip, {});
    // An empty rectangle would switch clipping off.
    pixels.w = std::max(1, pixels.w);
    pixels.h = std::max(1, pixels.h);
    return pixels;
}

SDL_Rect Renderer::pixelsOf(const Rect& area, const Transform& transform) const {
    const Rect box = (toPixels_ * transform).bounds(area);
    // Rounds the edges rather than the size, so neighbours meet without a gap: 0 to 10.4 and 10.4
    // to 20.8 become 0 to 10 and 10 to 21.
    return {rounded(box.x), rounded(box.y), rounded(box.right()) - rounded(box.x), rounded(box.top()) - rounded(box.y)};
}

void Renderer::setClip(const Rect& windowArea) {
    // Kept without the confinement, so that confine can apply it again with another area.
    clip_ = windowArea;
    SDL_Rect pixels = clipPixelsOf(windowArea);
    // In pixels, so that a confined frame cuts each drawing exactly where a whole one does.
    shut_ = confined_ && !SDL_IntersectRect(&pixels, &*confined_, &pixels);
    // The clip set before stays in SDL and in clipPixels_; until the next setClip the drawing
    // methods go by shut_ and draw nothing.
    if (shut_) return;
    clipPixels_ = pixels;
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void Renderer::confine(const Rect& area) {
    // An empty area lifts the confinement.
    confined_ = area.empty() ? std::nullopt : std::optional(pixelsOf(area, {}));
    setClip(clip_);
}

bool Renderer::outsideClip(const Rect& box) const {
    // The margin is in pixels and the box in units: at two pixels a unit, 3 pixels are 1.5 units.
    return shut_ || box.grown(kSmearPixels / pixelsPerUnit()).intersection(clip_).empty();
}

void Renderer::fill(const Rect& area, Color color, const Paint& paint) {
    if (shut_) return;
    const SDL_Rect pixels = pixelsOf(area, paint.transform);
    // No cover is named, so waiting areas are cleared even below an opaque fill.
    clearBefore(std::nullopt);
    SDL_SetRenderDrawBlendMode(renderer_.get(), paint.alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, alphaOf(paint));
    SDL_RenderFillRect(renderer_.get(), &pixels);
}

// The key holds what changes the sprite's own pixels. Tint, alpha and adding are left out because
// copy applies them, so one sprite serves differently painted drawings.
Renderer::SpriteOrder Renderer::orderOf(const Picture& picture, const Rect& area, const Paint& paint) const {
    const double density = pixelsPerUnit() * zoomOf(paint.transform);
    // A side of 50 units at two pixels a unit and a zoom of 1.5 takes 150 pixels. The bounds give
    // even a tiny area one pixel and limit a huge one, which is then stretched.
    const auto side = [density](double units) { return rounded(std::clamp(units * density, 1.0, kLargestSprite)); };
    const SDL_Point pixels{side(area.width), side(area.height)};
    return {cacheKey(picture.path, picture.source, picture.slice, pixels, paint.grey), pixels, density};
}

void Renderer::drawPicture(const Picture& picture, const Rect& area, const Paint& paint, double share) {
    if (picture.path.empty() || share <= 0 || outsideClip(paint.transform.bounds(area))) return;
    const SpriteOrder order = orderOf(picture, area, paint);
    // A missing file is cached too, as a sprite without a texture, which copy passes over.
    const Sprite* known = sprites_.find(order.key);
    copy(known ? *known
               : upload(sprites_, order.key, pictures_.render(picture, order.pixels, order.density, paint.grey), {}),
         area, paint, share);
}

// Tells which pixels a drawing would replace under the clip: `whole` for an opaque sprite, and the
// opaque runs with the box around them. It makes no sprite, so a picture not yet in the cache
// covers nothing.
Cover Renderer::coverOf(const Picture& picture, const Rect& area, const Paint& paint, const Rect& clip) {
    SDL_Rect target{};
    const Sprite* sprite = unstretched(picture, area, paint, target);
    if (!sprite) return {};
    const SDL_Rect clipPixels = clipPixelsOf(clip);
    Cover cover;
    SDL_Rect covered{};
    if (sprite->opaque && SDL_IntersectRect(&target, &clipPixels, &covered)) cover.whole = layoutOf(covered);
    const OpaqueRuns* runs = opaqueRunsOf(*sprite);
    if (!runs || runs->pixels < kLeastCoveredPixels) return cover;
    // The runs count from the sprite's corner, the clip from the canvas's.
    const SDL_Rect box{runs->box.x + target.x, runs->box.y + target.y, runs->box.w, runs->box.h};
    SDL_Rect around{};
    if (!SDL_IntersectRect(&box, &clipPixels, &around)) return cover;
    cover.around = layoutOf(around);
    cover.pixels =
        std::make_shared<const CoveredPixels>(CoveredPixels{sprite->opaqueRuns, {target.x, target.y}, clipPixels});
    return cover;
}

// Finds the sprite if it would land on the canvas pixel for pixel, since stretching would smooth
// its opaque edges. The tint is not asked about, as it leaves opacity alone. `target` has a
// meaning just when the result is not null.
const Renderer::Sprite* Renderer::unstretched(const Picture& picture, const Rect& area, const Paint& paint,
                                              SDL_Rect& target) {
    const Transform map = toPixels_ * paint.transform;
    if (picture.path.empty() || paint.alpha != 1 || paint.additive || !isUpright(map)) return nullptr;
    const Sprite* sprite = sprites_.find(orderOf(picture, area, paint).key);
    if (!sprite || !sprite->texture) return nullptr;
    target = uprightTarget(area, paint, sprite->size);
    return target.w == sprite->size.x && target.h == sprite->size.y ? sprite : nullptr;
}

const OpaqueRuns* Renderer::opaqueRunsOf(const Sprite& sprite) const {
    // Worked out once for a sprite, then shared by later calls; a texture that cannot be read has
    // none.
    if (sprite.opaqueRuns || !sprite.readable) return sprite.opaqueRuns.get();
    OpaqueRuns runs;
    // Not scanned: a sprite passes as opaque from an alpha of 252, which the scan for full opacity
    // would reject.
    if (sprite.opaque) {
        runs.rows.assign(static_cast<std::size_t>(sprite.size.y), {0, sprite.size.x});
        runs.box = {0, 0, sprite.size.x, sprite.size.y};
        runs.pixels = static_cast<long long>(sprite.size.x) * sprite.size.y;
    } else {
        const LockedPixels locked(sprite.texture.get());
        // Nothing is stored, so a later call tries again.
        if (!locked.pixels()) return nullptr;
        runs = sdl::opaqueRunsOf(*locked.pixels());
    }
    sprite.opaqueRuns = std::make_shared<const OpaqueRuns>(std::move(runs));
    return sprite.opaqueRuns.get();
}

std::optional<double> Renderer::reachOf(const Sprite& sprite) const {
    if (sprite.reach || !sprite.readable) return sprite.reach;
    const LockedPixels locked(sprite.texture.get());
    // Stays empty when the lock fails, so the next call tries again.
    if (locked.pixels()) sprite.reach = sdl::reachOf(*locked.pixels());
    return sprite.reach;
}

// Holds for the direct copies that follow, until the next call or beginFrame; null lifts it.
void Renderer::hideUnder(const Cover* later) {
    hiddenRows_.clear();
    hidden_ = {};
    if (!later || !later->pixels) return;
    const auto& [runs, at, clip] = *later->pixels;
    // Only rows inside the clip count. A sprite of 20 rows at y = 50 under a clip from 60 hides
    // rows 60 to 69, starting with its run 10.
    const int top = std::max(at.y, clip.y);
    const int bottom = std::min(at.y + static_cast<int>(runs->rows.size()), clip.y + clip.h);
    for (int y = top; y < bottom; ++y) {
        const Span run = runs->rows[static_cast<std::size_t>(y - at.y)];
        // Moved to canvas columns and cut to the clip. The first may end up past the last, which
        // eachOutside takes as nothing hidden.
        hiddenRows_.push_back(
            {std::max<long long>(run.first + at.x, clip.x), std::min<long long>(run.last + at.x, clip.x + clip.w)});
    }
    // Set last, because it views the vector, whose memory may move while it grows.
    hidden_ = {top, hiddenRows_};
}

// A sprite of 100 pixels for 100.4, placed at 10.3, has edges that round to 10 and 111, so 101
// pixels. Taking the sprite's 100 avoids a stretch that would blur it and rule out the direct
// copy.
SDL_Rect Renderer::uprightTarget(const Rect& area, const Paint& paint, SDL_Point source) const {
    const SDL_Rect target = pixelsOf(area, paint.transform);
    // A pixel more or less is rounding, which the sprite's own size settles.
    if (std::abs(target.w - source.x) <= 1 && std::abs(target.h - source.y) <= 1) {
        return {target.x, target.y, source.x, source.y};
    }
    return target;
}

void Renderer::drawText(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) {
    // A rough estimate that takes each byte to be as wide as the font size, so that text outside
    // the clip need not be typeset.
    const Rect longestLine{pen.x, pen.y - style.size, style.size * static_cast<double>(text.size()), 2 * style.size};
    if (outsideClip(paint.transform.bounds(longestLine))) return;
    const double density = pixelsPerUnit() * zoomOf(paint.transform);
    const Sprite& sprite = line(text, style, density);
    copy(sprite, lineArea(sprite, pen, density), paint, 1);
}

// In layout units before paint.transform, which here affects the density alone. The line is
// typeset if it is not in the cache yet.
Rect Renderer::textArea(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) {
    const double density = pixelsPerUnit() * zoomOf(paint.transform);
    const Sprite& sprite = line(text, style, density);
    return sprite.texture ? lineArea(sprite, pen, density) : Rect{};
}

// The box around the drawing, made tighter for a turned or mirrored sprite, whose transparent
// corners would otherwise swell it. That needs the sprite in the cache and its reach; without them
// the plain box is returned.
Rect Renderer::paintedArea(const Picture& picture, const Rect& area, const Paint& paint, double share) {
    const Rect box = paint.transform.bounds({area.x, area.y, area.width * std::min(1.0, share), area.height});
    const Transform map = toPixels_ * paint.transform;
    if (picture.path.empty() || share < 1 || isUpright(map)) return box;
    const Sprite* sprite = sprites_.find(orderOf(picture, area, paint).key);
    const std::optional<double> reach = sprite && sprite->texture ? reachOf(*sprite) : std::nullopt;
    if (!reach) return box;
    // Turned about the centre, smoothed by a pixel and rounded to whole ones, its pixels stay as near to the centre.
    constexpr double kSmoothedPixels = 2;
    // Canvas pixels for one sprite pixel, by the side that is stretched more.
    const double stretch = std::max(area.width * std::hypot(map.a, map.b) / sprite->size.x,
                                    area.height * std::hypot(map.c, map.d) / sprite->size.y);
    // From sprite pixels to units: a reach of 40 stretched by 1.5 at two pixels a unit gives 42 *
    // 1.5 / 2 = 31.5.
    const double radius = (*reach + kSmoothedPixels) * stretch / pixelsPerUnit();
    const Vec2 centre = paint.transform.apply(area.centre());
    return box.intersection({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
}

// Whether an upright sprite is stretched because zoomOf does not take its scale: true for 1.234,
// false for 1.25. The y scale is positive here, as the map to pixels has not turned it over yet.
bool Renderer::stretches(const Rect& area, const Paint& paint) const {
    const Transform& map = paint.transform;
    const bool upright = map.b == 0 && map.c == 0 && map.a > 0 && map.d > 0;
    // A turned or mirrored sprite is turned whole before it is cut.
    if (!upright || area.empty()) return false;
    const double zoom = zoomOf(map);
    return zoom != map.a || zoom != map.d;
}

const Renderer::Sprite& Renderer::line(std::string_view text, const TextStyle& style, double density) {
    // The density is part of the key, so the same words at another zoom make a line of their own.
    const std::string key = cacheKey(text, density, style.size, style.color, style.bold, style.outline, style.shadow);
    if (const Sprite* sprite = lines_.find(key)) return *sprite;
    const Typesetter::Bitmap line = typesetter_.render(text, style, density);
    return upload(lines_, key, line.surface, line.pen);
}

// The sprite's pen counts pixels from its top left corner. At density 2, a sprite of 40 by 20 with
// its pen at (4, 15), drawn at (100, 50), covers 20 by 10 units from (98, 47.5).
Rect Renderer::lineArea(const Sprite& sprite, Vec2 pen, double density) const {
    const double unit = 1 / density;
    return {pen.x - sprite.pen.x * unit, pen.y - (sprite.size.y - sprite.pen.y) * unit, sprite.size.x * unit,
            sprite.size.y * unit};
}

const Renderer::Sprite& Renderer::upload(BoundedCache<Sprite>& cache, const std::string& key,
                                         const Owned<SDL_Surface>& surface, SDL_Point pen) {
    // Remembered as empty and free of cost, so that the picture is not looked for at each drawing.
    if (!surface) return cache.put(key, {}, 0);
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    // Pictures::render sets "none" for a surface without transparent pixels.
    SDL_GetSurfaceBlendMode(surface.get(), &blending);
    Sprite sprite{{}, {surface->w, surface->h}, pen, blending == SDL_BLENDMODE_NONE};
    sprite.texture = textureOf(*surface, sprite.readable);
    SDL_SetTextureScaleMode(sprite.texture.get(), SDL_ScaleModeLinear);
    return cache.put(key, std::move(sprite), bytesOf(*surface));
}

Owned<SDL_Texture> Renderer::textureOf(SDL_Surface& surface, bool& readable) const {
    // The software renderer keeps a streaming texture as a surface of its own, which locking lends as it is.
    readable = false;
    if (software_ && surface.format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(&surface)) {
        Owned<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h));
        // If either step fails, the streaming texture is dropped and SDL makes an ordinary one,
        // which is drawn but not read.
        readable = texture && SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch) == 0;
        if (readable) return texture;
    }
    return Owned<SDL_Texture>(SDL_CreateTextureFromSurface(renderer_.get(), &surface));
}

void Renderer::copy(const Sprite& sprite, Rect area, const Paint& paint, double share) {
    SDL_Texture* texture = sprite.texture.get();
    if (!texture || shut_) return;
    const Transform map = toPixels_ * paint.transform;
    const bool upright = isUpright(map);
    const bool covers = sprite.opaque && paint.alpha == 1 && upright;
    SDL_SetTextureBlendMode(texture, paint.additive ? SDL_BLENDMODE_ADD
                                     : covers       ? SDL_BLENDMODE_NONE
                                                    : SDL_BLENDMODE_BLEND);
    // These settings stay on the texture, and a cached sprite serves many paints, so each copy
    // sets them anew.
    SDL_SetTextureColorMod(texture, paint.tint.r, paint.tint.g, paint.tint.b);
    SDL_SetTextureAlphaMod(texture, alphaOf(paint));

    // Area and source are cut alike, so the left part shows unstretched: a share of 0.5 of an
    // 80-pixel sprite takes its first 40 columns.
    area.width *= share;
    const SDL_Rect source{0, 0, rounded(sprite.size.x * share), sprite.size.y};
    if (upright) {
        const SDL_Rect target = uprightTarget(area, paint, {source.w, source.h});
        if (source.w <= 0 || target.w <= 0 || target.h <= 0) return;
        // An opaque copy at its own size replaces every pixel that it meets.
        SDL_Rect covered{};
        const bool unstretched = target.w == source.w && target.h == source.h;
        const bool hides = covers && unstretched && SDL_IntersectRect(&target, &clipPixels_, &covered);
        clearBefore(hides ? std::optional(covered) : std::nullopt);
        // Direct copies do not stretch; other sizes go to SDL, as does what drewUpright declines.
        if (unstretched && drewUpright(sprite, source, target, paint, covers)) return;
        SDL_RenderCopy(renderer_.get(), texture, &source, &target);
        return;
    }
    const Vec2 centre = map.apply(area.centre());
    // The length of the area's lower side after the map, so turning does not change it.
    const double width = area.width * std::hypot(map.a, map.b);
    const double height = area.height * std::hypot(map.c, map.d);
    const SDL_Rect target{rounded(centre.x - width / 2), rounded(centre.y - height / 2), rounded(width),
                          rounded(height)};
    // The map to pixels turns y over, so the determinant is negative for an ordinary drawing and
    // positive for a mirrored one.
    const bool mirrored = map.a * map.d - map.b * map.c > 0;
    if (source.w <= 0 || target.w <= 0 || target.h <= 0) return;
    clearBefore(std::nullopt);
    // The direction of the area's x axis on the canvas. A quarter turn anticlockwise in the layout
    // gives -90, and SDL counts clockwise.
    const double degrees = std::atan2(map.b, map.a) * 180 / std::numbers::pi;
    if (isPlain(paint) && !mirrored && source.w == sprite.size.x && drewTurned(sprite, target, degrees)) return;
    SDL_RenderCopyEx(renderer_.get(), texture, &source, &target, degrees, nullptr,
                     mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// False means that the canvas is untouched, and copy falls back on SDL. The caller has already
// seen to the clearing, and target must have the size of part.
bool Renderer::drewUpright(const Sprite& sprite, const SDL_Rect& part, const SDL_Rect& target, const Paint& paint,
                           bool covers) {
    SDL_Surface* output = sprite.readable ? canvas() : nullptr;
    if (!output || !blendsLikeTheRenderer(*output)) return false;
    const bool plain = isPlain(paint);
    // A modulated copy that replaces what is below is left to the renderer.
    if (!plain && ((covers && !paint.additive) || !modulatesLikeTheRenderer(*output))) return false;
    const LockedPixels locked(sprite.texture.get());
    if (!locked.pixels()) return false;
    // What was asked of the renderer before lies below.
    SDL_RenderFlush(renderer_.get());
    const Upright copy{*locked.pixels(), part, {target.x, target.y}};
    if (!plain) {
        const Modulation modulation{{paint.tint.r, paint.tint.g, paint.tint.b, alphaOf(paint)}, paint.additive};
        drawModulated(copy, modulation, *output, clipPixels_, hidden_);
    } else if (covers) {
        drawCovering(copy, *output, clipPixels_, hidden_);
    } else {
        drawBlended(copy, *output, clipPixels_, hidden_);
    }
    return true;
}

// As with drewUpright, false leaves the canvas as it was. The reach is needed first, so a sprite
// that cannot be read goes to SDL.
bool Renderer::drewTurned(const Sprite& sprite, const SDL_Rect& target, double degrees) {
    SDL_Surface* output = sprite.readable ? canvas() : nullptr;
    const std::optional<double> reach = output ? reachOf(sprite) : std::nullopt;
    if (!reach) return false;
    const LockedPixels locked(sprite.texture.get());
    if (!locked.pixels()) return false;
    const Turn turn{*locked.pixels(), target, degrees, *reach};
    if (!drawsLikeTheRenderer(turn, *output)) return false;
    // Clearing and earlier copies may still be queued, and would otherwise land on top of this
    // one.
    SDL_RenderFlush(renderer_.get());
    drawTurned(turn, *output, clipPixels_, hidden_);
    return true;
}

SDL_Surface* Renderer::canvas() const {
    if (!software_) return nullptr;
    // Asked for each time, since SDL replaces a window's surface when the window is resized. One
    // that does not match the output's size is refused below, because the targets are computed for
    // that size.
    SDL_Surface* output = canvas_ ? canvas_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
    const SDL_Point size = outputSize();
    return output && output->w == size.x && output->h == size.y ? output : nullptr;
}

}  // namespace engine::sdl
