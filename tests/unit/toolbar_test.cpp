// The floating toolbar: layout, keep-alive and automatic hiding, commands.
#include <gtest/gtest.h>

#include <algorithm>

#include "doubles.h"

namespace {

using Mouse = forms::Form::Mouse;

// Client pixels of the toolbar: the close image, the two picture boxes, and the bare
// strip below them.
constexpr int kCloseY = 5, kOptionsY = 30, kMelodyY = 50, kSurfaceY = 65;

// A tick of the auto-hide timer, as the message loop delivers it: only while it runs.
void tick(doubles::World& w) {
    // Calling Tick directly would run the handler even with the timer switched off, so the state
    // is asked first. The melody test depends on this to show that a stopped timer leaves the
    // toolbar up.
    Form7& tree = w.f7();
    if (tree.Timer3.ticking()) tree.Timer3.Tick();
}

void moveOverTree(doubles::World& w) { w.f7().mouseInput(Mouse::Move, 0, 0, 0, 200, 100); }
void moveOverToolbar(doubles::World& w, int y = kCloseY) { w.f2().mouseInput(Mouse::Move, 0, 0, 0, 5, y); }
void clickToolbar(doubles::World& w, int y) {
    // The third argument is the set of buttons held after the event: the left one on the press,
    // none on the release.
    w.f2().mouseInput(Mouse::Down, forms::vbLeftButton, forms::vbLeftButton, 0, 5, y);
    w.f2().mouseInput(Mouse::Up, forms::vbLeftButton, 0, 0, 5, y);
}

// The log entries from `mark` on that begin with one of `prefixes`.
std::vector<std::string> since(const doubles::World& w, size_t mark, std::initializer_list<const char*> prefixes) {
    // Entries keep their log order. One that matches two prefixes is added twice, so callers
    // should pass prefixes that do not begin one another.
    std::vector<std::string> out;
    for (size_t i = mark; i < w.log.size(); ++i)
        for (const char* p : prefixes)
            if (w.log[i].rfind(p, 0) == 0) out.push_back(w.log[i]);
    return out;
}

TEST(ToolbarLayout, ButtonsKeepTheirPixelPlacesAtEachResolution) {
    struct Case {
        float tpp;
        float optionsTop, melodyTop, button, contentHeight;
    };
    // The buttons are 20 pixels square at rows 0, 22 and 44, so at 15 twips per pixel the tops are
    // 330 and 660 and the side is 300. The content height is the bottom of the last button plus 50
    // twips that do not scale: 660 + 300 + 50 = 1010, and 528 + 240 + 50 = 818.
    for (const Case& c : {Case{15, 330, 660, 300, 1010}, Case{12, 264, 528, 240, 818}}) {
        SCOPED_TRACE(c.tpp);
        doubles::World w;
        w.toolkit.tppX = w.toolkit.tppY = c.tpp;
        // The form is reached without starting the program, so the layout has to come from its own
        // load, which must not show it.
        Form2& bar = w.f2();
        EXPECT_FALSE(bar.Visible());
        EXPECT_TRUE(w.calls("Form2.Show").empty());

        for (forms::Control* button : std::initializer_list<forms::Control*>{&bar.ImageClose, &bar.Picture1, &bar.Picture2})
            EXPECT_FLOAT_EQ(button->Left(), 0) << button->Name;
        EXPECT_FLOAT_EQ(bar.ImageClose.Top(), 0);
        EXPECT_FLOAT_EQ(bar.Picture1.Top(), c.optionsTop);
        EXPECT_FLOAT_EQ(bar.Picture2.Top(), c.melodyTop);
        EXPECT_EQ(bar.Picture1.pixelRect().top, 22);
        EXPECT_EQ(bar.Picture2.pixelRect().top, 44);
        EXPECT_FLOAT_EQ(bar.ImageClose.Width(), c.button);
        EXPECT_FLOAT_EQ(bar.Picture2.Height(), c.button);

        // The outer size: the frame of the double's toolkit is 2 pixels each way, and
        // the inner height at load is the designed 1110 twips.
        EXPECT_FLOAT_EQ(bar.Width(), c.button);
        // The content height is multiplied by the outer-to-inner ratio rather than having the
        // frame added. At 15 twips per pixel that is 1010 * 1140 / 1110, about 1037.3, which
        // leaves an inner height near 1007.3 and not 1010.
        const float outerPerInner = (1110 + 2 * c.tpp) / 1110.0f;
        EXPECT_FLOAT_EQ(bar.Height(), c.contentHeight * outerPerInner);
        EXPECT_FLOAT_EQ(bar.ScaleHeight(), bar.Height() - 2 * c.tpp);
    }
}

TEST(ToolbarLayout, DesignedAsAPlainBoxWithTips) {
    doubles::World w;
    Form2& bar = w.f2();
    EXPECT_EQ(bar.BorderStyle, 1);
    EXPECT_FALSE(bar.ControlBox);
    EXPECT_FALSE(bar.ShowInTaskbar);
    EXPECT_EQ(bar.Caption, "");
    EXPECT_EQ(bar.BackColor, 0x0034373Du);
    EXPECT_EQ(bar.ImageClose.ToolTipText, "Close");
    EXPECT_EQ(bar.Picture1.ToolTipText, "Options");
    EXPECT_EQ(bar.Picture2.ToolTipText, "Play Christmas Melody");
}

TEST(ToolbarKeepAlive, HidesAtTheFirstTickMoreThanTwoSecondsAfterTheStamp) {
    struct Case {
        float stamp, tickAt;
        bool stays;
        const char* what;
    };
    // The clock counts seconds since midnight, so a tick value below the stamp means the day has
    // turned and 86400 must be added: 0.4 - 86399.5 + 86400 = 0.9 s. The limit itself still counts
    // as alive; only more than 2 s hides. With the timer's 500 ms interval, the hiding can
    // therefore come up to about half a second after the limit.
    const Case cases[] = {
        {36000.0f, 36001.5f, true, "1.5 s"},
        {36000.0f, 36000.0f + 2.0f, true, "exactly 2 s"},
        {36000.0f, 36002.5f, false, "the tick after 2 s"},
        {36000.3f, 36000.3f + 2.0f, true, "exactly 2 s, fractional stamp"},
        {36000.3f, 36002.8f, false, "2.5 s, fractional stamp"},
        {86399.5f, 0.4f, true, "0.9 s across midnight"},
        {86399.5f, 1.5f, true, "exactly 2 s across midnight"},
        {86399.5f, 1.6f, false, "2.1 s across midnight"},
        {86000.0f, 0.0f, false, "a stamp from the evening before"},
        {86000.0f, 36000.0f, false, "a stamp from the day before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doubles::World w;
        w.start();
        // The clock is set before the move because the move copies it into the stamp.
        w.clock.now = c.stamp;
        moveOverTree(w);
        ASSERT_TRUE(w.f2().Visible());
        w.clock.now = c.tickAt;
        tick(w);
        EXPECT_EQ(w.f2().Visible(), c.stays);
    }
}

TEST(ToolbarKeepAlive, EveryPartOfTheToolbarStamps) {
    doubles::World w;
    w.start();
    moveOverTree(w);
    float now = 40000;
    for (int y : {kCloseY, kOptionsY, kMelodyY, kSurfaceY}) {
        SCOPED_TRACE(y);
        // Each part is visited 1.5 s after the one before, inside the 2 s limit, while the whole
        // round takes far longer than one stamp would last.
        w.clock.now = now += 1.5f;
        moveOverToolbar(w, y);
        // Visibility alone would miss one part that fails to stamp, because the previous stamp
        // would be only 1.5 s old at the tick. Hence the stamp is compared as well.
        EXPECT_EQ(w.f7().pShwFrm2Tmr, now);
        tick(w);
        EXPECT_TRUE(w.f2().Visible());
    }
    // No more moves: it goes although the pointer rests on it.
    w.clock.now = now + 2.5f;
    tick(w);
    EXPECT_FALSE(w.f2().Visible());
}

TEST(ToolbarKeepAlive, TickFindingItHiddenDoesNothing) {
    doubles::World w;
    w.start();
    w.f2();
    // The stamp is long overdue, so only the toolbar's being hidden can keep the handler from
    // acting. The unchanged log length shows that not even a redundant Hide is issued.
    w.f7().pShwFrm2Tmr = 100;
    w.clock.now = 50000;
    const size_t mark = w.log.size();
    tick(w);
    EXPECT_FALSE(w.f2().Visible());
    EXPECT_EQ(w.log.size(), mark);
}

TEST(ToolbarKeepAlive, FirstTickCreatesTheToolbarHiddenAndLaidOut) {
    // A tree window of its own, whose load cannot have referred to the toolbar.
    doubles::World w;
    Form7 tree(w.program);
    ASSERT_FALSE(w.program.form2Exists());
    // The handler is called directly, whether or not this tree's timer runs. Merely asking about
    // the toolbar creates it, and its load places the second picture box at 44 * 15 = 660 twips
    // without showing the window.
    tree.Timer3_Timer();
    ASSERT_TRUE(w.program.form2Exists());
    EXPECT_FALSE(w.f2().Visible());
    EXPECT_FLOAT_EQ(w.f2().Picture2.Top(), 660);
    EXPECT_TRUE(w.calls("Form2.Show").empty());
}

TEST(ToolbarMelody, DismissedMenuKeepsItUpUntilTheNextMoveOverTheTree) {
    doubles::World w;
    w.start();
    w.clock.now = 1000;
    moveOverTree(w);
    const size_t mark = w.log.size();
    clickToolbar(w, kMelodyY);
    // Opening the menu switches the auto-hide timer off, and dismissing the menu does not switch
    // it back on.
    EXPECT_FALSE(w.f7().Timer3.Enabled());
    // Popped up from the toolbar's own window, with nothing chosen.
    EXPECT_EQ(since(w, mark, {"Form", "Popup"}), std::vector<std::string>{"Form2.PopupMenu File"});

    // The gaps are far beyond 2 s, yet nothing hides because the timer is off. Moves over the
    // toolbar renew the stamp but do not restart the timer; only a move over the tree does that.
    for (float t : {1010.0f, 1100.0f, 5000.0f}) {
        w.clock.now = t;
        moveOverToolbar(w);
        tick(w);
        EXPECT_TRUE(w.f2().Visible()) << t;
    }
    EXPECT_FALSE(w.f7().Timer3.Enabled());

    w.clock.now = 6000;
    moveOverTree(w);
    EXPECT_TRUE(w.f7().Timer3.Enabled());
    // Counted from the new stamp at 6000, 6002 is exactly at the limit and stays, and 6002.5 is
    // past it.
    w.clock.now = 6002;
    tick(w);
    EXPECT_TRUE(w.f2().Visible());
    w.clock.now = 6002.5f;
    tick(w);
    EXPECT_FALSE(w.f2().Visible());
}

TEST(ToolbarClose, WritesStopsAndEndsInThatOrder) {
    for (bool writable : {true, false}) {
        SCOPED_TRACE(writable);
        doubles::World w;
        w.start();
        moveOverTree(w);
        // Known old contents let the test tell a real write from a mere attempt.
        w.files.files[w.settingsPath()] = "old";
        if (!writable) w.files.unwritable.insert(w.settingsPath());
        const size_t mark = w.log.size();
        clickToolbar(w, kCloseY);
        // The same sequence is expected when the file cannot be written: the attempt is logged,
        // its failure is swallowed, and the sound is still stopped before the program ends.
        EXPECT_EQ(since(w, mark, {"ReplaceAll", "mci", "PlaySoundA", "End"}),
                  (std::vector<std::string>{"ReplaceAll " + w.settingsPath(), "mci close filename",
                                            "PlaySoundA null,0x12010", "End"}));
        if (writable)
            EXPECT_NE(w.files.files[w.settingsPath()], "old");
        else
            EXPECT_EQ(w.files.files[w.settingsPath()], "old");
    }
}

TEST(ToolbarOptions, ClickOpensOptionsAndHidesTheToolbar) {
    doubles::World w;
    w.start();
    moveOverTree(w);
    const size_t mark = w.log.size();
    clickToolbar(w, kOptionsY);
    EXPECT_TRUE(w.f1().Visible());
    EXPECT_FALSE(w.f2().Visible());
    // The options window is shown before the toolbar is hidden. The mark was taken after the move
    // over the tree, so that move's Form2.Show is not in the list.
    EXPECT_EQ(since(w, mark, {"Form1.", "Form2."}), (std::vector<std::string>{"Form1.Show", "Form2.Hide"}));

    // While the options window is up, moves over the tree leave the toolbar hidden and
    // the ticks find nothing to do.
    moveOverTree(w);
    w.clock.now += 10;
    tick(w);
    EXPECT_FALSE(w.f2().Visible());
}

TEST(ToolbarOptions, DoubleClickEndsWithoutWritingOrStopping) {
    doubles::World w;
    w.start();
    moveOverTree(w);
    const size_t mark = w.log.size();
    clickToolbar(w, kOptionsY);
    // Windows reports a double-click after a complete first click, so by now the options window is
    // open and the toolbar hidden. The second press then ends the program at once, without the
    // settings write and the sound stop that the close image performs.
    w.f2().mouseInput(Mouse::DoubleClick, forms::vbLeftButton, forms::vbLeftButton, 0, 5, kOptionsY);
    EXPECT_EQ(since(w, mark, {"ReplaceAll", "mci", "PlaySoundA", "End"}), std::vector<std::string>{"End"});
    EXPECT_TRUE(w.f1().Visible());
}

}  // namespace
