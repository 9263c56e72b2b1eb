// Mouse handling of the tree picture: the drag, the toolbar's place, the pointer and
// the settings write on release.
#include <gtest/gtest.h>

#include "doubles.h"

namespace {

using Mouse = forms::Form::Mouse;

// These are twips, -2 and -24 pixels at 15 twips per pixel. The designed place stays the same
// number of twips at 12 per pixel, so the 120 dpi case can start from it too.
constexpr float kLeft = -30, kTop = -360;  // the designed place, with no settings file

void down(Form7& tree, int button, int x, int y, int shift = 0) { tree.mouseInput(Mouse::Down, button, button, shift, x, y); }
// A move has no button of its own, so 0 goes in that place and `buttons` is the set held: 1 for
// left, 2 for right, 4 for middle, 3 for left and right together.
void move(Form7& tree, int buttons, int x, int y, int shift = 0) { tree.mouseInput(Mouse::Move, 0, buttons, shift, x, y); }
void up(Form7& tree, int button, int x, int y) { tree.mouseInput(Mouse::Up, button, 0, 0, x, y); }

TEST(TreeMouse, ToolbarStandsOverTheUpperRightOfTheTree) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    w.clock.now = 777.25f;
    move(tree, 0, 200, 100);
    Form2& bar = w.f2();
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(tree.pShwFrm2Tmr, 777.25f);
    // The tree is 5955 by 7785 twips. The toolbar goes 7% of the height down, 7785 * 0.07 =
    // 544.95, and the width divided by 1.4 across, 5955 / 1.4 = 4253.5714.
    EXPECT_NEAR(bar.Top() - tree.Top(), 544.95, 1e-3);
    EXPECT_NEAR(bar.Left() - tree.Left(), 4253.5714, 1e-3);
    // The sum is formed in double and narrowed once, so that rounding in the expected value stays
    // within the float comparison.
    EXPECT_FLOAT_EQ(bar.Top(), static_cast<float>(kTop + 7785 * 0.07));
    EXPECT_FLOAT_EQ(bar.Left(), static_cast<float>(kLeft + 5955 / 1.4));

    // Shown again on every move, visible or not.
    const size_t shows = w.calls("Form2.Show").size();
    move(tree, 0, 201, 100);
    EXPECT_EQ(w.calls("Form2.Show").size(), shows + 1);
}

TEST(TreeMouse, MoveSwitchesTheAutoHideBackOn) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    tree.Timer3.setEnabled(false);
    move(tree, 0, 10, 10);
    EXPECT_TRUE(tree.Timer3.Enabled());
}

TEST(TreeMouse, DragsOnlyWithTheLeftButtonAlone) {
    struct Case {
        int button, buttons, shift;
        float tpp;
        bool drags;
        const char* what;
    };
    // What decides is the set of buttons held during the move, which must be exactly the left one;
    // Shift and Ctrl play no part. A left press followed by a move with both buttons held
    // therefore drags nothing.
    const Case cases[] = {
        {1, 1, 0, 15, true, "left"},
        {1, 1, 1, 15, true, "left with Shift"},
        {1, 1, 2, 15, true, "left with Ctrl"},
        {1, 1, 0, 12, true, "left at 120 dpi"},
        {1, 3, 0, 15, false, "left and right"},
        {2, 2, 0, 15, false, "right"},
        {4, 4, 0, 15, false, "middle"},
        {1, 0, 0, 15, false, "no button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doubles::World w;
        w.toolkit.tppX = w.toolkit.tppY = c.tpp;
        w.start();
        Form7& tree = w.f7();
        down(tree, c.button, 100, 200, c.shift);
        // The press changes the pointer for whichever button is used, even where no drag can
        // follow.
        EXPECT_EQ(tree.PictureTree.MousePointer(), forms::vbCustom);
        move(tree, c.buttons, 110, 195, c.shift);
        // The pointer went 10 pixels right and 5 up, which at 15 twips per pixel shifts the window
        // by +150 and -75.
        EXPECT_FLOAT_EQ(tree.Left(), c.drags ? kLeft + 10 * c.tpp : kLeft);
        EXPECT_FLOAT_EQ(tree.Top(), c.drags ? kTop - 5 * c.tpp : kTop);
        EXPECT_TRUE(w.f2().Visible());
    }
}

TEST(TreeMouse, DragStartIsTheNearestWholePixel) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    struct Case {
        float x, y;
        int wholeX, wholeY;
    };
    // Halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12, 396.5 gives 396 and -0.5
    // gives 0. Rounding halves upward would fail the first and the last of these.
    for (const Case& c : {Case{10.5f, 11.5f, 10, 12}, Case{2.4f, 2.6f, 2, 3}, Case{-0.5f, 396.5f, 0, 396}}) {
        // The helpers take whole pixels, so the fractional places go straight to the handler. The
        // right button is enough here, since a press with it stores the start as well.
        tree.PictureTree_MouseDown(forms::vbRightButton, 0, c.x, c.y);
        EXPECT_EQ(tree.DragStartX, c.wholeX) << c.x;
        EXPECT_EQ(tree.DragStartY, c.wholeY) << c.y;
    }
    // The drag measures from the stored whole pixel: (20 - 0) and (400 - 396) pixels.
    tree.PictureTree_MouseMove(forms::vbLeftButton, 0, 20, 400);
    // In twips this is 20 * 15 = 300 and 4 * 15 = 60. Measuring from the unrounded 396.5 would
    // give 52.5 for the second.
    EXPECT_FLOAT_EQ(tree.Left(), kLeft + 300);
    EXPECT_FLOAT_EQ(tree.Top(), kTop + 60);
}

// Only a press on the tree starts a drag, and its release ends it: left-button moves
// that come from a press elsewhere (another copy's tree under this one, say) move
// nothing, yet still stamp, switch the auto-hide on and place the toolbar.
TEST(TreeMouse, DragsOnlyFromAPressOnTheTree) {
    struct Step {
        Mouse what;
        int button;  // the buttons held, for a move
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float dx, dy;  // pixels the window moved, all told
    };
    // Each sequence ends with a left-button move that would shift the window if a drag were
    // wrongly still on. In the second case the first move gives (110 - 100, 105 - 100) = (10, 5),
    // and after the release the move to (130, 90) must not add (30, -10). The last case measures
    // from the new press: (25 - 20, 20 - 30) = (5, -10).
    const Case cases[] = {
        {"a left move with no press first", {{Mouse::Move, 1, 3, 4}, {Mouse::Move, 1, 50, 60}}, 0, 0},
        {"press, move, release, then left moves again",
         {{Mouse::Down, 1, 100, 100}, {Mouse::Move, 1, 110, 105}, {Mouse::Up, 1, 100, 100}, {Mouse::Move, 1, 130, 90}},
         10, 5},
        {"a right click ends no less than a left one",
         {{Mouse::Down, 2, 100, 100}, {Mouse::Up, 2, 100, 100}, {Mouse::Move, 1, 130, 90}}, 0, 0},
        {"a move with no button held tells of a release elsewhere",
         {{Mouse::Down, 1, 100, 100}, {Mouse::Move, 0, 105, 100}, {Mouse::Move, 1, 130, 90}}, 0, 0},
        {"a press again starts a new drag",
         {{Mouse::Down, 1, 100, 100}, {Mouse::Up, 1, 100, 100}, {Mouse::Down, 1, 20, 30}, {Mouse::Move, 1, 25, 20}},
         5, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doubles::World w;
        w.start();
        Form7& tree = w.f7();
        // Switching the timer off and setting a known time beforehand means that the checks after
        // the loop can only be met by the moves themselves.
        tree.Timer3.setEnabled(false);
        w.clock.now = 1234;
        for (const Step& s : c.steps) {
            if (s.what == Mouse::Down) down(tree, s.button, s.x, s.y);
            if (s.what == Mouse::Move) move(tree, s.button, s.x, s.y);
            if (s.what == Mouse::Up) up(tree, s.button, s.x, s.y);
        }
        EXPECT_FLOAT_EQ(tree.Left(), kLeft + c.dx * 15);
        EXPECT_FLOAT_EQ(tree.Top(), kTop + c.dy * 15);
        EXPECT_EQ(tree.pShwFrm2Tmr, 1234.0f);
        EXPECT_TRUE(tree.Timer3.Enabled());
        EXPECT_TRUE(w.f2().Visible());
    }
}

TEST(TreeMouse, ToolbarIsPlacedBeforeTheDragOfTheSameMove) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    down(tree, forms::vbLeftButton, 100, 100);
    move(tree, forms::vbLeftButton, 110, 100);
    EXPECT_FLOAT_EQ(tree.Left(), kLeft + 150);
    // The toolbar is placed from the tree's position before this move shifts it, so it stays one
    // step behind and the 150 twips are missing here.
    EXPECT_FLOAT_EQ(w.f2().Left(), static_cast<float>(kLeft + 5955 / 1.4));
    // The next move brings it along.
    move(tree, forms::vbLeftButton, 100, 100);
    EXPECT_FLOAT_EQ(w.f2().Left(), static_cast<float>(kLeft + 150 + 5955 / 1.4));
}

TEST(TreeMouse, WhileOptionsAreOpenMovesStampAndDragButLeaveTheToolbar) {
    doubles::World w;
    w.start();
    Form7& tree = w.f7();
    w.f1().Show();
    tree.Timer3.setEnabled(false);
    // Kept so that the place can be compared exactly: the tree moves 150 twips below, and the
    // toolbar must not follow while the options are open.
    const float toolbarLeft = w.f2().Left();
    w.clock.now = 4321;
    down(tree, forms::vbLeftButton, 50, 50);
    move(tree, forms::vbLeftButton, 60, 50);
    EXPECT_FALSE(w.f2().Visible());
    EXPECT_EQ(w.f2().Left(), toolbarLeft);
    EXPECT_EQ(tree.pShwFrm2Tmr, 4321.0f);
    EXPECT_TRUE(tree.Timer3.Enabled());
    EXPECT_FLOAT_EQ(tree.Left(), kLeft + 150);
}

TEST(TreeMouse, EveryReleaseRestoresThePointerAndWritesTheSettings) {
    for (int button : {forms::vbLeftButton, forms::vbRightButton, forms::vbMiddleButton}) {
        SCOPED_TRACE(button);
        doubles::World w;
        w.start();
        Form7& tree = w.f7();
        // Starting already leaves entries in the log, so the release is judged by the increase.
        // The pointer does not move between press and release, which shows that the write does not
        // depend on a drag.
        const size_t writes = w.calls("ReplaceAll").size();
        down(tree, button, 30, 40);
        EXPECT_EQ(tree.PictureTree.MousePointer(), forms::vbCustom);
        up(tree, button, 30, 40);
        EXPECT_EQ(tree.PictureTree.MousePointer(), forms::vbDefault);
        EXPECT_EQ(w.calls("ReplaceAll").size(), writes + 1);
        EXPECT_EQ(w.calls("ReplaceAll").back(), "ReplaceAll " + w.settingsPath());
    }
}

// A toolkit whose toolbar window refuses to be shown.
class ToolbarWontShow : public doubles::Toolkit {
public:
    using doubles::Toolkit::Toolkit;
    // Only the toolbar's peer is wrapped; the other forms get the ordinary double, so starting the
    // program works as usual.
    std::unique_ptr<forms::FormPeer> createPeer(forms::Form& form) override {
        auto peer = doubles::Toolkit::createPeer(form);
        if (form.Name != "Form2") return peer;
        return std::make_unique<Refusing>(std::move(peer), form);
    }

private:
    // Everything is forwarded to the wrapped peer except becoming visible, so creation, layout and
    // hiding behave as they do with the ordinary double.
    class Refusing : public forms::FormPeer {
    public:
        Refusing(std::unique_ptr<forms::FormPeer> inner, forms::Form& form) : inner_(std::move(inner)), form_(form) {}
        std::uintptr_t hWnd() const override { return inner_->hWnd(); }
        void placeChanged() override { inner_->placeChanged(); }
        void visibleChanged() override {
            // The form's Visible value has already changed when the peer is told, so reading it
            // here tells a show from a hide.
            if (form_.Visible()) throw forms::Failure("cannot show");
            inner_->visibleChanged();
        }
        void repaint() override { inner_->repaint(); }
        void controlChanged(forms::Control& c) override { inner_->controlChanged(c); }
        std::uintptr_t dcOf(forms::PictureBox& box) override { return inner_->dcOf(box); }
        void popupMenu(forms::Menu& menu) override { inner_->popupMenu(menu); }
        int frameWidthPx() const override { return inner_->frameWidthPx(); }
        int frameHeightPx() const override { return inner_->frameHeightPx(); }

    private:
        std::unique_ptr<forms::FormPeer> inner_;
        // Only a reference is held, so the form has to outlive its peer; the wrapped peer, by
        // contrast, is owned.
        forms::Form& form_;
    };
};

TEST(TreeMouse, AToolbarThatCannotShowStopsNeitherStampNorDrag) {
    doubles::World w;
    ToolbarWontShow toolkit(w.log);
    // The World's own program is tied to its ordinary toolkit, so a second one is built with the
    // refusing toolkit and the remaining doubles, and Main is run on it directly.
    Program program(Ports{toolkit, w.clock, w.random, w.gdi, w.registry, w.shell, w.files, w.process, w.multimedia, w.screen});
    Module1::Main(program);
    Form7& tree = program.form7();
    w.clock.now = 999;
    down(tree, forms::vbLeftButton, 10, 10);
    move(tree, forms::vbLeftButton, 20, 10);
    EXPECT_EQ(tree.pShwFrm2Tmr, 999.0f);
    // The toolbar is shown before the drag within the same move, so the failure has to be caught
    // there for these 10 * 15 = 150 twips to be reached.
    EXPECT_FLOAT_EQ(tree.Left(), kLeft + 150);
}

}  // namespace
