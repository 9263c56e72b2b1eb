// The options window: its painted background, dragging, the option handlers, the
// link, closing and unloading.
#include <gtest/gtest.h>

#include "doubles.h"

namespace {

using Mouse = forms::Form::Mouse;

// The form's back colour. Painting clears from each picture pixel the bits that are set here, so
// these bits decide every painted colour the tests below expect.
constexpr forms::Colour kBack = 0x00062401;
constexpr forms::Colour kCutAway = forms::RGB(9, 49, 15);
// The cut-away colour as it looks once painted, kCutAway with the bits of kBack cleared. Red is
// the low byte: 0x0F3109 and 0x062401 give 0x0F & ~0x06 = 0x09, 0x31 & ~0x24 = 0x11 and 0x09 &
// ~0x01 = 0x08, hence 0x091108.
constexpr forms::Colour kPaintedCutAway = 0x00091108;
const std::string kSettings = "C:\\Program Files\\Glimmerack\\Glimmerack.ini";

// Draws the window into a separate surface of the background's size. Tests that look at pixels
// under a control need this; those about the background alone read f.image() directly.
forms::Surface rendered(Form1& f) {
    forms::Surface out(f.image().width(), f.image().height());
    f.render(out);
    return out;
}

// Client pixels (at 15 twips per pixel) of a bare spot of the surface and of controls.
constexpr int kBareX = 300, kBareY = 150;
constexpr int kLinkX = 100, kLinkY = 195;  // Label1
// With 15 twips to the pixel the image starts at 4685 twips, about pixel 312, and 45 twips down,
// pixel 3. It is 300 twips (20 pixels) wide, so column 320 falls inside it.
constexpr int kCloseX = 320, kCloseY = 10;  // Image1 after the load has placed it

// On a press the button goes in twice, as the one that changed and as the set now held. A move
// names no changed button, and a release leaves none held.
void press(Form1& f, int x, int y, int button = forms::vbLeftButton) { f.mouseInput(Mouse::Down, button, button, 0, x, y); }
void moveHeld(Form1& f, int x, int y, int buttons = forms::vbLeftButton) { f.mouseInput(Mouse::Move, 0, buttons, 0, x, y); }
void release(Form1& f, int x, int y, int button = forms::vbLeftButton) { f.mouseInput(Mouse::Up, button, 0, 0, x, y); }
void click(Form1& f, int x, int y) {
    press(f, x, y);
    release(f, x, y);
}

// A fresh world has no settings file, so the values are those of the form's design. The lights
// timer must agree with the scroll bar's 700 although no file set either.
TEST(OptionsWindow, WithoutSettingsFileItHoldsTheDesignedOptions) {
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.Check1.Value(), 1);
    EXPECT_EQ(f.Check2.Value(), 1);
    EXPECT_EQ(f.Check5.Value(), 1);
    EXPECT_EQ(f.Check4.Value(), 0);
    EXPECT_EQ(f.HScroll1.Value(), 700);
    EXPECT_TRUE(f.HScroll1.Enabled());
    EXPECT_EQ(w.f7().Timer1.Interval(), 700);
}

TEST(OptionsWindow, LoadPlacesTheCloseImageAtEachResolution) {
    // The outer width is the client width plus a one-pixel border on each side.
    for (auto [tpp, left] : std::vector<std::pair<float, float>>{{15, 5085 - 300 - 100}, {12, 5079 - 240 - 100}}) {
        // The client area is 5055 twips wide at both resolutions: 5055 + 2 * 15 = 5085 and 5055 +
        // 2 * 12 = 5079. The image is 20 pixels wide, so 300 or 240 twips, and stays 100 twips
        // clear of that outer width.
        SCOPED_TRACE(tpp);
        doubles::World w;
        w.toolkit.tppX = w.toolkit.tppY = tpp;
        w.start();
        EXPECT_FLOAT_EQ(w.f1().Image1.Left(), left);
        EXPECT_FLOAT_EQ(w.f1().Image1.Top(), 45);
    }
}

TEST(OptionsBackground, CutAwayColourBecomesTheCheckBoxesBackColour) {
    // Ties the two constants together, so a change to either base colour stops the test here and
    // not in the middle of a pixel loop.
    ASSERT_EQ(kCutAway & ~kBack, kPaintedCutAway);
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    const forms::Surface out = rendered(f);
    // "Startup Melody" lies wholly over the painted cut-away background: no patch.
    const forms::PixelRect box = f.Check5.pixelRect();
    // An empty rectangle would let the loops below pass without looking at a single pixel.
    ASSERT_LT(box.left, box.right);
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            ASSERT_EQ(out.pixel(x, y), f.Check5.BackColor) << x << "," << y;
            ASSERT_EQ(out.pixel(x, y), kPaintedCutAway) << x << "," << y;
        }
    // The whole top-right corner is cut-away background too.
    for (int y = 0; y < 25; ++y)
        for (int x = 60; x < out.width(); ++x) ASSERT_EQ(out.pixel(x, y), kPaintedCutAway) << x << "," << y;
    // For these three only the property is compared, not the pixels beneath them.
    for (forms::CheckBox* other : {&f.Check1, &f.Check2, &f.Check4}) EXPECT_EQ(other->BackColor, kPaintedCutAway);
}

TEST(OptionsBackground, TreeLandsSevenHundredTwipsInAtEachResolution) {
    // The source corner is (-700, 50) twips times 15 over the twips per pixel.
    struct Case {
        float tpp;
        int firstColumn;  // the first client column with a source pixel
        int rowOffset;    // picture row shown in client row 0
    };
    // At 15 twips per pixel, 700 / 15 = 46.7 puts the first picture pixel in column 47, and 50 /
    // 15 = 3.3 puts row 3 at the top. At 12 the corner grows by 15 / 12 to (-875, 62.5) twips,
    // which is 72.9 and 5.2 pixels, hence column 73 and row 5.
    for (const Case& c : {Case{15, 47, 3}, Case{12, 73, 5}}) {
        SCOPED_TRACE(c.tpp);
        doubles::World w;
        w.toolkit.tppX = w.toolkit.tppY = c.tpp;
        w.start();
        Form1& f = w.f1();
        const forms::Surface& tree = w.f7().PictureTree.picture();
        const forms::Surface& bg = f.image();
        // The strip left of the picture has no source pixels and keeps the back colour.
        for (int y = 0; y < bg.height(); ++y) {
            ASSERT_EQ(bg.pixel(0, y), kBack);
            // The last column before the picture is checked on every row, since being one pixel
            // off in the rounding would show here first.
            ASSERT_EQ(bg.pixel(c.firstColumn - 1, y), kBack) << y;
        }
        EXPECT_EQ(bg.pixel(c.firstColumn, 0), kPaintedCutAway);
        // A pixel of the tree keeps its bits but those set in the back colour.
        const int tx = 198, ty = 100;
        // The sample must lie on the tree itself. On a cut-away pixel the next checks would hold
        // for almost any offset.
        ASSERT_NE(tree.pixel(tx, ty), kCutAway);
        // At 15 twips per pixel, picture pixel (198, 100) shows at client pixel (47 + 198, 100 -
        // 3) = (245, 97). The row above it is checked as well, to pin the picture's vertical step
        // to one client row per picture row.
        EXPECT_EQ(bg.pixel(c.firstColumn + tx, ty - c.rowOffset), tree.pixel(tx, ty) & ~kBack);
        EXPECT_EQ(bg.pixel(c.firstColumn + tx, ty - c.rowOffset - 1), tree.pixel(tx, ty - 1) & ~kBack);
        // Painted once: hiding and showing keeps it.
        const forms::Surface before = bg;
        f.Show();
        f.Hide();
        f.Show();
        EXPECT_TRUE(f.image() == before);
    }
}

TEST(OptionsDrag, PressPointIsRoundedHalfToEven) {
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    struct Case {
        int button;
        float x, y;
        std::int32_t dragX, dragY;
    };
    // Ties go to the even neighbour: 100.5 gives 100 but 101.5 gives 102, and -1.5 gives -2. The
    // buttons differ from case to case because a press stores its point whichever button made it;
    // the choice of button is left to the move handler.
    for (const Case& c : {Case{1, 100.5f, 101.5f, 100, 102}, Case{2, -0.5f, 2.5f, 0, 2}, Case{4, 7.49f, 7.51f, 7, 8},
                          Case{3, -1.5f, 4500, -2, 4500}}) {
        f.Form_MouseDown(c.button, 0, c.x, c.y);
        EXPECT_EQ(f.DragStartX, c.dragX) << c.x;
        EXPECT_EQ(f.DragStartY, c.dragY) << c.y;
    }
}

TEST(OptionsDrag, LeftButtonAloneMovesTheWindowWithThePointer) {
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    f.Move(1000, 2000);
    // The size is kept to show that a drag changes the position alone.
    const float width = f.Width(), height = f.Height();

    press(f, kBareX, kBareY);  // 4500, 2250 twips
    EXPECT_EQ(f.DragStartX, 4500);
    EXPECT_EQ(f.DragStartY, 2250);
    // The window moves by the pointer's distance from the press point: 10 pixels are 150 twips, so
    // left goes from 1000 to 1150.
    moveHeld(f, kBareX + 10, kBareY + 15);
    EXPECT_FLOAT_EQ(f.Left(), 1000 + 150);
    EXPECT_FLOAT_EQ(f.Top(), 2000 + 225);
    // The press point stays as it was, so this distance too is counted from (4500, 2250) and is
    // added to the position reached by the previous move: 1150 - 1500 = -350.
    moveHeld(f, kBareX - 100, kBareY - 200);  // no bounds: off the screen is fine
    EXPECT_FLOAT_EQ(f.Left(), 1150 - 1500);
    EXPECT_FLOAT_EQ(f.Top(), 2225 - 3000);
    EXPECT_FLOAT_EQ(f.Width(), width);
    EXPECT_FLOAT_EQ(f.Height(), height);

    // Fractions of a twip are kept in the arithmetic.
    f.Move(0, 0);
    f.Form_MouseDown(1, 0, 100, 50);
    // Only the press point is rounded. The pointer's own fraction survives: 200.25 - 100 = 100.25
    // and 49.5 - 50 = -0.5.
    f.Form_MouseMove(1, 0, 200.25f, 49.5f);
    EXPECT_FLOAT_EQ(f.Left(), 100.25f);
    EXPECT_FLOAT_EQ(f.Top(), -0.5f);
}

TEST(OptionsDrag, OtherButtonStatesMoveNothing) {
    // The value is a bit set in which 1 is the left button. 3, 5 and 7 contain that bit too and
    // still must not drag, so the handler has to compare the whole value with 1 and not test the
    // bit.
    for (int buttons : {0, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(buttons);
        doubles::World w;
        w.start();
        Form1& f = w.f1();
        f.Move(1000, 2000);
        f.Form_MouseDown(1, 0, 4500, 2250);
        // With the left button alone this move would shift the window by 300 twips each way, to
        // 1300 and 2300.
        f.Form_MouseMove(buttons, 0, 4800, 2550);
        EXPECT_FLOAT_EQ(f.Left(), 1000);
        EXPECT_FLOAT_EQ(f.Top(), 2000);
    }
}

TEST(OptionsDrag, OnlyPressesOnTheBareSurfaceDrag) {
    struct Case {
        const char* what;
        int x, y;
        bool drags;
    };
    // A press on a control or a label stays with it and never reaches the form's handlers. Line1
    // takes no mouse input, so a press there counts as one on the surface.
    for (const Case& c : {Case{"Check1", 40, 40, false}, Case{"HScroll1", 170, 40, false}, Case{"Label1", kLinkX, kLinkY, false},
                          Case{"Label4", 100, 215, false}, Case{"Image1", kCloseX, kCloseY, false},
                          Case{"Line1", 50, 136, true}, Case{"surface", kBareX, kBareY, true}}) {
        SCOPED_TRACE(c.what);
        doubles::World w;
        w.start();
        Form1& f = w.f1();
        f.Move(1000, 2000);
        press(f, c.x, c.y);
        moveHeld(f, c.x + 20, c.y + 10);
        release(f, c.x + 20, c.y + 10);
        // The pointer moves 20 by 10 pixels, which is 300 by 150 twips.
        EXPECT_FLOAT_EQ(f.Left(), c.drags ? 1300 : 1000);
        EXPECT_FLOAT_EQ(f.Top(), c.drags ? 2150 : 2000);
    }
}

TEST(OptionsLights, UncheckingDisablesDelayAndHidesTheLowerBands) {
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    Form7& tree = w.f7();
    for (float k : {0.0f, 0.5f, 0.9f}) {  // light each of bands 1 to 3 in turn
        SCOPED_TRACE(k);
        // The previous pass ends with the box off. It has to be on again here, because userClick
        // toggles and the click below is meant to switch it off.
        f.Check1.setValue(1);
        // The scripted draws replace chance for the coming tick. The first one, k, falls in the
        // lower, middle or upper third of the range 0 to 1, one third for each band.
        w.random.script = {k, 0.5f, 0.5f, 0.5f};
        tree.Timer1.Tick();
        f.Check1.userClick();
        EXPECT_EQ(f.Check1.Value(), 0);
        EXPECT_FALSE(f.HScroll1.Enabled());
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(tree.band(i).Visible()) << i;
        // The click handler hides only bands 1 to 3. Band 0 is left to the timer, which hides it
        // at its next tick when the lights are off.
        EXPECT_TRUE(tree.band(0).Visible());  // until the next tick
        tree.Timer1.Tick();
        EXPECT_FALSE(tree.band(0).Visible());
    }
    f.Check1.userClick();
    EXPECT_TRUE(f.HScroll1.Enabled());
    for (int i = 0; i <= 3; ++i) EXPECT_FALSE(tree.band(i).Visible());  // back at the next tick
    // Going through 0 disables the scroll bar first. Without that step it would still be enabled
    // from the click above, and the check after the 2 would prove nothing.
    f.Check1.setValue(0);
    f.Check1.setValue(2);  // grayed, from the settings file, counts as on
    EXPECT_TRUE(f.HScroll1.Enabled());
}

TEST(OptionsLights, SettingsFileValuesRunTheHandlersDuringTheLoad) {
    struct Case {
        const char* file;
        int lights;
        bool delayEnabled;
        long interval;
    };
    // The third value in the file is the lights box and the fifth the delay. The first case shows
    // that the delay reaches the timer even when the lights are off and the scroll bar is
    // disabled.
    for (const Case& c : {Case{" 0 \r\n 0 \r\n 0 \r\n 1 \r\n 1500 \r\n 0 \r\n 0 \r\n", 0, false, 1500},
                          Case{" 0 \r\n 0 \r\n 2 \r\n 1 \r\n 100 \r\n 0 \r\n 0 \r\n", 2, true, 100}}) {
        SCOPED_TRACE(c.file);
        doubles::World w;
        w.files.files[kSettings] = c.file;
        w.start();
        EXPECT_EQ(w.f1().Check1.Value(), c.lights);
        EXPECT_EQ(w.f1().HScroll1.Enabled(), c.delayEnabled);
        EXPECT_EQ(w.f7().Timer1.Interval(), c.interval);
        EXPECT_FALSE(w.f1().Visible());
    }
}

TEST(OptionsSnow, UncheckingClearsTheFlakesAndKeepsTheTree) {
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    forms::PictureBox& box = w.f7().PictureTree;
    w.f7().Timer2.Tick();
    // Proves that the snow step has drawn something; otherwise the clearing below would be
    // compared with a picture that was bare all along.
    ASSERT_FALSE(box.image() == box.picture());
    f.Check2.userClick();
    EXPECT_EQ(f.Check2.Value(), 0);
    EXPECT_TRUE(box.image() == box.picture());
    const auto flakes = w.f7().SnowX;
    f.Check2.userClick();  // on again: nothing until the snow timer's next step
    EXPECT_TRUE(box.image() == box.picture());
    EXPECT_EQ(w.f7().SnowX, flakes);
}

TEST(OptionsDelay, EveryChangeSetsTheLightsInterval) {
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    forms::Timer& timer = w.f7().Timer1;
    f.HScroll1.setValue(1234);
    EXPECT_EQ(timer.Interval(), 1234);
    f.HScroll1.userChange(1235);  // an arrow click
    EXPECT_EQ(timer.Interval(), 1235);
    // Dragging the thumb is reported apart from a finished change, so the timer has to follow
    // both. When the thumb is let go the same 2000 arrives once more and must do no harm.
    f.HScroll1.userScroll(900);  // the thumb moving
    EXPECT_EQ(timer.Interval(), 900);
    f.HScroll1.userScroll(2000);
    EXPECT_EQ(timer.Interval(), 2000);
    f.HScroll1.userChange(2000);  // the thumb let go
    EXPECT_EQ(timer.Interval(), 2000);
    f.HScroll1.setValue(100);
    EXPECT_EQ(timer.Interval(), 100);
    // The range is 100 to 2000, both ends included. A value outside it is refused before anything
    // is stored or any handler runs, so the bar and the timer both keep 100.
    EXPECT_THROW(f.HScroll1.setValue(99), forms::Failure);
    EXPECT_THROW(f.HScroll1.setValue(2001), forms::Failure);
    EXPECT_EQ(f.HScroll1.Value(), 100);
    EXPECT_EQ(timer.Interval(), 100);
}

TEST(OptionsLink, ClickOpensTheHomePageMaximised) {
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    f.Show();
    click(f, kLinkX, kLinkY);
    // The logged arguments are the owner window, the verb, the address, no parameters, an empty
    // folder and 3, the show command for a maximised window.
    EXPECT_EQ(w.calls("ShellExecuteA"),
              std::vector<std::string>{"ShellExecuteA " + doubles::hex(f.hWnd()) + ",open," + HomePageUrl + ",null,'',3"});
    // The two windows have different handles, so the match above does show that the options window
    // is the owner.
    EXPECT_NE(f.hWnd(), w.f7().hWnd());
    // The address and the visible host name are separate constants. This keeps the label from
    // naming one site while the click opens another.
    EXPECT_EQ(std::string("https://") + HomePageHost + "/", HomePageUrl);
    EXPECT_EQ(f.Label1.Caption, HomePageHost);
}

TEST(OptionsClose, WritesTheSettingsThenHides) {
    for (bool writable : {true, false}) {
        SCOPED_TRACE(writable);
        doubles::World w;
        if (!writable) w.files.unwritable.insert(kSettings);
        w.start();
        Form1& f = w.f1();
        f.Show();
        // Entries before this mark come from the start and from Show, and would upset the
        // comparison below.
        const size_t mark = w.log.size();
        ASSERT_NO_THROW(click(f, kCloseX, kCloseY));
        EXPECT_FALSE(f.Visible());
        std::vector<std::string> seen;
        for (size_t i = mark; i < w.log.size(); ++i)
            if (w.log[i].rfind("ReplaceAll", 0) == 0 || w.log[i].rfind("Form1.", 0) == 0) seen.push_back(w.log[i]);
        // The write is tried before the window hides, and it appears in the log even when the file
        // can't be written. A failed write neither throws nor keeps the window open; it just
        // leaves no file.
        EXPECT_EQ(seen, (std::vector<std::string>{"ReplaceAll " + kSettings, "Form1.Hide"}));
        EXPECT_EQ(w.files.files.count(kSettings), writable ? 1u : 0u);
    }
}

TEST(OptionsClose, UnloadRequestOnlyHides) {
    doubles::World w;
    w.start();
    Form1& f = w.f1();
    f.Show();
    f.Move(700, 800);
    f.Check2.setValue(0);
    f.HScroll1.setValue(1500);
    // False means that the form refused to unload. It hides instead and lives on with its position
    // and options, which the following checks read back.
    EXPECT_FALSE(f.requestUnload());
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(f.created());
    // The same object must come back, not a form newly loaded with the designed values.
    EXPECT_EQ(&w.f1(), &f);
    EXPECT_FLOAT_EQ(f.Left(), 700);
    EXPECT_FLOAT_EQ(f.Top(), 800);
    EXPECT_EQ(f.Check2.Value(), 0);
    EXPECT_EQ(f.HScroll1.Value(), 1500);
    EXPECT_FALSE(f.requestUnload());  // hidden already: still loaded
    f.Show();
    EXPECT_TRUE(f.Visible());
}

}  // namespace
