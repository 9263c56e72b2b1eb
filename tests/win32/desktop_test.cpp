// The forms among the desktop's windows: who owns them, which of them take the focus,
// and what a close request does.
#include "tests/win32/runtime.h"

namespace {

// A form with a single control, the check box, so the tests know which child window should hold
// the focus. The Form base is built before box, which takes *this as its parent.
struct Window : forms::Form {
    Window(forms::Runtime& rt, const char* name, bool floating) : Form(rt, name), box(*this, "Box", "Lights", 1) {
        Floating = floating;
        box.Move(370, 510, 975, 300);
        setWidth(5055);
        setHeight(3585);
    }
    forms::CheckBox box;
};

class Desktop : public RuntimeTest {
protected:
    static HWND hwnd(const forms::Form& f) { return reinterpret_cast<HWND>(f.hWnd()); }
    // A check box is a window of the class "Button", so this finds the first such child. It gives
    // null when there is none.
    static HWND box(const forms::Form& f) { return ::FindWindowExA(hwnd(f), nullptr, "Button", nullptr); }
};

TEST_F(Desktop, FormsOffTheTaskbarAreOwnedByTheProgramsHiddenWindow) {
    Window off(rt, "Off", false), on(rt, "On", false);
    on.ShowInTaskbar = true;
    off.create();
    on.create();
    ASSERT_NE(toolkit.owner(), nullptr);
    EXPECT_FALSE(::IsWindowVisible(toolkit.owner()));
    EXPECT_EQ(::GetWindow(hwnd(off), GW_OWNER), toolkit.owner());
    EXPECT_EQ(::GetWindow(hwnd(on), GW_OWNER), nullptr);
    // The form created first is the main window here, though it is the one off the taskbar.
    EXPECT_EQ(toolkit.mainWindow(), hwnd(off));
}

TEST_F(Desktop, ShowingAFormActivatesItWithTheFocusOnItsFirstControl) {
    Window main(rt, "Main", false);
    main.create();
    main.Show();
    toolkit.DoEvents();
    EXPECT_EQ(::GetActiveWindow(), hwnd(main));
    EXPECT_EQ(::GetFocus(), box(main));

    // Left and come back to, the window gives the focus back to the same control.
    Window other(rt, "Other", false);
    other.create();
    other.Show();
    toolkit.DoEvents();
    EXPECT_EQ(::GetActiveWindow(), hwnd(other));
    ::SetActiveWindow(hwnd(main));
    // There is no DoEvents in between: SetActiveWindow sends its activation messages before it
    // returns, so the focus must be back already.
    EXPECT_EQ(::GetFocus(), box(main));
}

TEST_F(Desktop, AFloatingFormIsShownAndClickedWithoutTakingTheFocus) {
    Window main(rt, "Main", false), floating(rt, "Floating", true);
    main.create();
    floating.create();
    main.Show();
    floating.Show();
    toolkit.DoEvents();
    EXPECT_TRUE(::IsWindowVisible(hwnd(floating)));
    EXPECT_EQ(::GetActiveWindow(), hwnd(main));
    // Asks the window what a left click on its client area would do. The low word carries the hit
    // test and the high word the mouse message. MA_NOACTIVATE lets the click through without
    // activating the window.
    EXPECT_EQ(::SendMessageA(hwnd(floating), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(hwnd(floating)),
                             MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    EXPECT_NE(::SendMessageA(hwnd(main), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(hwnd(main)),
                             MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
}

TEST_F(Desktop, ACloseRequestOnAFormThatIsNotTheMainWindowHidesIt) {
    // The order of creation matters: main comes first, which leaves toolbar as a form that is not
    // the main window.
    Window main(rt, "Main", false), toolbar(rt, "Toolbar", true);
    main.create();
    toolbar.create();
    main.Show();
    toolbar.Show();
    ::SendMessageA(hwnd(toolbar), WM_CLOSE, 0, 0);
    EXPECT_FALSE(toolbar.Visible());
    EXPECT_FALSE(::IsWindowVisible(hwnd(toolbar)));
    // The window is hidden, not destroyed, so the same handle can be shown again below.
    EXPECT_TRUE(::IsWindow(hwnd(toolbar)));
    EXPECT_TRUE(main.Visible());

    // A form whose Unload cancels stays as it is.
    int unloads = 0;
    // Set only now, so the first close request ran without a handler. A nonzero cancel refuses the
    // close.
    toolbar.Unload = [&](int& cancel) {
        ++unloads;
        cancel = 1;
    };
    toolbar.Show();
    ::SendMessageA(hwnd(toolbar), WM_CLOSE, 0, 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(toolbar.Visible());
}

}  // namespace
