/*
 * Draws small scenes off screen and checks single pixels, counts of pixels and the work the
 * renderer did. A scene is gathered in a DrawList, which Begin clears; an OffscreenTarget or a
 * GlesBackend then turns it into pixels. Later tests cover the backend's memory between frames:
 * whether a frame changed, which area must be drawn again, and how pictures share the atlas. In
 * these coordinates y grows upwards.
 */
#include "engine/render/Sprite.h"
#include "engine/render/gles/OffscreenTarget.h"
#include "engine/render/text/TextLayout.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of Pixel
// and not in the unnamed one below.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({0}, {1}, {2}, {3})", pixel.R, pixel.G, pixel.B, pixel.A);
}

namespace {

using namespace testing;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Rect WholeScreen{{0, 0}, {100, 100}};

int CountOf(const Bitmap& bitmap, Pixel wanted) {
    // This relies on the bitmap keeping its pixels in one unbroken run that starts at (0, 0).
    return static_cast<int>(std::count(&bitmap.At(0, 0), &bitmap.At(0, 0) + bitmap.Width() * bitmap.Height(), wanted));
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { Begin(); }

    void Begin(Color background = Color::Black()) { _list.Begin(WholeScreen.Size, background); }
    // Each call makes a new target, so nothing rasterised for one drawing carries over to the
    // next.
    Bitmap Draw() { return OffscreenTarget(Atlas::Quality::Exact).Draw(_list); }

    void WriteSprite(const std::string& file, std::string_view content) { WriteAsset("sprites/" + file, content); }

    DrawList _list;
};

TEST_F(DrawingTest, SpritesReportSizeAndBorderAndAreShared) {
    const Sprite frame = Sprite::Load("test/frame");
    EXPECT_EQ(frame.Border(), (SliceBorder{4, 6, 8, 10}));
    EXPECT_EQ(frame, Sprite::Load("test/frame"));
    EXPECT_EQ(Sprite::Load("test/red-tile").Size(), Vec2(30, 21));
    EXPECT_EQ(Sprite::Load("test/white-disc").Size(), Vec2(40, 40));
}

TEST_F(DrawingTest, BadSpritesAreRefusedByName) {
    WriteSprite("torn.svg", "<svg width='3'");
    WriteSprite("sizeless.svg", "<svg/>");
    WriteSprite("oversliced.svg", "<svg width='4' height='4' data-slice='3 0 3 0'/>");
    WriteSprite("noise.png", "not a picture");
    // The last name leads back to a picture that exists, and is refused all the same for the way
    // it gets there.
    for (const char* name : {"missing", "torn", "sizeless", "oversliced", "noise", "../sprites/test/frame"}) {
        EXPECT_THAT([&] { Sprite::Load(name); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
    }
    EXPECT_FALSE(Sprite::Find("missing"));
}

TEST_F(DrawingTest, ASavedPngComesBackAsASpriteTheRightWayUp) {
    // Only the upper half is painted, so an upside-down round trip would show. Shrunk from 100 to
    // 20 pixels, row 17 falls into the red half and row 2 into the black one.
    _list.AddImage({{0, 50}, {100, 50}}, {}, {.Tint = {1, 0, 0, 1}});
    // The picture is saved into the first asset folder, where Sprite::Load can then find it as
    // "shot".
    Draw().SavePng(Runtime::Current().Settings().AssetFolders.front() / "sprites/shot.png");

    Begin(Color::White());
    _list.AddImage({{0, 0}, {20, 20}}, Sprite::Load("shot"), {});
    const Bitmap shot = Draw();
    EXPECT_EQ(shot.At(10, 17), Red);
    EXPECT_EQ(shot.At(10, 2), Black);
}

TEST_F(DrawingTest, TilesMeetWithoutSeamsAndSoftEdgesHaveNoDarkFringe) {
    // Six tiles of 17.3 and nine of 11.7 give 103.8 by 105.3, which covers the screen with edges
    // that fall between pixels. A seam would let the black background through and lower the count.
    const Vec2 tile{17.3f, 11.7f};
    for (int i = 0; i < 6 * 9; ++i) {
        _list.AddImage({Vec2(i % 6, i / 6) * tile, tile}, Sprite::Load("test/red-tile"), {});
    }
    EXPECT_EQ(CountOf(Draw(), Red), 100 * 100);

    Begin(Color::White());
    // White on white leaves no trace unless the soft edges mix in black from transparent pixels.
    _list.AddImage({{10.4f, 10.2f}, {71, 71}}, Sprite::Load("test/white-disc"), {});
    _list.AddImage({{5.5f, 5.5f}, {40, 40}}, {}, {.Corners = {9, 9, 9, 9}});
    EXPECT_EQ(CountOf(Draw(), White), 100 * 100);
}

TEST_F(DrawingTest, SlicedBordersKeepTheirWidths) {
    _list.AddImage(WholeScreen, Sprite::Load("test/frame"), {.Mode = ImageMode::Sliced});
    const Bitmap shot = Draw();
    // The borders are 4 left, 6 top, 8 right and 10 bottom. Thus x = 2, y = 95, x = 93 and y = 8
    // are all blue, and a stretched border would move into the inner points.
    for (const auto& [border, inside] : {std::pair<Vec2i, Vec2i>{{2, 50}, {30, 50}},
                                         {{50, 95}, {50, 70}},
                                         {{93, 50}, {70, 50}},
                                         {{50, 8}, {50, 30}}}) {
        EXPECT_EQ(shot.At(border.x, border.y), Blue);
        EXPECT_EQ(shot.At(inside.x, inside.y), Green);
    }
    EXPECT_EQ(shot.At(4, 50), Green) << "the middle starts right after the border";
}

TEST_F(DrawingTest, FillsCoverTheirShareFromTheirOrigin) {
    using enum FillMethod;
    using enum FillOrigin;
    struct Case {
        FillMethod Method;
        FillOrigin Origin;
        bool Clockwise;
        float Amount;
        Vec2i Covered;
        Vec2i Bare;
    };
    // A radial fill turns from its origin about the centre. An eighth clockwise from the top ends
    // at 45 degrees, so (60, 90) at about 14 degrees is covered and (90, 60) at about 76 is not.
    for (const Case& fill :
         {Case{Horizontal, Left, true, 0.3f, {10, 50}, {40, 50}},
          Case{Horizontal, Right, true, 0.3f, {90, 50}, {60, 50}}, Case{Vertical, Top, true, 0.6f, {50, 90}, {50, 30}},
          Case{Radial, Top, true, 0.125f, {60, 90}, {90, 60}}, Case{Radial, Top, false, 0.5f, {20, 50}, {80, 50}},
          Case{Radial, Left, true, 0.75f, {80, 20}, {20, 20}}}) {
        Begin();
        _list.AddImage(WholeScreen, {},
                       {.Mode = ImageMode::Filled,
                        .Fill = fill.Method,
                        .Origin = fill.Origin,
                        .FillAmount = fill.Amount,
                        .Clockwise = fill.Clockwise});
        const Bitmap shot = Draw();
        EXPECT_EQ(shot.At(fill.Covered.x, fill.Covered.y), White) << fill.Amount;
        EXPECT_EQ(shot.At(fill.Bare.x, fill.Bare.y), Black) << fill.Amount;
        // The tolerance leaves room for pixels that a slanted edge covers only in part.
        EXPECT_NEAR(CountOf(shot, White), fill.Amount * 100 * 100, 120);
    }
}

TEST_F(DrawingTest, AClipCutsWithoutSquashing) {
    _list.SetClip(Rect{{50, 40}, {200, 20}});
    _list.AddImage(WholeScreen, Sprite::Load("test/frame"), {});
    const Bitmap shot = Draw();
    // The clip runs to x = 250 but the screen ends at 100, so 50 by 20 pixels remain.
    EXPECT_EQ(CountOf(shot, Black), 100 * 100 - 50 * 20);
    // These are the colours the whole picture has at these places. Squeezed into the clip, it
    // would start with its blue border here.
    EXPECT_EQ(shot.At(51, 50), Green);
    EXPECT_EQ(shot.At(80, 50), Blue);
}

TEST_F(DrawingTest, GreyscaleOutlineAndCornersShow) {
    _list.AddImage({{0, 0}, {20, 20}}, Sprite::Load("test/red-tile"), {.Greyscale = 1});
    _list.AddImage({{50, 50}, {40, 40}}, Sprite::Load("test/white-disc"),
                   {.OutlineWidth = 5, .OutlineColor = {0, 0, 1, 1}});
    _list.AddImage({{0, 60}, {30, 30}}, {}, {.Corners = {.TopLeft = 12}});
    const Bitmap shot = Draw();
    // Pure red turns into the grey 0.299 × 255, which is 76.
    EXPECT_EQ(shot.At(10, 10), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(shot.At(70, 70), White);
    // The disc ends at x = 90 and its outline at 95, so 92 lies in the outline and 97 beyond it.
    EXPECT_EQ(shot.At(92, 70), Blue);
    EXPECT_EQ(shot.At(97, 70), Black);
    EXPECT_EQ(shot.At(91, 91), Black) << "the outline follows the disc, not its rectangle";
    // Only the top left corner is rounded: the first point lies in the part cut away, the second
    // near the square corner opposite.
    EXPECT_EQ(shot.At(1, 88), Black);
    EXPECT_EQ(shot.At(28, 88), White);
}

TEST_F(DrawingTest, WhatCannotShowAddsNothing) {
    const Sprite frame = Sprite::Load("test/frame");
    const ImageStyle fancy{.Mode = ImageMode::Sliced, .Corners = {5, 5, 5, 5}, .OutlineWidth = 2};
    const float notANumber = std::nanf("");
    // The rectangles are empty, negative in width, off the screen and not a number. The last needs
    // care, since comparisons with NaN are false.
    for (const Rect rect : {Rect{{5, 5}, {0, 0}}, {{5, 5}, {-4, 9}}, {{500, 5}, {9, 9}}, {{notANumber, 5}, {9, 9}}}) {
        _list.AddImage(rect, frame, fancy);
        _list.AddImage(rect, {}, {});
    }
    _list.AddImage(WholeScreen, frame, {.Tint = Color::Clear()});
    // Both axes have no length, so the whole image collapses into one point.
    _list.SetTransform({.AxisX = {0, 0, 0}, .AxisY = {0, 0, 0}, .Origin = {50, 50, 1}});
    _list.AddImage(WholeScreen, frame, fancy);
    EXPECT_THAT(_list.Vertices(), IsEmpty());
}

TEST_F(DrawingTest, MixedContentIsOneDrawCall) {
    TextLayout text;
    text.Set("Aa <b>Ωя</b>", {.Size = 20});
    // Clip, greyscale, corners, outline, picture and text all vary here. None of them may need a
    // change of renderer state, because each such change would split the batch.
    for (int i = 0; i < 10; ++i) {
        _list.SetClip(Rect{{i, i}, {80, 80}});
        _list.AddImage(WholeScreen, Sprite::Load("test/frame"), {.Greyscale = 0.1f * i, .OutlineWidth = 2});
        _list.AddImage(WholeScreen, {}, {.Corners = {8, 8, 8, 8}});
        text.Draw(_list, WholeScreen, {.OutlineWidth = 1});
    }
    OffscreenTarget target(Atlas::Quality::Smooth);
    target.Draw(_list);
    EXPECT_EQ(target.Backend().DrawCalls(), 1);
}

TEST_F(DrawingTest, APictureIsRasterisedAgainOnlyOnceItsSizeRests) {
    OffscreenTarget target(Atlas::Quality::Smooth);
    const auto drawAt = [&](float size) {
        Begin();
        _list.AddImage({{0, 0}, {size, size}}, Sprite::Load("test/white-disc"), {});
        target.Draw(_list);
    };
    // The size differs in each of these twenty frames, so the picture made for the first is scaled
    // for the rest. Only once 80 is held does it get rasterised a second time.
    for (float size = 40; size < 80; size += 2) {
        drawAt(size);
    }
    EXPECT_EQ(target.Backend().RasterizeCount(), 1);
    for (int frame = 0; frame < 20; ++frame) {
        drawAt(80);
    }
    EXPECT_EQ(target.Backend().RasterizeCount(), 2);
}

TEST_F(DrawingTest, OnlyAnOpaqueSheetFromSideToSideSparesWhatIsBehindIt) {
    WriteSprite("holed.svg", "<svg width='100' height='60'><path d='M0 0H100V9H0ZM0 40H100V60H0Z' fill='#fff'/></svg>");
    WriteSprite("sliced.svg",
                "<svg width='40' height='40' data-slice='8 8 8 8'><rect width='40' height='40' fill='#fff'/></svg>");
    // A sheet that hides what is behind it shows up as a second draw call. Half opacity, a hole,
    // or a gap at the left or right each leave it at one, and so does the last sheet, which is
    // full width but starts at y = 5.
    const struct {
        Rect Area;
        const char* Picture;
        float Opacity;
        int DrawCalls;
    } sheets[] = {{{{0, 0}, {100, 60}}, nullptr, 1, 2}, {{{0, 0}, {100, 60}}, nullptr, 0.5f, 1},
                  {{{0, 0}, {100, 60}}, "holed", 1, 1}, {{{0, 0}, {100, 60}}, "sliced", 1, 2},
                  {{{0, 0}, {95, 60}}, "sliced", 1, 1}, {{{5, 0}, {95, 60}}, nullptr, 1, 1},
                  {{{0, 5}, {100, 55}}, nullptr, 1, 1}};
    for (const auto& [area, picture, opacity, drawCalls] : sheets) {
        Begin();
        // The tile is 99 wide, so it doesn't reach from side to side itself.
        _list.AddImage({{0, 0}, {99, 100}}, Sprite::Load("test/red-tile"), {});
        _list.AddImage(area, picture ? Sprite::Load(picture) : Sprite(), {.Tint = {1, 1, 1, opacity}});
        OffscreenTarget target(Atlas::Quality::Exact);
        const Bitmap shot = target.Draw(_list);
        // This row lies just above the sheet, where the tile must not be cut away.
        EXPECT_EQ(shot.At(50, 60), Red);
        // Red, white and a mix of the two all have full red, so a lower value means that the
        // background shows through where something was wrongly left out.
        EXPECT_EQ(shot.At(2, 2).R, 255);
        EXPECT_EQ(shot.At(50, 30).R, 255);
        EXPECT_EQ(target.Backend().DrawCalls(), drawCalls);
    }
}

TEST_F(DrawingTest, AFrameCountsAsChangedByAnythingThatReachesThePixels) {
    struct Frame {
        const char* Change;
        Vec2 Screen = WholeScreen.Size;
        Color Background = Color::Black();
        Color Tint{1, 0.5f, 0, 1};
        float Greyscale = 0;
        Vec2 Offset{0, 0};
        const char* Text = "12:34";
        const char* Sprite = "test/frame";
        bool SwapOrder = false;
    };
    const auto build = [&](const Frame& frame) {
        _list.Begin(frame.Screen, frame.Background);
        const Rect first{Vec2(10, 10) + frame.Offset, {30, 30}};
        const Rect second{{20, 20}, {30, 30}};
        _list.AddImage(frame.SwapOrder ? second : first, {}, {.Tint = frame.Tint, .Greyscale = frame.Greyscale});
        _list.AddImage(frame.SwapOrder ? first : second, Sprite::Load(frame.Sprite), {});
        TextLayout text;
        text.Set(frame.Text, {.Size = 16});
        text.Draw(_list, WholeScreen, {});
    };
    // Each frame departs from the default in one member, mostly by very little: a single step of a
    // colour channel, a quarter of a pixel, one row of the screen.
    const Frame frames[] = {{.Change = "tint", .Tint = {1, 0.5f + 1.0f / 255, 0, 1}},
                            {.Change = "greyscale", .Greyscale = 0.01f},
                            {.Change = "geometry", .Offset = {0.25f, 0}},
                            {.Change = "order", .SwapOrder = true},
                            {.Change = "one glyph", .Text = "12:35"},
                            {.Change = "picture", .Sprite = "test/white-disc"},
                            {.Change = "background", .Background = Color::White()},
                            {.Change = "screen", .Screen = {100, 101}}};

    // The target is here for its graphics context, which the backend needs. Being declared first,
    // it is also destroyed last.
    const OffscreenTarget context(Atlas::Quality::Smooth);
    GlesBackend backend(Atlas::Quality::Smooth);
    build({.Change = "none"});
    EXPECT_TRUE(backend.Prepare(_list));
    EXPECT_FALSE(backend.Prepare(_list));
    build({.Change = "none"});
    // The list was built anew with the same contents, so frames are compared by what they hold.
    EXPECT_FALSE(backend.Prepare(_list));
    for (const Frame& frame : frames) {
        build(frame);
        EXPECT_TRUE(backend.Prepare(_list)) << frame.Change;
        EXPECT_FALSE(backend.Prepare(_list)) << frame.Change;
        // Going back to the default frame has to count as a change as well.
        build({.Change = "none"});
        EXPECT_TRUE(backend.Prepare(_list)) << frame.Change;
    }
}

/// Frame A drawn whole, then frame B drawn only where `Damage` finds a change, must show what B drawn whole shows.
class DamageTest : public DrawingTest {
protected:
    static constexpr Vec2 Screen{200, 160};

    struct Frame {
        const char* Change;
        Color Background = Color::Black();
        Vec2 Offset{0, 0};
        Color Tint{1, 0.5f, 0, 1};
        CornerRadii Corners{};
        const char* Text = "12:34";
        const char* Sprite = "test/frame";
        float SheetHeight = 30;
        Color FarTint{0, 0.5f, 1, 1};
    };

    void Build(const Frame& frame) {
        _list.Begin(Screen, frame.Background);
        _list.AddImage({{20, 20}, {40, 40}}, Sprite::Load("test/red-tile"), {});
        // The white sheet covers the bottom rows from side to side, so its height decides how much
        // of the red tile behind it gets drawn.
        _list.AddImage({{0, 0}, {200, frame.SheetHeight}}, {}, {.Tint = Color::White()});
        _list.AddImage({Vec2(30, 30) + frame.Offset, {30, 30}}, {}, {.Tint = frame.Tint, .Corners = frame.Corners});
        _list.AddImage({{150, 120}, {30, 30}}, {}, {.Tint = frame.FarTint});
        _list.AddImage({{90, 40}, {40, 40}}, Sprite::Load(frame.Sprite), {});
        TextLayout text;
        text.Set(frame.Text, {.Size = 16});
        text.Draw(_list, {{100, 100}, {100, 30}}, {});
    }

    /// How many pixels differ between B drawn after A where it changed, and B drawn whole.
    int PixelsMissed(const Frame& before, const Frame& after) {
        // Drawing into a texture keeps the pixels of the first frame, on which the partial drawing
        // builds.
        const Texture texture{Vec2i(Screen)};
        const TextureFramebuffer framebuffer(texture);
        Build(before);
        _backend.Prepare(_list);
        _backend.Submit();
        Build(after);
        _backend.Prepare(_list);
        // The area describes the step between the last two prepared frames, so it is read after
        // the second Prepare. No value means that the whole screen has to be drawn.
        _damage = _backend.Damage();
        if (_damage) {
            _backend.Submit(*_damage);
        } else {
            _backend.Submit();
        }
        const Bitmap partial = framebuffer.Read();
        // The same frame drawn in full over the partial result serves as the standard to compare
        // with.
        _backend.Submit();
        const Bitmap whole = framebuffer.Read();
        int missed = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                missed += partial.At(x, y) == whole.At(x, y) ? 0 : 1;
            }
        }
        return missed;
    }

    // The context must come before the backend, which uses it from construction to destruction.
    const OffscreenTarget _context{Atlas::Quality::Exact};
    GlesBackend _backend{Atlas::Quality::Exact};
    std::optional<PixelArea> _damage;
};

TEST_F(DamageTest, AFrameDrawnWhereItChangedShowsWhatItShowsDrawnWhole) {
    const Frame base{.Change = "none"};
    const struct {
        Frame After;
        /// Whether only part of the screen needs drawing.
        bool IsPartial;
    } cases[] = {
        {{.Change = "a quad moved by a fraction of a pixel", .Offset = {0.3f, 0.1f}}, true},
        {{.Change = "a quad moved far", .Offset = {100, 60}}, true},
        {{.Change = "one tint", .Tint = {1, 0.5f + 1.0f / 255, 0, 1}}, true},
        {{.Change = "a glyph", .Text = "12:35"}, true},
        {{.Change = "a picture replaced", .Sprite = "test/white-disc"}, true},
        {{.Change = "a run's triangle count", .Corners = {6, 6, 6, 6}}, true},
        {{.Change = "a quad that leaves the screen", .Offset = {300, 0}}, true},
        {{.Change = "two far-apart changes", .Tint = {0, 1, 0, 1}, .FarTint = {1, 1, 0, 1}}, true},
        {{.Change = "a sheet that hides more rows", .SheetHeight = 45}, true},
        {{.Change = "the background", .Background = Color::White()}, false},
    };
    for (const auto& [after, isPartial] : cases) {
        EXPECT_EQ(PixelsMissed(base, after), 0) << after.Change;
        EXPECT_EQ(_damage.has_value(), isPartial) << after.Change;
        // The way back is tested too, since a quad that leaves the screen one way enters it the
        // other.
        EXPECT_EQ(PixelsMissed(after, base), 0) << after.Change << ", undone";
    }
}

TEST_F(DamageTest, TheAreaCoversTheChangeAndLittleMore) {
    EXPECT_EQ(PixelsMissed({.Change = "none"}, {.Change = "none"}), 0);
    // Equal frames give an empty area, which is not the same as no value: nothing has to be drawn,
    // rather than everything.
    EXPECT_EQ(_damage, PixelArea{});
    EXPECT_EQ(PixelsMissed({.Change = "none"}, {.Change = "a quad moved", .Offset = {0.5f, 0}}), 0);
    // The quad spans 30 to 60 and moves by half a pixel, so together the two positions reach from
    // 30 to 60.5 across. Rounded outwards with a pixel to spare, that is 29 to 62 across and 29 to
    // 61 up.
    EXPECT_EQ(_damage, (PixelArea{{29, 29}, {62, 61}}));
}

TEST_F(DrawingTest, ADraftCountsAsChangedWhenItsFinishedPixelsArrive) {
    WriteSprite("edge.svg", "<svg width='800' height='800'><rect width='50' height='800' fill='#fff'/></svg>");
    _list.AddImage({{0, 0}, {800, 800}}, Sprite::Load("edge"), {});
    const OffscreenTarget context(Atlas::Quality::Smooth);
    GlesBackend backend(Atlas::Quality::Smooth);
    EXPECT_TRUE(backend.Prepare(_list));
    // The list stays the same, so only the arrival of the finished picture can make Prepare report
    // a change. Without that report the draft would stay on screen.
    EXPECT_TRUE(WaitUntil([&] { return backend.Prepare(_list); }));
    EXPECT_EQ(backend.RasterizeCount(), 2);
    EXPECT_FALSE(backend.Prepare(_list));
}

TEST_F(DrawingTest, ATextureTakesANewVersionWithEachWriteThatNoOtherTextureHas) {
    const OffscreenTarget context(Atlas::Quality::Exact);
    Texture first({4, 4});
    const Texture second({4, 4});
    const std::uint64_t made = first.Version();
    first.Write({0, 0}, Bitmap(2, 2));
    const std::uint64_t written = first.Version();
    first.Write({0, 0}, Bitmap(2, 2));
    // A set drops duplicates, so four entries prove that all the versions differ, even after two
    // writes of equal pixels.
    EXPECT_THAT((std::set{made, written, first.Version(), second.Version()}), SizeIs(4));
}

class FullAtlasTest : public DrawingTest {
protected:
    /// Draws a stripe for each of these pictures, of which the first atlas holds sixteen, and checks their colours.
    void ExpectStripes(int first, int count) {
        Begin();
        for (int i = 0; i < count; ++i) {
            AddStripe(i, first + i);
        }
        const Bitmap shot = _target.Draw(_list);
        for (int i = 0; i < count; ++i) {
            // The blue amount is the picture's number, read in the middle of its stripe. A picture
            // that was lost or mixed up in the atlas shows as another number.
            EXPECT_EQ(shot.At(4 * i + 2, 50).B, first + i);
        }
        EXPECT_EQ(_target.Backend().DrawCalls(), 1);
    }

    /// Picture `picture` is all blue of that amount, and shows in the stripe at `place`.
    void AddStripe(int place, int picture) {
        const std::string name = std::to_string(picture);
        WriteSprite(
            name + ".svg",
            fmt::format("<svg width='440' height='440'><rect width='440' height='440' fill='#0000{0:02x}'/></svg>",
                        picture));
        // The clip shows four pixels of a picture of 440, which keeps many large pictures visible
        // in one small frame.
        _list.SetClip(Rect{{4 * place, 0}, {4, 100}});
        _list.AddImage({{0, 0}, {440, 440}}, Sprite::Load(name), {});
    }

    OffscreenTarget _target{Atlas::Quality::Exact};
};

TEST_F(FullAtlasTest, ItGrowsWithoutLosingWhatTheFrameNeeds) {
    // Twenty pictures exceed the sixteen places within one frame, so none can be evicted and the
    // atlas has to grow. The count of 20 shows that growing rasterises nothing twice.
    ExpectStripes(0, 20);
    EXPECT_EQ(_target.Backend().RasterizeCount(), 20);
}

TEST_F(FullAtlasTest, TheLongestUnusedPicturesMakeWay) {
    ExpectStripes(0, 8);
    ExpectStripes(8, 8);
    // The first two calls fill all sixteen places. Pictures 16 to 23 now push out 0 to 7, the
    // longest unused, so 8 to 15 can be shown again with the count still at 24. Bringing 0 to 7
    // back costs eight more.
    ExpectStripes(16, 8);
    ExpectStripes(8, 8);
    EXPECT_EQ(_target.Backend().RasterizeCount(), 24);
    ExpectStripes(0, 8);
    EXPECT_EQ(_target.Backend().RasterizeCount(), 32);
}

// The seventeenth picture can only go where the one that is no longer drawn was, so its vertices, texture coordinates
// and texture are all those of the frame before. Only the texture's pixels tell the frames apart.
TEST_F(FullAtlasTest, APictureThatTakesTheVeryPlaceOfAnEvictedOneCountsAsAChange) {
    GlesBackend backend(Atlas::Quality::Exact);
    Begin();
    for (int i = 0; i < 16; ++i) {
        AddStripe(i, i);
    }
    EXPECT_TRUE(backend.Prepare(_list));
    Begin();
    for (int i = 0; i < 15; ++i) {
        AddStripe(i, i);
    }
    // Picture 16 takes over the stripe of picture 15, the only one this frame no longer uses.
    AddStripe(15, 16);
    EXPECT_TRUE(backend.Prepare(_list));
    EXPECT_FALSE(backend.Prepare(_list));
    EXPECT_EQ(backend.RasterizeCount(), 17);
}

TEST(GridPackerTest, PlacesNeverOverlapAndFreedOnesJoinUpAgain) {
    constexpr Vec2i Room{1024, 1024};
    GridPacker packer(Room);
    std::vector<std::pair<Vec2i, Vec2i>> placed;
    for (int i = 0; i < 200; ++i) {
        // The remainder is taken before the 1 is added, so sizes run up to 330 by 270 and are
        // never zero. For i = 4 that gives 59 by 245.
        const Vec2i size{1 + i * 97 % 330, 1 + i * 61 % 270};
        // A full packer returns nothing, and such a size is simply passed over.
        if (const std::optional<Vec2i> position = packer.Place(size)) {
            const Vec2i end = *position + size;
            EXPECT_TRUE(end.x <= Room.x && end.y <= Room.y);
            EXPECT_TRUE(std::ranges::none_of(placed, [&](const auto& other) {
                // This is the rectangle two places have in common. Places that only touch give a
                // width or height of 0, which is allowed.
                const Vec2i shared = glm::min(end, other.first + other.second) - glm::max(*position, other.first);
                return shared.x > 0 && shared.y > 0;
            }));
            placed.emplace_back(*position, size);
        }
    }
    EXPECT_FALSE(packer.Place(Room));
    for (const auto& [position, size] : placed) {
        packer.Free(position, size);
    }
    // A place as large as the room fits only if all the freed pieces have joined into one again.
    EXPECT_TRUE(packer.Place(Room));
}

TEST_F(DrawingTest, ALargePictureShowsAtOnceAsADraftAndThenTurnsSharp) {
    WriteSprite("edge.svg", "<svg width='800' height='800'><rect width='50' height='800' fill='#fff'/></svg>");
    _list.AddImage({{0, 0}, {800, 800}}, Sprite::Load("edge"), {});
    OffscreenTarget target(Atlas::Quality::Smooth);
    // The screen shows 100 pixels of the 800, with the white bar ending at x = 50. Column 20 is
    // far enough inside to be white even in a coarse draft.
    EXPECT_EQ(target.Draw(_list).At(20, 50).G, 255);
    // Column 49 is the last white one. A draft blurs it, so full white there means that the sharp
    // picture has arrived.
    EXPECT_TRUE(WaitUntil([&] { return target.Draw(_list).At(49, 50).G == 255; }));
    EXPECT_EQ(target.Backend().RasterizeCount(), 2);
}

} // namespace
} // namespace Bramblewick
