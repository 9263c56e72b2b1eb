// The run time's forms as real windows: styles, places, native controls and timers.
#include "tests/win32/runtime.h"

namespace {

struct TestForm : forms::Form {
    explicit TestForm(forms::Runtime& rt)
        : Form(rt, "TestForm"), box(*this, "Box", "Lights", 1), bar(*this, "Bar", 100, 2000, 700),
          timer(*this, "Tick", 20) {
        box.Move(370, 510, 975, 300);
        bar.Move(2150, 510, 885, 240);
        // The handlers capture `this`, so the form must stay where it was built. They are attached
        // after the controls have their initial values, so the check box starting at 1 adds
        // nothing to `clicks`.
        timer.Tick = [this] { ++ticks; };
        box.Click = [this] { ++clicks; };
    }
    forms::CheckBox box;
    forms::HScrollBar bar;
    forms::Timer timer;
    int ticks = 0, clicks = 0;
};

class Windows : public RuntimeTest {
protected:
    HWND child(TestForm& f, const char* cls) {
        // Finds the first child of the class, which is enough as the form has one check box and
        // one scroll bar.
        return ::FindWindowExA(reinterpret_cast<HWND>(f.hWnd()), nullptr, cls, nullptr);
    }
};

TEST_F(Windows, TwipsPerPixelFollowTheScreen) {
    HDC screen = ::GetDC(nullptr);
    EXPECT_FLOAT_EQ(toolkit.TwipsPerPixelX(), 1440.0f / ::GetDeviceCaps(screen, LOGPIXELSX));
    ::ReleaseDC(nullptr, screen);
}

TEST_F(Windows, BorderlessToolWindowStandsAtItsTwips) {
    TestForm f(rt);
    f.BorderStyle = 0;
    // Place and size are set before the window exists, so create() has to apply the values stored
    // so far.
    f.Move(-30, -360);
    f.setWidth(397 * toolkit.TwipsPerPixelX());
    f.setHeight(519 * toolkit.TwipsPerPixelY());
    f.create();
    HWND hwnd = reinterpret_cast<HWND>(f.hWnd());
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    f.Show();
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    const LONG style = ::GetWindowLongA(hwnd, GWL_STYLE), ex = ::GetWindowLongA(hwnd, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_BORDER | WS_SYSMENU));
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    RECT r;
    ::GetWindowRect(hwnd, &r);
    // The fixed twips fall on these pixels only at 15 twips per pixel: -30 / 15 = -2 and -360 / 15
    // = -24. The size was multiplied by the screen's own factor, so it is checked at every
    // resolution.
    if (toolkit.TwipsPerPixelX() == 15) {
        EXPECT_EQ(r.left, -2);
        EXPECT_EQ(r.top, -24);
    }
    EXPECT_EQ(r.right - r.left, 397);
    EXPECT_EQ(r.bottom - r.top, 519);
    f.Hide();
    EXPECT_FALSE(::IsWindowVisible(hwnd));
}

TEST_F(Windows, FixedSingleBorderHasNoTitleBar) {
    TestForm f(rt);
    f.BorderStyle = 1;
    f.designClientSize(5055, 3585);
    f.create();
    HWND hwnd = reinterpret_cast<HWND>(f.hWnd());
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so a bordered window has part of it
    // set. Only comparing the whole mask shows that there is no title bar.
    EXPECT_NE(::GetWindowLongA(hwnd, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(::GetWindowLongA(hwnd, GWL_STYLE) & WS_BORDER);
    RECT client;
    ::GetClientRect(hwnd, &client);
    // At 15 twips per pixel 5055 is exactly 337 pixels, but at 12 it is 421.25, hence the
    // tolerance of one pixel.
    EXPECT_NEAR(client.right * toolkit.TwipsPerPixelX(), 5055, toolkit.TwipsPerPixelX());
    EXPECT_NEAR(f.ScaleHeight(), 3585, toolkit.TwipsPerPixelY());
    EXPECT_GT(f.Height(), f.ScaleHeight());
}

TEST_F(Windows, NativeControlsFollowTheirValues) {
    TestForm f(rt);
    f.BorderStyle = 1;
    f.designClientSize(5055, 3585);
    f.create();
    HWND box = child(f, "Button"), bar = child(f, "ScrollBar");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    f.box.setValue(2);
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    // Setting the value from code raises Click just as a user's click does.
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(::GetScrollPos(bar, SB_CTL), 700);
    f.bar.setValue(1500);
    EXPECT_EQ(::GetScrollPos(bar, SB_CTL), 1500);
    f.bar.setEnabled(false);
    EXPECT_FALSE(::IsWindowEnabled(bar));
    // A click as the user makes it: BN_CLICKED reaches the run time.
    ::SendMessageA(reinterpret_cast<HWND>(f.hWnd()), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(box));
    // A user's click on a box in the third state, 2, takes it to 0 and raises Click once.
    EXPECT_EQ(f.box.Value(), 0);
    EXPECT_EQ(f.clicks, 2);
}

TEST_F(Windows, TimersTickThroughTheMessageLoopAndStopAtZero) {
    TestForm f(rt);
    f.create();
    // Ticks arrive only while DoEvents handles messages. The loop ends at the third tick or after
    // 200 rounds, at least about 2 s, so a dead timer fails the test instead of hanging it.
    for (int i = 0; i < 200 && f.ticks < 3; ++i) {
        ::Sleep(10);
        toolkit.DoEvents();
    }
    EXPECT_GE(f.ticks, 3);
    f.timer.setInterval(0);
    toolkit.DoEvents();
    // The count is read after another DoEvents, so a tick already waiting when the interval became
    // 0 is not taken for a later one. The pause that follows spans five of the former 20 ms
    // intervals.
    const int stopped = f.ticks;
    ::Sleep(100);
    toolkit.DoEvents();
    EXPECT_EQ(f.ticks, stopped);
}

}  // namespace
