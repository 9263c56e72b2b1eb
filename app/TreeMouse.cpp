// Mouse handling of the tree picture: drag, toolbar, settings on release.
#include <cmath>
#include <cstdint>

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form7.h"
#include "app/Module1.h"
#include "app/program.h"
#include "forms/failure.h"

using forms::holds;
using forms::skip;

namespace {

// The toolbar's place over the upper right of the tree window.
constexpr double kToolbarDown = 0.07;   // of the picture's height
constexpr double kToolbarAcross = 1.4;  // the window's width divided by this

// A pixel position as a whole number, halves to even.
std::int32_t wholePixel(float v) {
    if (!(std::fabs(v) < 2147483647.0f)) throw forms::Failure("overflow");
    return static_cast<std::int32_t>(std::lrint(v));
}

}  // namespace

void Form7::PictureTree_MouseDown(int, int, float X, float Y) {
    DragStartX = wholePixel(X);
    DragStartY = wholePixel(Y);
    Dragging = true;
    PictureTree.setMousePointer(forms::vbCustom);
}

void Form7::PictureTree_MouseMove(int Button, int, float X, float Y) {
    skip([&] {
        if (holds([&] { return !Timer3.Enabled(); })) Timer3.setEnabled(true);
    });
    skip([&] { pShwFrm2Tmr = rt.clock.Timer(); });
    skip([&] {
        if (!holds([&] { return !program.form1().Visible(); })) return;
        skip([&] { program.form2().setTop(Top() + PictureTree.Height() * kToolbarDown); });
        skip([&] { program.form2().setLeft(Left() + Width() / kToolbarAcross); });
        skip([&] { program.form2().Show(); });
    });
    // The toolbar is placed from the window's position before this move's drag. Only a
    // press on the tree starts a drag: a button pressed elsewhere (on another copy's
    // tree, say) and moved over this one moves nothing, and a move with no button held
    // tells of a release the tree never saw.
    if (Button == 0) Dragging = false;
    skip([&] {
        if (!Dragging || Button != forms::vbLeftButton) return;
        Move(Left() + (static_cast<double>(X) - DragStartX) * tppX(),
             Top() + (static_cast<double>(Y) - DragStartY) * tppY());
    });
}

void Form7::PictureTree_MouseUp(int, int, float, float) {
    Dragging = false;
    skip([&] { PictureTree.setMousePointer(forms::vbDefault); });
    skip([&] { Module1::SaveSettingsFile(program); });
}
