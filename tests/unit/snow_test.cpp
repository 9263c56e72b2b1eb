// Falling snow: the step's timing, its draws and wrapping, the dots it paints, and the
// clock's return to 0 at midnight.
#include <gtest/gtest.h>

#include <cmath>

#include "doubles.h"

namespace {

// Runs one tick of the snow timer and tells whether it stepped (a step draws 302 numbers).
bool tick(doubles::World& w) {
    const int before = w.random.draws;
    w.f7().Timer2.Tick();
    const int drawn = w.random.draws - before;
    EXPECT_TRUE(drawn == 0 || drawn == 302) << drawn;
    return drawn == 302;
}

// A program whose clock and generator write into one trace, to see their order.
struct Traced {
    struct TraceClock : forms::Clock {
        std::vector<std::string>* trace;
        float now = 36000;
        float Timer() override { return trace->push_back("clock"), now; }
    };
    struct TraceRandom : forms::Random {
        std::vector<std::string>* trace;
        void Randomize(float) override {}
        float Rnd() override { return trace->push_back("rnd"), 0.5f; }
    };
    Traced() {
        clock.trace = random.trace = &trace;
        Module1::Main(program);
        trace.clear();
    }
    std::vector<std::string> trace;
    doubles::World w;
    TraceClock clock;
    TraceRandom random;
    Program program{Ports{w.toolkit, clock, random, w.gdi, w.registry, w.shell, w.files, w.process, w.multimedia, w.screen}};
};

TEST(SnowStep, ReadsTheClockThenDraws302ThenStampsAfterTheLoop) {
    Traced t;
    Form7& tree = t.program.form7();
    tree.Timer2.Tick();
    std::vector<std::string> expected{"clock"};
    expected.insert(expected.end(), 302, "rnd");
    expected.push_back("clock");
    EXPECT_EQ(t.trace, expected);

    // The stamp is the reading after the loop, not the one that let the step run.
    t.clock.now = 36000.25f;
    tree.Timer2.Tick();
    EXPECT_EQ(tree.LastSnowTime, 36000.25f);

    t.trace.clear();
    t.clock.now = 36000.3f;
    tree.Timer2.Tick();
    EXPECT_EQ(t.trace, std::vector<std::string>{"clock"});  // too soon: one clock read
    t.program.form1().Check2.setValue(0);
    t.trace.clear();
    tree.Timer2.Tick();
    EXPECT_TRUE(t.trace.empty());  // off: not even the clock
}

TEST(SnowStep, FirstStepScattersFlakesXBeforeY) {
    doubles::World w;
    w.start();
    // Draw j gives j mod 50: flake i gets x = 2i mod 50 and y = 2i + 1 mod 50.
    for (int j = 0; j < 302; ++j) w.random.script.push_back((j % 50) / 50.0f + 0.001f);
    ASSERT_TRUE(tick(w));
    const Form7& tree = w.f7();
    for (int i = 0; i <= 150; ++i) {
        EXPECT_EQ(tree.SnowX[static_cast<size_t>(i)], (2 * i) % 50) << i;
        EXPECT_EQ(tree.SnowY[static_cast<size_t>(i)], (2 * i + 1) % 50) << i;
    }
    EXPECT_EQ(tree.LastSnowTime, w.clock.now);
}

TEST(SnowStep, FirstStepStaysInsideTheCornerSquare) {
    doubles::World w;
    w.start();
    w.random.script = {0.0f, 0.99999f};
    w.random.fallback = 0.987f;
    ASSERT_TRUE(tick(w));
    for (int i = 0; i <= 150; ++i) {
        for (double v : {w.f7().SnowX[static_cast<size_t>(i)], w.f7().SnowY[static_cast<size_t>(i)]}) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 49);
            EXPECT_EQ(v, std::floor(v));
        }
    }
    EXPECT_EQ(w.f7().SnowX[0], 0);
    EXPECT_EQ(w.f7().SnowY[0], 49);
}

TEST(SnowStep, OnlyOnceTheClockReachesTheStampPlusAFifth) {
    struct Case {
        const char* what;
        float stampedAt, tooSoon, due;
    };
    const Case cases[] = {
        {"plain", 1000.25f, 1000.375f, 1000.5f},
        // 0.2 in single precision is a little over 0.2: the first reading that counts.
        {"from zero", 0.0f, std::nextafter(0.2f, 0.0f), 0.2f},
        // The sum is formed in double: 36000.2 as a single is 36000.199, still too soon.
        {"sum in double", 36000.0f, 36000.2f, std::nextafter(36000.2f, 1e9f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doubles::World w;
        w.start();
        if (c.stampedAt > 0) {
            w.clock.now = c.stampedAt;
            ASSERT_TRUE(tick(w));
        }
        ASSERT_EQ(w.f7().LastSnowTime, c.stampedAt);
        const auto flakes = w.f7().SnowX;
        const forms::Surface image = w.f7().PictureTree.image();
        w.clock.now = c.tooSoon;
        EXPECT_FALSE(tick(w));
        EXPECT_EQ(w.f7().SnowX, flakes);
        EXPECT_TRUE(w.f7().PictureTree.image() == image);
        EXPECT_EQ(w.f7().LastSnowTime, c.stampedAt);
        w.clock.now = c.due;
        EXPECT_TRUE(tick(w));
        EXPECT_EQ(w.f7().LastSnowTime, c.due);
    }
}

TEST(SnowStep, NeverFreezesAtMidnight) {
    for (float last : {86399.5f, 86399.9f}) {  // the second less than 0.2 s before midnight
        SCOPED_TRACE(last);
        doubles::World w;
        w.start();
        w.clock.now = last;
        ASSERT_TRUE(tick(w));
        w.clock.now = 0.05f;  // the new day
        EXPECT_TRUE(tick(w));
        EXPECT_EQ(w.f7().LastSnowTime, 0.05f);
        w.clock.now = 0.1f;
        EXPECT_FALSE(tick(w));  // the usual pace from there on
        w.clock.now = 0.3f;
        EXPECT_TRUE(tick(w));
    }
}

TEST(SnowStep, FlakesPastAnEdgeStartAgainAtMinusFive) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    ASSERT_FLOAT_EQ(tree.PictureTree.ScaleWidth(), 397);
    ASSERT_FLOAT_EQ(tree.PictureTree.ScaleHeight(), 519);
    struct Flake {
        double x, y;
        float rx, ry;  // the two draws
        double toX, toY;
    };
    const Flake flakes[] = {
        {397, 519, 0.0f, 0.0f, 397, 519},     // on the edges: stays
        {348, 470, 0.99f, 0.99f, 397, 519},   // +49 onto the edges: stays
        {349, 471, 0.99f, 0.99f, -5, -5},     // +49 past them
        {397, 10, 0.03f, 0.0f, -5, 10},       // x alone wraps
        {10, 519, 0.0f, 0.03f, 10, -5},       // y alone wraps
        {-5, -5, 0.5f, 0.5f, 20, 20},         // from -5 it goes on
    };
    w.random.fallback = 0.0f;
    for (size_t i = 0; i < std::size(flakes); ++i) {
        tree.SnowX[i] = flakes[i].x;
        tree.SnowY[i] = flakes[i].y;
        w.random.script.push_back(flakes[i].rx);
        w.random.script.push_back(flakes[i].ry);
    }
    ASSERT_TRUE(tick(w));
    for (size_t i = 0; i < std::size(flakes); ++i) {
        EXPECT_EQ(tree.SnowX[i], flakes[i].toX) << i;
        EXPECT_EQ(tree.SnowY[i], flakes[i].toY) << i;
    }
    // The flake at (397, 519) shows in the bottom-right corner pixel.
    EXPECT_EQ(tree.PictureTree.image().pixel(396, 518), forms::QBWhite);
}

TEST(SnowPixels, EachStepClearsTheLastDotsAndDrawsFilledWhiteDots) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    forms::PictureBox& box = tree.PictureTree;
    tree.SnowX.fill(-100);  // far off the picture: not drawn
    tree.SnowY.fill(-100);
    tree.SnowX[7] = 100;
    tree.SnowY[7] = 200;
    w.random.fallback = 0.0f;
    ASSERT_TRUE(tick(w));

    auto differing = [&] {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < box.picture().height(); ++y)
            for (int x = 0; x < box.picture().width(); ++x)
                if (box.image().pixel(x, y) != box.picture().pixel(x, y)) out.emplace_back(x, y);
        return out;
    };
    auto dotAt = [&](int cx, int cy) {
        // Centre and its four neighbours white, nothing two pixels away touched.
        for (auto [dx, dy] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            EXPECT_EQ(box.image().pixel(cx + dx, cy + dy), forms::QBWhite) << dx << "," << dy;
        for (auto [x, y] : differing()) {
            EXPECT_LE(std::abs(x - cx), 1) << x << "," << y;
            EXPECT_LE(std::abs(y - cy), 1) << x << "," << y;
        }
    };
    ASSERT_NE(box.picture().pixel(100, 200), forms::QBWhite);
    dotAt(100, 200);

    w.random.script.assign(14, 0.0f);  // flakes 0 to 6
    w.random.script.push_back(0.5f);   // flake 7: +25, +25
    w.random.script.push_back(0.5f);
    w.clock.now += 0.25f;
    ASSERT_TRUE(tick(w));
    EXPECT_EQ(tree.SnowX[7], 125);
    EXPECT_EQ(tree.SnowY[7], 225);
    EXPECT_EQ(box.image().pixel(100, 200), box.picture().pixel(100, 200));
    dotAt(125, 225);
}

TEST(SnowOption, OnlyZeroStopsTheSnow) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    Form1& options = w.f1();
    ASSERT_TRUE(tick(w));
    const auto x = tree.SnowX, y = tree.SnowY;
    const float stamp = tree.LastSnowTime;

    options.Check2.setValue(0);
    w.clock.now += 5;
    EXPECT_FALSE(tick(w));
    EXPECT_FALSE(tick(w));
    EXPECT_EQ(tree.SnowX, x);
    EXPECT_EQ(tree.SnowY, y);
    EXPECT_EQ(tree.LastSnowTime, stamp);
    EXPECT_TRUE(tree.PictureTree.image() == tree.PictureTree.picture());

    options.Check2.setValue(2);  // grayed counts as on: steps at once, from where they stood
    w.random.fallback = 0.0f;
    EXPECT_TRUE(tick(w));
    EXPECT_EQ(tree.SnowX, x);
    EXPECT_EQ(tree.SnowY, y);
    EXPECT_FALSE(tree.PictureTree.image() == tree.PictureTree.picture());
}

}  // namespace
