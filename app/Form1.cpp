/*
 * Builds the options window and connects its controls to handlers that act at once on the tree
 * window, which shares its light bands, snow picture and blink timer through program.form7().
 * Closing only hides the window, so its controls keep their values for the timers and the settings
 * file to read. The close picture saves those settings first. A drag runs from mouse-down, which
 * stores the press point, through the moves that follow it.
 */
#include "app/Form1.h"

#include <cmath>

#include "app/Form7.h"
#include "app/Module1.h"
#include "app/pictures.h"
#include "app/program.h"
#include "forms/failure.h"
#include "resources/ids.h"

// Form1.h declares both names extern, which gives them external linkage; a namespace-scope const
// is otherwise local to its own file.
const char* const HomePageUrl = "https://glimmerack.example.org/";
const char* const HomePageHost = "glimmerack.example.org";

namespace {
constexpr forms::Colour kBoxBack = 0x00091108;
constexpr forms::Colour kBoxText = 0x00B6DAD5;

void place(forms::Control& c, double left, double top, double width, double height) {
    c.Move(left, top, width, height);
}
void styleBox(forms::CheckBox& box) {
    box.BackColor = kBoxBack;
    box.ForeColor = kBoxText;
}
}  // namespace

// Members are built in the order Form1.h declares them, whatever the order of this list, and that
// order carries the z-order and the focus order.
Form1::Form1(Program& p)
    : Form(p.rt, "Form1"),
      program(p),
      Line1(*this, "Line1", 165, 2040, 2895, 2040, 0x00008000),
      Check1(*this, "Check1", "Lights", 1),
      Check2(*this, "Check2", "Snow", 1),
      HScroll1(*this, "HScroll1", 100, 2000, 700),
      Check4(*this, "Check4", "Run at Startup", 0),
      Check5(*this, "Check5", "Startup Melody", 1),
      Label3(*this, "Label3", "Delay"),
      Label4_1(*this, "Label4", "Glimmerack V2011"),
      Label2(*this, "Label2", "Lumiset && more Freeware"),
      Label1(*this, "Label1", HomePageHost),
      Label4_0(*this, "Label4", "Made here for the holidays. Free to share."),
      Image1(*this, "Image1") {
    BackColor = 0x00062401;
    BorderStyle = 1;
    Caption = "";
    ControlBox = false;
    ShowInTaskbar = false;
    AutoRedraw = true;
    Icon = IDI_APP;
    DefaultPosition = true;
    designClientSize(5055, 3585);

    place(Check1, 370, 510, 975, 300);
    place(Check2, 370, 930, 975, 300);
    place(Check5, 1470, 930, 1725, 300);
    place(Check4, 370, 1395, 1740, 300);
    for (forms::CheckBox* box : {&Check1, &Check2, &Check5, &Check4}) styleBox(*box);
    place(Label3, 1470, 500, 675, 300);
    Label3.ForeColor = kBoxText;
    place(HScroll1, 2150, 510, 885, 240);
    place(Label4_1, 105, 2175, 3300, 300);
    Label4_1.ForeColor = 0x00C0FFC0;
    Label4_1.Alignment = forms::Label::Center;
    place(Label2, 105, 2505, 3300, 300);
    Label2.ForeColor = 0x0020A49A;
    place(Label1, 105, 2805, 3300, 300);
    Label1.ForeColor = 0x00FFC0C0;
    Label1.Alignment = forms::Label::Center;
    Label1.FontBold = true;
    Label1.FontUnderline = true;
    Label1.MouseIcon = IDC_LINK_HAND;
    Label1.setMousePointer(forms::vbCustom);
    place(Label4_0, 105, 3180, 4335, 240);
    Label4_0.ForeColor = 0x001A847C;
    Label4_0.FontSize = 8.25f;
    Image1.setPicture(loadPicture(program, IDB_OPT_CLOSE), true, TRANSPARENT_KEY);
    // A provisional place: Form_Load sets the left edge again from the window's real width.
    Image1.setLeft(4125);
    Image1.setTop(45);
    Image1.ToolTipText = "Close";

    Load = [this] { Form_Load(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    MouseDown = [this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); };
    MouseMove = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
    // Check5 gets no Click handler: its value is read when the start-up melody is due and when the
    // settings are saved.
    Check1.Click = [this] { Check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Check4.Click = [this] { Check4_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
    Label1.Click = [this] { Label1_Click(); };
    Image1.Click = [this] { Image1_Click(); };
}

void Form1::Form_Load() {
    Image1.setLeft(Width() - Image1.Width() - 100);

    // The tree shows through the window's background: painted once into the
    // persistent image, its cut-away colour becomes the check boxes' back colour.
    const float kx = 15.0f / tppX();
    // At 15 twips per pixel both factors are 1. At 12 they are 1.25, and the offsets -700 and 50
    // become -875 and 62.5.
    const float ky = 15.0f / tppY();
    PaintPictureErase(program.form7().PictureTree.picture(), 0, 0, -700 * kx, 50 * ky);
}

// The window has no title bar: it is dragged by its own surface.
void Form1::Form_MouseDown(int, int, float X, float Y) {
    DragStartX = static_cast<std::int32_t>(std::lrint(X));
    DragStartY = static_cast<std::int32_t>(std::lrint(Y));
}

void Form1::Form_MouseMove(int Button, int, float X, float Y) {
    if (Button != forms::vbLeftButton) return;
    // X and Y are measured from the window's own corner, so their distance from the press point is
    // how far the window must travel. With Left at 1000, a press at 300 and a move to 420 give
    // 1120.
    Move(static_cast<double>(Left()) - DragStartX + X, static_cast<double>(Top()) - DragStartY + Y);
}

// Closing the options window only hides it.
void Form1::Form_Unload(int& Cancel) {
    // A non-zero Cancel stops the unload, so the window stays loaded and can be shown again.
    Cancel = 1;
    Hide();
}

void Form1::Check1_Click() {
    if (Check1.Value() == 0) {
        HScroll1.setEnabled(false);
        Form7& tree = program.form7();
        for (int i = 1; i <= 3; ++i) tree.band(i).setVisible(false);
    } else {
        // No band is shown here: the next Timer1 tick finds the box checked and lights them.
        HScroll1.setEnabled(true);
    }
}

void Form1::Check2_Click() {
    // Timer2_Timer returns before its own Cls while the box is 0, so flakes already drawn would
    // stay on the tree without this one.
    if (Check2.Value() == 0) program.form7().PictureTree.Cls();
}

void Form1::HScroll1_Change() { HScroll1_Scroll(); }

// The bar's value is the interval itself, without conversion: 700 on the bar sets 700 on Timer1.
void Form1::HScroll1_Scroll() { program.form7().Timer1.setInterval(HScroll1.Value()); }

void Form1::Label1_Click() {
    program.ports.shell.ShellExecuteA(hWnd(), "open", HomePageUrl, nullptr, "", 3 /* SW_SHOWMAXIMIZED */);
}

void Form1::Image1_Click() {
    // Each step is skipped on its own, so a save that fails still lets the window hide.
    forms::skip([&] { Module1::SaveSettingsFile(program); });
    forms::skip([&] { Hide(); });
}
