// The forms run time's own rules: values set in code, forms created on first
// reference, mouse input routed to what lies under the press, colours and skipping.
#include <gtest/gtest.h>

#include "doubles.h"
#include "forms/failure.h"

namespace {

struct Probe : forms::Form {
    explicit Probe(forms::Runtime& rt)
        : Form(rt, "Probe"), box(*this, "Box", "Box", 0), bar(*this, "Bar", 100, 2000, 700), pic(*this, "Pic"),
          image(pic, "Img"), shape(*this, "Shape") {
        box.Move(0, 0, 300, 300);        // pixels 0..19
        bar.Move(600, 0, 300, 300);      // pixels 40..59
        pic.Move(0, 600, 1500, 1500);    // pixels 0..99, 40..139
        image.Move(150, 150, 150, 150);  // inside pic: pixels 10..19, 50..59
        shape.Move(0, 3000, 1500, 300);  // pixels 0..99, 200..219: takes no mouse input
        pic.setScaleMode(forms::vbPixels);
        box.Click = [this] { log.push_back("box.Click " + std::to_string(box.Value())); };
        bar.Change = [this] { log.push_back("bar.Change " + std::to_string(bar.Value())); };
        bar.Scroll = [this] { log.push_back("bar.Scroll " + std::to_string(bar.Value())); };
        auto mouse = [this](const std::string& who) {
            return [this, who](int b, int s, float x, float y) {
                log.push_back(who + " " + std::to_string(b) + "," + std::to_string(s) + " " +
                              std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
            };
        };
        pic.MouseDown = mouse("pic.Down");
        pic.MouseMove = mouse("pic.Move");
        pic.MouseUp = mouse("pic.Up");
        pic.Click = [this] { log.push_back("pic.Click"); };
        image.DblClick = [this] { log.push_back("img.DblClick"); };
        image.Click = [this] { log.push_back("img.Click"); };
        MouseDown = mouse("form.Down");
        MouseMove = mouse("form.Move");
        Load = [this] { log.push_back("Load"); };
    }
    forms::CheckBox box;
    forms::HScrollBar bar;
    forms::PictureBox pic;
    forms::Image image;
    forms::Shape shape;
    std::vector<std::string> log;
};

class Runtime : public ::testing::Test {
protected:
    doubles::Log calls;
    doubles::Toolkit toolkit{calls};
    doubles::Clock clock;
    doubles::Random random;
    forms::Runtime rt{toolkit, clock, random};
};

TEST_F(Runtime, ValuesSetInCodeRunTheirHandlersOnlyWhenTheyChange) {
    Probe f(rt);
    f.box.setValue(0);
    f.box.setValue(2);
    f.box.setValue(2);
    EXPECT_THROW(f.box.setValue(3), forms::Failure);
    EXPECT_THROW(f.box.setValue(-1), forms::Failure);
    f.bar.setValue(700);
    f.bar.setValue(1500);
    EXPECT_THROW(f.bar.setValue(99), forms::Failure);
    EXPECT_THROW(f.bar.setValue(2001), forms::Failure);
    EXPECT_EQ(f.box.Value(), 2);
    EXPECT_EQ(f.bar.Value(), 1500);
    EXPECT_EQ(f.log, (std::vector<std::string>{"box.Click 2", "bar.Change 1500"}));
}

TEST_F(Runtime, UserInputOnCheckBoxAndScrollBar) {
    Probe f(rt);
    f.box.userClick();  // 0 -> 1
    f.box.setValue(2);
    f.box.userClick();  // grayed -> 0
    // A thumb drag: Scroll while it moves, one Change at its end.
    f.bar.userScroll(800);
    f.bar.userScroll(5000);  // kept inside the range
    f.bar.userChange(2000);
    f.bar.userChange(1999);  // an arrow click
    f.bar.userScroll(1999);  // a drag that ends where it began changes nothing
    f.bar.userChange(1999);
    EXPECT_EQ(f.log, (std::vector<std::string>{"box.Click 1", "box.Click 2", "box.Click 0", "bar.Scroll 800",
                                               "bar.Scroll 2000", "bar.Change 2000", "bar.Change 1999"}));
}

TEST_F(Runtime, TimerIntervalsAndSwitch) {
    Probe f(rt);
    forms::Timer t(f, "T", 500);
    EXPECT_TRUE(t.ticking());
    t.setInterval(0);
    EXPECT_FALSE(t.ticking());
    EXPECT_THROW(t.setInterval(65536), forms::Failure);
    EXPECT_THROW(t.setInterval(-1), forms::Failure);
    t.setInterval(65535);
    t.setEnabled(false);
    EXPECT_FALSE(t.ticking());
    EXPECT_EQ(t.Interval(), 65535);
}

TEST_F(Runtime, FormsAreCreatedOnFirstReferenceWithTheirLoadBeforeItCompletes) {
    forms::FormRef<Probe> ref;
    EXPECT_FALSE(ref.exists());
    Probe& f = ref.get(rt);
    EXPECT_EQ(f.log, std::vector<std::string>{"Load"});
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(&ref.get(rt), &f);
    EXPECT_EQ(f.log.size(), 1u);
    EXPECT_EQ(calls, std::vector<std::string>{"create Probe"});
}

TEST_F(Runtime, UnloadCanBeCancelled) {
    Probe f(rt);
    EXPECT_TRUE(f.requestUnload());
    f.Unload = [](int& cancel) { cancel = 1; };
    EXPECT_FALSE(f.requestUnload());
}

TEST_F(Runtime, MouseGoesToWhatTookThePressInItsScale) {
    Probe f(rt);
    f.create();
    f.log.clear();
    using M = forms::Form::Mouse;
    // A press on the picture box, a drag out of it, a release outside: all to the box,
    // in its pixels; no click, since the release is outside.
    f.mouseInput(M::Down, 1, 1, 0, 5, 45);
    f.mouseInput(M::Move, 0, 1, 1, 150, 300);
    f.mouseInput(M::Up, 1, 0, 0, 150, 300);
    // A press on the bare surface, and on a shape, which passes it on: the form, in twips.
    f.mouseInput(M::Down, 2, 2, 0, 70, 5);
    f.mouseInput(M::Up, 2, 0, 0, 70, 5);
    f.mouseInput(M::Down, 1, 1, 0, 10, 210);
    f.mouseInput(M::Up, 1, 0, 0, 10, 210);
    // A move with no button goes to whatever is under the pointer.
    f.mouseInput(M::Move, 0, 0, 0, 30, 60);
    f.mouseInput(M::Move, 0, 0, 0, 200, 300);
    // A click inside the box.
    f.mouseInput(M::Down, 1, 1, 0, 30, 60);
    f.mouseInput(M::Up, 1, 0, 0, 31, 61);
    EXPECT_EQ(f.log, (std::vector<std::string>{
                         "pic.Down 1,0 5,5", "pic.Move 1,1 150,260", "pic.Up 1,0 150,260",
                         "form.Down 2,0 1050,75", "form.Down 1,0 150,3150",
                         "pic.Move 0,0 30,20", "form.Move 0,0 3000,4500",
                         "pic.Down 1,0 30,20", "pic.Up 1,0 31,21", "pic.Click"}));
}

TEST_F(Runtime, DoubleClickFollowsTheFirstClickAndClicksOnce) {
    Probe f(rt);
    f.create();
    f.log.clear();
    using M = forms::Form::Mouse;
    // On the image, which handles double-clicks: Click, then DblClick, and no second Click.
    f.mouseInput(M::Down, 1, 1, 0, 12, 52);
    f.mouseInput(M::Up, 1, 0, 0, 12, 52);
    f.mouseInput(M::DoubleClick, 1, 1, 0, 12, 52);
    f.mouseInput(M::Up, 1, 0, 0, 12, 52);
    // On the picture box, which doesn't: the second press is a press, its release no click.
    f.mouseInput(M::Down, 1, 1, 0, 30, 60);
    f.mouseInput(M::Up, 1, 0, 0, 30, 60);
    f.mouseInput(M::DoubleClick, 1, 1, 0, 30, 60);
    f.mouseInput(M::Up, 1, 0, 0, 30, 60);
    // The next plain click clicks again.
    f.mouseInput(M::Down, 1, 1, 0, 30, 60);
    f.mouseInput(M::Up, 1, 0, 0, 30, 60);
    EXPECT_EQ(f.log, (std::vector<std::string>{"img.Click", "img.DblClick", "pic.Down 1,0 30,20", "pic.Up 1,0 30,20",
                                               "pic.Click", "pic.Down 1,0 30,20", "pic.Up 1,0 30,20",
                                               "pic.Down 1,0 30,20", "pic.Up 1,0 30,20", "pic.Click"}));
}

TEST(Colours, ComponentsAreClampedAndRedIsLow) {
    EXPECT_EQ(forms::RGB(9, 49, 15), 0x000F3109u);
    EXPECT_EQ(forms::RGB(304, 255, 50), 0x0032FFFFu);
    EXPECT_EQ(forms::RGB(230, 464, 230), 0x00E6FFE6u);
}

TEST(Skipping, AFailingStatementIsSkippedAndAFailingConditionRunsWhatItGuards) {
    std::vector<int> ran;
    auto fail = []() -> bool { throw forms::Failure("x"); };
    forms::skip([&] {
        ran.push_back(1);
        fail();
        ran.push_back(2);
    });
    forms::skip([&] {
        if (forms::holds(fail)) ran.push_back(3);
    });
    forms::skip([&] {
        if (forms::holds([] { return false; })) ran.push_back(4);
    });
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_THROW(forms::skip([] { throw std::logic_error("not a run-time failure"); }), std::logic_error);
}

// A frame is composed into the window's bitmap, which still holds the last frame.
TEST_F(Runtime, ARenderSetsEveryPixelWhateverTheSurfaceHeld) {
    struct Boxed : forms::Form {
        explicit Boxed(forms::Runtime& rt) : Form(rt, "Boxed"), pic(*this, "Pic"), band(pic, "Band") {
            BackColor = forms::RGB(1, 2, 3);
            band.Move(0, 15, 60, 15);  // pixels 0..3, 1
            band.DrawMode = 9;
            band.FillStyle = 0;
            band.BorderStyle = 0;
            band.FillColor = forms::RGB(0x0F, 0xF0, 0x3C);
        }
        forms::PictureBox pic;
        forms::Shape band;
    } f(rt);
    f.create();
    forms::Surface picture(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) picture.setPixel(x, y, forms::RGB(10 * x + 100, 20 * y + 50, 200 - x - y));
    f.pic.setPicture(picture);
    for (const int width : {4, 6}) {  // the picture covers the whole form, or leaves a strip of it
        SCOPED_TRACE(width);
        forms::Surface fresh(width, 3), stale(width, 3, forms::RGB(250, 7, 99));
        f.render(fresh);
        f.render(stale);
        EXPECT_EQ(stale, fresh);
        EXPECT_EQ(fresh.pixel(2, 0), picture.pixel(2, 0));
        EXPECT_EQ(fresh.pixel(2, 1), picture.pixel(2, 1) & f.band.FillColor);
        EXPECT_EQ(fresh.pixel(width - 1, 2), width == 4 ? picture.pixel(3, 2) : f.BackColor);
    }
}

// What is drawn on a picture box stays over its picture, in the order drawn, however
// much is drawn before the next Cls, and Cls shows the bare picture again.
TEST_F(Runtime, DrawingOnAPictureBoxStaysOverItsPictureUntilCls) {
    struct Boxed : forms::Form {
        explicit Boxed(forms::Runtime& rt) : Form(rt, "Boxed"), pic(*this, "Pic") {}
        forms::PictureBox pic;
    } f(rt);
    f.create();
    constexpr int W = 40, H = 30;
    for (const bool transparent : {false, true}) {
        forms::Surface picture(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) picture.setPixel(x, y, forms::RGB(6 * x, 8 * y, x == y ? 255 : 90));
        f.pic.setPicture(picture, transparent, forms::RGB(0, 0, 255));
        f.pic.setScaleMode(forms::vbPixels);
        // 1 dot, then well past the point where a box keeps a full image instead of dots.
        for (const int dots : {1, W * H / 16 - 1, W * H / 16 + 1, W * H}) {
            SCOPED_TRACE(testing::Message() << "transparent " << transparent << ", dots " << dots);
            forms::Surface expected = picture;
            for (int i = 0; i < dots; ++i) {
                const int x = (i * 7) % (W + 4) - 2, y = (i * 11) % (H + 4) - 2;  // some fall off the edges
                const forms::Colour c = forms::RGB(i % 256, 255 - i % 256, 7);
                f.pic.Circle(x, y, 0, c);
                expected.setPixel(x, y, c);
            }
            EXPECT_EQ(f.pic.image(), expected);
            // The box's back colour shows where a transparent picture's key is.
            forms::Surface shown(W, H), reference(W, H, f.pic.BackColor);
            f.render(shown);
            reference.draw(expected, 0, 0, transparent, forms::RGB(0, 0, 255));
            EXPECT_EQ(shown, reference);
            f.pic.Cls();
            EXPECT_EQ(f.pic.image(), picture);
        }
    }
}

// A surface keeps what it composes in a 32-bit bitmap's layout; its colours come and go
// in the run time's.
TEST(Surfaces, PixelsAreKeptAsABitmapHoldsThem) {
    std::uint32_t bits[6] = {};
    forms::Surface view = forms::Surface::over(bits, 3, 2);
    view.fill(forms::RGB(0x11, 0x22, 0x33));
    view.setPixel(1, 0, forms::RGB(0xAA, 0xBB, 0xCC));
    view.maskRect(0, 1, 3, 2, forms::RGB(0xF0, 0x0F, 0xFF));
    forms::Surface keyed(2, 1, forms::RGB(9, 9, 9));
    keyed.setPixel(0, 0, forms::RGB(1, 2, 3));
    view.draw(keyed, 2, 0, true, forms::RGB(1, 2, 3));
    EXPECT_EQ(bits[0], 0x00112233u);
    EXPECT_EQ(bits[1], 0x00AABBCCu);
    EXPECT_EQ(bits[2], 0x00112233u);  // the key colour is left out
    EXPECT_EQ(bits[3], 0x00100233u);
    EXPECT_EQ(view.pixel(1, 0), forms::RGB(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(view.pixel(0, 1), forms::RGB(0x10, 0x02, 0x33));

    // A copy owns its pixels; an assignment keeps the room of the surface assigned to.
    forms::Surface copy = view;
    copy.setPixel(0, 0, 0);
    EXPECT_EQ(bits[0], 0x00112233u);
    forms::Surface same(3, 2);
    const std::uint32_t* room = same.bits();
    same = view;
    EXPECT_EQ(same.bits(), room);
    EXPECT_EQ(same, view);
}

TEST(Bitmaps, RoundTripThroughTheFileFormat) {
    forms::Surface s(5, 3, forms::RGB(1, 2, 3));
    s.setPixel(4, 0, forms::RGB(200, 100, 50));
    s.setPixel(0, 2, forms::RGB(7, 8, 9));
    EXPECT_EQ(forms::decodeBitmap(forms::encodeBitmap(s)), s);
    EXPECT_THROW(forms::decodeBitmap({'B', 'M', 0, 0}), forms::Failure);
    EXPECT_THROW(forms::decodeBitmap({}), forms::Failure);
}

}  // namespace
