/*
 * Checks drawing routines pixel for pixel against SDL's software renderer. Both start from copies
 * of the same random background: the renderer draws a picture on one, the routine under test draws
 * it on the other, and the two surfaces must then match byte for byte. Turned, upright and
 * modulated copies go through this comparison. The remaining tests ask which copies the routines
 * decline, how runs of opaque pixels are found, and whether hidden pixels keep the background.
 * Random numbers come from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <tuple>

#include "engine/sdl/Owned.h"
#include "engine/sdl/TurnedCopy.h"
#include "engine/sdl/UprightCopy.h"

namespace engine::sdl {
namespace {

Owned<SDL_Surface> surfaceOf(int width, int height, Uint32 format) {
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

// Rows lie pitch bytes apart, which may be more than the width needs, so the row is found in bytes
// before x counts in pixels. Nothing checks x and y, and the surface must have 32 bits per pixel.
Uint32& pixelAt(SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch)[x];
}

/// Random pixels with patches that are clear, opaque and in between, as glows and edges have them.
Owned<SDL_Surface> pictureOf(int width, int height, std::mt19937& random) {
    Owned<SDL_Surface> picture = surfaceOf(width, height, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Uint32 colour = random() & 0xffffff;
            // Blocks of 7 by 5 pixels cycle through four kinds. The block at 0,0 gives 1 and is
            // opaque, the next two to the right have random alpha, and the one from x = 21 gives 0
            // and is clear.
            const Uint32 patch = (x / 7 + y / 5 + 1) % 4;
            // Clear pixels keep their random colour, so a routine that lets the colour of a clear
            // pixel through shows up as a difference.
            const Uint32 alpha = patch == 0 ? 0 : patch == 1 ? 0xff : random() & 0xff;
            pixelAt(*picture, x, y) = alpha << 24 | colour;
        }
    }
    return picture;
}

/// Light that fades from the middle and is clear well inside the corners, as behind a portrait.
Owned<SDL_Surface> glowOf(int width, int height, std::mt19937& random) {
    Owned<SDL_Surface> picture = pictureOf(width, height, random);
    // For a picture of 64 by 48 the radius is 16, while the corners are 40 away from the middle.
    const double radius = std::min(width, height) / 3.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measured from the centre of the pixel: 1 in the middle of the picture, 0 at the
            // radius and negative beyond it.
            const double share = 1 - std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0) / radius;
            Uint32& pixel = pixelAt(*picture, x, y);
            // Beyond the radius colour and alpha are both zero. Inside it the random colour stays
            // and the share becomes alpha, so 0.5 gives 127.
            pixel = share <= 0 ? 0 : static_cast<Uint32>(share * 255) << 24 | (pixel & 0xffffff);
        }
    }
    return picture;
}

Owned<SDL_Surface> backgroundOf(int width, int height, Uint32 format, std::mt19937& random) {
    Owned<SDL_Surface> background = surfaceOf(width, height, format);
    for (int y = 0; y < height; ++y) {
        // Fills all 32 bits, including the byte that RGB888 does not use, because the comparison
        // looks at that byte as well.
        for (int x = 0; x < width; ++x) pixelAt(*background, x, y) = random();
    }
    return background;
}

// Passes on a pointer to the surface's own memory, so the surface has to outlive the use of the
// result.
PicturePixels pixelsOf(const SDL_Surface& picture) {
    return {static_cast<const Uint8*>(picture.pixels), picture.w, picture.h, picture.pitch};
}

// One turned copy: the target is where the picture would lie unturned, the clip limits what may be
// drawn, and the format is that of the canvas, not of the picture.
struct Case {
    double degrees;
    SDL_Rect target;
    SDL_Rect clip;
    Uint32 format;
};

/// The software renderer's pixels for a copy of the picture, and ours, each drawn onto a copy of the background.
template <class Draw>
std::pair<Owned<SDL_Surface>, Owned<SDL_Surface>> bothWays(const SDL_Surface& picture, const SDL_Rect& clip,
                                                           const SDL_Surface& background, Draw&& draw) {
    // SDL takes a pointer to non-const here, but it only reads the surface it duplicates.
    Owned<SDL_Surface> theirs(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&background)));
    Owned<SDL_Surface> ours(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&background)));
    // The renderer draws straight into the memory of this surface. The texture is declared after
    // the renderer and is therefore destroyed before it, as it belongs to it.
    const Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(theirs.get()));
    const Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer.get(), const_cast<SDL_Surface*>(&picture)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    draw(renderer.get(), texture.get(), *ours);
    // SDL may queue drawing commands, so without the flush the surface could be returned before
    // the copy is in it.
    SDL_RenderFlush(renderer.get());
    return {std::move(theirs), std::move(ours)};
}

std::pair<Owned<SDL_Surface>, Owned<SDL_Surface>> bothWays(const SDL_Surface& picture, const Case& turn,
                                                           const SDL_Surface& background, Lanes lanes) {
    return bothWays(
        picture, turn.clip, background, [&](SDL_Renderer* renderer, SDL_Texture* texture, SDL_Surface& ours) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // With no centre given, SDL turns the picture about the middle of the target,
            // clockwise for positive degrees.
            SDL_RenderCopyEx(renderer, texture, nullptr, &turn.target, turn.degrees, nullptr, SDL_FLIP_NONE);
            const PicturePixels pixels = pixelsOf(picture);
            drawTurned({pixels, turn.target, turn.degrees, reachOf(pixels), lanes}, ours, turn.clip);
        });
}

/// The first row at which the two differ, if any.
std::optional<int> firstDifferentRow(const SDL_Surface& one, const SDL_Surface& other) {
    for (int y = 0; y < one.h; ++y) {
        const auto* mine = static_cast<const Uint8*>(one.pixels) + y * one.pitch;
        const auto* theirs = static_cast<const Uint8*>(other.pixels) + y * other.pitch;
        // Compares four bytes for each pixel and leaves out any padding at the end of the row.
        // Both surfaces must have the same size and 32-bit pixels.
        if (std::memcmp(mine, theirs, static_cast<std::size_t>(one.w) * 4) != 0) return y;
    }
    return std::nullopt;
}

/// Each turned copy below, drawn four pixels a step and two.
class TurnedCopyInLanes : public testing::TestWithParam<Lanes> {
protected:
    void SetUp() override {
        // Only the wider variant depends on the processor; the two-pixel variant runs everywhere.
        if (GetParam() == Lanes::four && widestLanes() != Lanes::four) GTEST_SKIP() << "this processor has no AVX2";
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, TurnedCopyInLanes, testing::Values(Lanes::four, Lanes::two),
                         [](const testing::TestParamInfo<Lanes>& lanes) {
                             return lanes.param == Lanes::four ? "four" : "two";
                         });

TEST_P(TurnedCopyInLanes, GivesTheRenderersPixels) {
    constexpr int kWidth = 180;
    constexpr int kHeight = 150;
    const SDL_Rect all{0, 0, kWidth, kHeight};
    // The angles include some a hair away from 0 and from a right angle. The places include copies
    // that hang over the upper left and lower right edges, and the clips include a single row.
    const Case cases[] = {
        {-36, {40, 30, 64, 48}, all, SDL_PIXELFORMAT_RGB888},
        {0.001, {40, 30, 64, 48}, all, SDL_PIXELFORMAT_RGB888},
        {89.9999, {40, 30, 64, 48}, all, SDL_PIXELFORMAT_ARGB8888},
        {-90.0001, {40, 30, 63, 47}, all, SDL_PIXELFORMAT_RGB888},
        {179.5, {40, 30, 63, 48}, all, SDL_PIXELFORMAT_ARGB8888},
        {-135, {-30, -20, 64, 48}, all, SDL_PIXELFORMAT_RGB888},
        {45, {150, 120, 64, 48}, all, SDL_PIXELFORMAT_RGB888},
        {12.25, {40, 30, 64, 48}, {50, 44, 31, 17}, SDL_PIXELFORMAT_RGB888},
        {-300, {40, 30, 3, 3}, all, SDL_PIXELFORMAT_RGB888},
        {333.3, {20, 10, 120, 120}, {0, 60, kWidth, 1}, SDL_PIXELFORMAT_ARGB8888},
    };
    std::mt19937 random(16);
    for (const Case& turn : cases) {
        for (const auto make : {pictureOf, glowOf}) {
            const Owned<SDL_Surface> picture = make(turn.target.w, turn.target.h, random);
            const Owned<SDL_Surface> background = backgroundOf(kWidth, kHeight, turn.format, random);
            // Makes sure first that the turn is one the routine claims to match. The canvas format
            // counts too, so the background is passed along.
            ASSERT_TRUE(drawsLikeTheRenderer({pixelsOf(*picture), turn.target, turn.degrees, 0}, *background))
                << turn.degrees;
            const auto [theirs, ours] = bothWays(*picture, turn, *background, GetParam());
            EXPECT_EQ(firstDifferentRow(*theirs, *ours), std::nullopt) << turn.degrees << " degrees";
            // Two surfaces on which nothing was drawn would also be equal, so the result must
            // differ from the background.
            EXPECT_NE(firstDifferentRow(*background, *ours), std::nullopt) << turn.degrees << " degrees drew nothing";
        }
    }
}

TEST_P(TurnedCopyInLanes, GivesTheRenderersPixelsAtAnyAngleSizeAndPlace) {
    std::mt19937 random(7);
    // Gives 0 to most - 1, so most must be above zero.
    const auto upTo = [&random](int most) { return static_cast<int>(random() % static_cast<unsigned>(most)); };
    for (int round = 0; round < 150; ++round) {
        const int width = 2 + upTo(90);
        const int height = 2 + upTo(90);
        const double degrees = std::uniform_real_distribution<double>(-180, 180)(random);
        // Braced initialisers are evaluated from left to right, so the random numbers land in the
        // same fields on each run. The target may start 60 pixels outside the canvas and the clip
        // may reach beyond it.
        const Case turn{degrees,
                        {upTo(200) - 60, upTo(160) - 60, width, height},
                        {upTo(100), upTo(100), 1 + upTo(200), 1 + upTo(160)},
                        SDL_PIXELFORMAT_RGB888};
        const Owned<SDL_Surface> picture =
            round % 2 == 0 ? pictureOf(width, height, random) : glowOf(width, height, random);
        const Owned<SDL_Surface> background = backgroundOf(200, 160, turn.format, random);
        const auto [theirs, ours] = bothWays(*picture, turn, *background, GetParam());
        // There is no check here that something was drawn, because a random copy can lie wholly
        // outside its clip.
        ASSERT_EQ(firstDifferentRow(*theirs, *ours), std::nullopt)
            << degrees << " degrees, " << width << "x" << height << " at " << turn.target.x << "," << turn.target.y;
    }
}

// Each refused case differs from the accepted one in a single respect: the angle, the width of the
// target or the channel order of the canvas.
TEST(TurnedCopy, LeavesToTheRendererWhatItWouldDrawOtherwise) {
    std::mt19937 random(3);
    const Owned<SDL_Surface> picture = pictureOf(40, 30, random);
    const PicturePixels pixels = pixelsOf(*picture);
    const Owned<SDL_Surface> output = surfaceOf(100, 100, SDL_PIXELFORMAT_RGB888);
    const Owned<SDL_Surface> swapped = surfaceOf(100, 100, SDL_PIXELFORMAT_BGR888);
    EXPECT_TRUE(drawsLikeTheRenderer({pixels, {0, 0, 40, 30}, 30, 0}, *output));
    EXPECT_FALSE(drawsLikeTheRenderer({pixels, {0, 0, 40, 30}, -90, 0}, *output)) << "turned by moving pixels";
    EXPECT_FALSE(drawsLikeTheRenderer({pixels, {0, 0, 40, 30}, 360, 0}, *output)) << "copied upright";
    EXPECT_FALSE(drawsLikeTheRenderer({pixels, {0, 0, 41, 30}, 30, 0}, *output)) << "stretched before it turns";
    EXPECT_FALSE(drawsLikeTheRenderer({pixels, {0, 0, 40, 30}, 30, 0}, *swapped)) << "blended by another routine";
}

/// An opaque picture, as the pictures without transparent pixels are drawn over what is below.
Owned<SDL_Surface> opaqueOf(int width, int height, std::mt19937& random) {
    Owned<SDL_Surface> picture = pictureOf(width, height, random);
    for (int y = 0; y < height; ++y) {
        // Raises alpha to 255 and leaves the random colour alone.
        for (int x = 0; x < width; ++x) pixelAt(*picture, x, y) |= 0xff000000;
    }
    return picture;
}

TEST(UprightCopy, GivesTheRenderersPixels) {
    struct Copy {
        bool opaque;
        SDL_Rect part;
        SDL_Point at;
        SDL_Rect clip;
        Uint32 format;
    };
    const SDL_Rect all{0, 0, 120, 90};
    // Odd widths leave pixels over when a routine takes several at a time. Other copies cross the
    // edges: the one 17 wide at -9,80 shows just 8 columns and 10 rows on the canvas of 120 by 90.
    const Copy copies[] = {
        {false, {0, 0, 41, 23}, {10, 7}, all, SDL_PIXELFORMAT_RGB888},
        {false, {0, 0, 41, 23}, {10, 7}, all, SDL_PIXELFORMAT_ARGB8888},
        {false, {0, 0, 17, 23}, {-9, 80}, all, SDL_PIXELFORMAT_RGB888},
        {false, {0, 0, 41, 23}, {100, -5}, {30, 0, 77, 9}, SDL_PIXELFORMAT_RGB888},
        {false, {0, 0, 1, 1}, {3, 3}, all, SDL_PIXELFORMAT_RGB888},
        {true, {0, 0, 41, 23}, {10, 7}, all, SDL_PIXELFORMAT_RGB888},
        {true, {0, 0, 41, 23}, {10, 7}, all, SDL_PIXELFORMAT_ARGB8888},
        {true, {0, 0, 39, 23}, {-3, 70}, {0, 72, 31, 5}, SDL_PIXELFORMAT_RGB888},
    };
    std::mt19937 random(5);
    for (const Copy& copy : copies) {
        const Owned<SDL_Surface> picture = copy.opaque ? opaqueOf(41, 23, random) : pictureOf(41, 23, random);
        const Owned<SDL_Surface> background = backgroundOf(all.w, all.h, copy.format, random);
        const auto [theirs, ours] = bothWays(
            *picture, copy.clip, *background, [&](SDL_Renderer* renderer, SDL_Texture* texture, SDL_Surface& mine) {
                // The target has the size of the part, so nothing is scaled and each picture pixel
                // meets one canvas pixel.
                const SDL_Rect target{copy.at.x, copy.at.y, copy.part.w, copy.part.h};
                // An opaque picture replaces what is below, so the renderer must not blend it
                // either if the two are to be comparable.
                SDL_SetTextureBlendMode(texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(renderer, texture, &copy.part, &target);
                const Upright upright{pixelsOf(*picture), copy.part, copy.at};
                copy.opaque ? drawCovering(upright, mine, copy.clip) : drawBlended(upright, mine, copy.clip);
            });
        EXPECT_EQ(firstDifferentRow(*theirs, *ours), std::nullopt)
            << (copy.opaque ? "covering" : "blended") << " copy at " << copy.at.x << "," << copy.at.y;
    }
}

TEST(UprightCopy, GivesTheRenderersModulatedPixels) {
    struct Copy {
        Modulation modulation;
        bool opaque;
        SDL_Rect part;
        SDL_Point at;
        SDL_Rect clip;
    };
    const SDL_Rect all{0, 0, 120, 90};
    const SDL_Color white{255, 255, 255, 255};
    // Covers a darker colour, a lower alpha, both together, and adding with and without a colour.
    // White at full alpha leaves the picture as it is, which tests adding alone.
    const Copy copies[] = {
        {{{110, 110, 110, 255}, false}, false, {0, 0, 41, 23}, {10, 7}, all},
        {{{255, 255, 255, 128}, false}, false, {0, 0, 41, 23}, {10, 7}, all},
        {{{200, 90, 30, 77}, false}, false, {0, 0, 17, 23}, {-9, 80}, all},
        {{white, true}, false, {0, 0, 41, 23}, {100, -5}, {30, 0, 77, 9}},
        {{{60, 255, 160, 200}, true}, false, {0, 0, 41, 23}, {10, 7}, all},
        {{white, true}, true, {0, 0, 39, 23}, {-3, 70}, {0, 72, 31, 5}},
        {{{1, 2, 3, 4}, false}, false, {0, 0, 1, 1}, {3, 3}, all},
    };
    std::mt19937 random(9);
    for (const Copy& copy : copies) {
        const Owned<SDL_Surface> picture = copy.opaque ? opaqueOf(41, 23, random) : pictureOf(41, 23, random);
        const Owned<SDL_Surface> background = backgroundOf(all.w, all.h, SDL_PIXELFORMAT_RGB888, random);
        const auto [r, g, b, a] = copy.modulation.colour;
        const auto [theirs, ours] = bothWays(
            *picture, copy.clip, *background, [&](SDL_Renderer* renderer, SDL_Texture* texture, SDL_Surface& mine) {
                const SDL_Rect target{copy.at.x, copy.at.y, copy.part.w, copy.part.h};
                SDL_SetTextureBlendMode(texture, copy.modulation.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
                // SDL keeps colour and alpha modulation apart, whereas the routine takes all four
                // channels as one colour.
                SDL_SetTextureColorMod(texture, r, g, b);
                SDL_SetTextureAlphaMod(texture, a);
                SDL_RenderCopy(renderer, texture, &copy.part, &target);
                drawModulated({pixelsOf(*picture), copy.part, copy.at}, copy.modulation, mine, copy.clip);
            });
        // The channels are bytes, which a stream would print as characters without the conversion
        // to int.
        EXPECT_EQ(firstDifferentRow(*theirs, *ours), std::nullopt)
            << (copy.modulation.additive ? "added" : "blended") << " copy modulated by " << int{r} << "," << int{g}
            << "," << int{b} << "," << int{a};
    }
    EXPECT_TRUE(modulatesLikeTheRenderer(*surfaceOf(4, 4, SDL_PIXELFORMAT_RGB888)));
    EXPECT_FALSE(modulatesLikeTheRenderer(*surfaceOf(4, 4, SDL_PIXELFORMAT_ARGB8888)))
        << "the library keeps alpha there";
}

TEST(HiddenPixels, AreEachRowsLongestRunOfOpaquePixels) {
    const Uint32 kOpaque = 0xff102030;
    const Uint32 kFaint = 0x80102030;
    const Uint32 pixels[4][6] = {
        {kOpaque, kOpaque, 0, kOpaque, kOpaque, kOpaque},
        {0, kFaint, 0, 0, 0, 0},
        {kFaint, kOpaque, kOpaque, kFaint, kOpaque, kOpaque},
        {0, 0, 0, 0, 0, kOpaque},
    };
    const OpaqueRuns runs = opaqueRunsOf({reinterpret_cast<const Uint8*>(pixels), 6, 4, 6 * sizeof(Uint32)});
    // The end of a run is exclusive. Row 0 has runs of two and three, and the longer one, 3 to 6,
    // wins. Faint pixels do not count, so row 1 is empty. Row 2 has two runs of two, and the first
    // is kept.
    const std::vector<std::pair<long long, long long>> expected{{3, 6}, {0, 0}, {1, 3}, {5, 6}};
    ASSERT_EQ(runs.rows.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(std::pair(runs.rows[row].first, runs.rows[row].last), expected[row]) << "row " << row;
    }
    // The runs hold 3 + 0 + 2 + 1 pixels. The box spans columns 1 to 6 and all four rows,
    // including the empty one.
    EXPECT_EQ(runs.pixels, 6);
    EXPECT_EQ(std::tuple(runs.box.x, runs.box.y, runs.box.w, runs.box.h), std::tuple(1, 0, 5, 4));
}

TEST(HiddenPixels, AreLeftAsTheyWereAndTheRestDrawnAsEver) {
    constexpr int kWidth = 120;
    constexpr int kHeight = 90;
    const SDL_Rect clip{4, 2, 110, 85};
    std::mt19937 random(11);
    // Empty rows, and runs that reach beyond the copies or into nothing.
    std::vector<Span> runs;
    for (int row = 0; row < 60; ++row) {
        const long long first = static_cast<long long>(random() % 140) - 10;
        // A run starts between -10 and 129 and its length lies between -5 and 84. With a negative
        // length it ends before it starts, as 129 to 124 does, and then holds no pixel.
        runs.push_back(row % 5 == 0 ? Span{} : Span{first, first + static_cast<long long>(random() % 90) - 5});
    }
    const Hidden hidden{12, runs};
    const Owned<SDL_Surface> picture = pictureOf(80, 70, random);
    const Owned<SDL_Surface> opaque = opaqueOf(80, 70, random);
    const Owned<SDL_Surface> background = backgroundOf(kWidth, kHeight, SDL_PIXELFORMAT_RGB888, random);
    const PicturePixels pixels = pixelsOf(*picture);
    const Upright blended{pixels, {0, 0, 80, 70}, {20, 10}};
    const Upright covering{pixelsOf(*opaque), {0, 0, 80, 70}, {20, 10}};
    using Copy = std::function<void(SDL_Surface&, const Hidden&)>;
    const std::pair<const char*, Copy> copies[] = {
        {"turned",
         [&](SDL_Surface& canvas, const Hidden& leftOut) {
             // No lanes are given, so this copy runs at the default width.
             drawTurned({pixels, {20, 10, 80, 70}, 33, reachOf(pixels)}, canvas, clip, leftOut);
         }},
        {"blended", [&](SDL_Surface& canvas, const Hidden& leftOut) { drawBlended(blended, canvas, clip, leftOut); }},
        {"covering",
         [&](SDL_Surface& canvas, const Hidden& leftOut) { drawCovering(covering, canvas, clip, leftOut); }},
    };
    for (const auto& [name, draw] : copies) {
        const Owned<SDL_Surface> all(SDL_DuplicateSurface(background.get()));
        const Owned<SDL_Surface> some(SDL_DuplicateSurface(background.get()));
        // The first canvas gets the whole copy and the second the same copy with the runs left
        // out; comparing them needs no renderer.
        draw(*all, {});
        draw(*some, hidden);
        int kept = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Span run = hidden.inRow(y);
                const bool left = x >= run.first && x < run.last;
                // A hidden pixel must still show the background, and any other must look as it
                // does in the whole copy.
                const Uint32 expected = pixelAt(left ? *background : *all, x, y);
                ASSERT_EQ(pixelAt(*some, x, y), expected) << name << " copy at " << x << "," << y;
                // Counts hidden pixels that the whole copy did change, since leaving out a pixel
                // that would not change proves nothing.
                kept += left && pixelAt(*all, x, y) != pixelAt(*background, x, y);
            }
        }
        EXPECT_GT(kept, 500) << name << " copy hid too little to tell";
    }
}

}  // namespace
}  // namespace engine::sdl
