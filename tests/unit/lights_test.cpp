// The light bands: their layout across the tree picture and the blinking tick.
#include <gtest/gtest.h>

#include "doubles.h"

namespace {

// The bands are placed in the picture's own pixels, so both resolutions must give the same
// numbers.
TEST(LightBands, LayoutAtEachResolution) {
    const double H = 519;
    for (float tpp : {15.0f, 12.0f}) {
        SCOPED_TRACE(tpp);
        doubles::World w;
        // Set before start(), so whatever the start lays out already sees this resolution.
        w.toolkit.tppX = w.toolkit.tppY = tpp;
        w.start();
        Form7& tree = w.f7();
        struct Row {
            float top, height;
        };
        // Fractions of the 519 rows: 0 to 90.306, 90.306 to 217.461, 186.84 to 394.44 and 290.64
        // to 456.72. Bands 1 and 2 share some rows, and so do 2 and 3, but a tick shows just one
        // of those three.
        const Row rows[4] = {{0, static_cast<float>(0.174 * H)},
                             {static_cast<float>(0.174 * H), static_cast<float>(0.245 * H)},
                             {static_cast<float>(0.36 * H), static_cast<float>(0.4 * H)},
                             {static_cast<float>(0.56 * H), static_cast<float>(0.32 * H)}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const forms::Shape& band = tree.band(i);
            EXPECT_FALSE(band.Visible());  // until the first tick
            EXPECT_EQ(band.BorderStyle, 0);
            EXPECT_EQ(band.FillStyle, 0);
            EXPECT_EQ(band.DrawMode, 9);
            EXPECT_FLOAT_EQ(band.Left(), 0);
            EXPECT_FLOAT_EQ(band.Width(), 397);
            EXPECT_FLOAT_EQ(band.Top(), rows[i].top);
            EXPECT_FLOAT_EQ(band.Height(), rows[i].height);
        }
        // Written out as numbers, 0.174 * 519 and 0.56 * 519, so a slip in the table above can't
        // hide behind the same slip in the form.
        EXPECT_FLOAT_EQ(tree.band(0).Height(), 90.306f);
        EXPECT_FLOAT_EQ(tree.band(3).Top(), 290.64f);
        // Band 1 starts exactly where band 0 ends.
        EXPECT_EQ(tree.band(1).Top(), tree.band(0).Top() + tree.band(0).Height());
        // The lowest rows lie under no band.
        EXPECT_LT(tree.band(3).pixelRect().bottom, 460);
        // The right edge is exclusive: 397 columns from 0 end at column 396.
        EXPECT_EQ(tree.band(0).pixelRect().right, 397);
    }
}

TEST(LightsTick, DrawsBandThenRedThenBlueThenGreen) {
    struct Case {
        std::deque<float> draws;
        int band;
        forms::Colour bandColour, topColour;
    };
    // The first draw picks the band as the whole part of 3 * draw, plus 1: 0.5 gives 1.5, so band
    // 2. The band's red and blue fit 50 + 255 * draw, cut to a whole number: 0.5 gives 177 and 0.7
    // gives 228. The last draw is band 0's green, 210 + 255 * draw: 0.1 gives 235. The band's
    // green stays 255, and band 0's red and blue stay 230.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f, 0.0f}, 1, forms::RGB(50, 255, 50), forms::RGB(230, 210, 230)},
        {{0.5f, 0.5f, 0.7f, 0.1f}, 2, forms::RGB(177, 255, 228), forms::RGB(230, 235, 230)},
        // The largest draws: 304 and 464 count as 255.
        {{0.99999f, 0.99999f, 0.99999f, 0.99999f}, 3, forms::RGB(255, 255, 255), forms::RGB(230, 255, 230)},
        {{0.9f, 0.8f, 0.01f, 0.17f}, 3, forms::RGB(254, 255, 52), forms::RGB(230, 253, 230)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        doubles::World w;
        w.start();
        Form7& tree = w.f7();
        w.random.script = c.draws;
        // A spare value, so a fifth draw would still find one and show up in the count below.
        w.random.script.push_back(0.25f);  // not to be drawn
        const int before = w.random.draws;
        tree.Timer1.Tick();
        EXPECT_EQ(w.random.draws - before, 4);
        // Exactly one of bands 1 to 3 is lit, while band 0 is lit at every tick that draws.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(tree.band(i).Visible(), i == c.band) << i;
        EXPECT_TRUE(tree.band(0).Visible());
        EXPECT_EQ(tree.band(c.band).FillColor, c.bandColour);
        EXPECT_EQ(tree.band(0).FillColor, c.topColour);
    }
}

TEST(LightsTick, OnlyZeroSwitchesTheLightsOff) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    Form1& options = w.f1();
    w.random.script = {0.0f, 0.5f, 0.5f, 0.5f};
    tree.Timer1.Tick();
    ASSERT_TRUE(tree.band(0).Visible() && tree.band(1).Visible());

    // Off must hide the bands that the first tick lit, not just stop new ones, and a second tick
    // must leave them dark.
    options.Check1.setValue(0);
    int before = w.random.draws;
    tree.Timer1.Tick();
    tree.Timer1.Tick();
    EXPECT_EQ(w.random.draws, before);  // nothing drawn while off
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(tree.band(i).Visible()) << i;

    // 2 is the grayed state of the check box, which counts as on.
    options.Check1.setValue(2);
    before = w.random.draws;
    // 0.9 * 3 is 2.7, so band 3 joins band 0.
    w.random.script = {0.9f, 0.5f, 0.5f, 0.5f};
    tree.Timer1.Tick();
    EXPECT_EQ(w.random.draws - before, 4);
    int lit = 0;
    for (int i = 0; i < 4; ++i) lit += tree.band(i).Visible();
    EXPECT_EQ(lit, 2);
    EXPECT_TRUE(tree.band(0).Visible() && tree.band(3).Visible());

    // The band of the last tick goes dark unless it is drawn again.
    w.random.script = {0.4f, 0.5f, 0.5f, 0.5f};
    // 0.4 * 3 is 1.2, so the light moves from band 3 to band 2.
    tree.Timer1.Tick();
    EXPECT_FALSE(tree.band(3).Visible());
    EXPECT_TRUE(tree.band(2).Visible());
}

TEST(LightsPixels, ShownBandsMaskThePictureAndTheSnow) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    forms::PictureBox& box = tree.PictureTree;
    box.Circle(100, 45, 1, forms::QBWhite);  // a flake under band 0
    box.Circle(100, 150, 1, forms::QBWhite);  // one under band 1, which stays dark
    w.random.script = {0.5f, 0.5f, 0.7f, 0.1f};  // band 2 in (177, 255, 228); band 0 green 235
    tree.Timer1.Tick();
    const forms::Colour top = forms::RGB(230, 235, 230), lower = forms::RGB(177, 255, 228);

    // As large as the picture, so a pixel here and the same pixel of the picture can be compared
    // directly.
    forms::Surface out(397, 519);
    tree.render(out);
    const forms::Surface& pic = box.picture();
    struct Probe {
        int x, y;
        forms::Colour mask;  // what the pixel beneath is ANDed with
    };
    // Row 89 is the last of band 0 and row 90 the first below it, since its height of 90.306 comes
    // down to 90 rows. Row 300 also lies in band 3, which is hidden, so band 2's mask alone counts
    // there. ANDing with 0xFFFFFF leaves a pixel as it was.
    const Probe probes[] = {
        {198, 45, top},      {5, 45, top},   {198, 0, top},          {198, 89, top},  // band 0: rows 0 to 89
        {198, 90, 0xFFFFFF}, {198, 150, 0xFFFFFF},                                    // band 1 is hidden
        {198, 250, lower},   {396, 300, lower},                                        // band 2
        {198, 480, 0xFFFFFF}, {198, 518, 0xFFFFFF},                                   // under no band
    };
    for (const Probe& p : probes)
        EXPECT_EQ(out.pixel(p.x, p.y), pic.pixel(p.x, p.y) & p.mask) << p.x << "," << p.y;
    // If both probes hit the same kind of pixel, the checks above would not show that the band
    // covers the tree and its surroundings alike.
    ASSERT_NE(pic.pixel(198, 45), pic.pixel(5, 45));  // a tree pixel and a cut-away pixel
    EXPECT_EQ(out.pixel(100, 45), forms::QBWhite & top);
    EXPECT_EQ(out.pixel(100, 150), forms::QBWhite);
}

}  // namespace
