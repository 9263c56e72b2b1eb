// The toolbar's layout, keep-alive and commands, and the tree window's auto-hide tick.
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form7.h"
#include "app/Module1.h"
#include "app/program.h"
#include "forms/failure.h"
#include "sound/basSound.h"

using forms::skip;

namespace {

constexpr float kKeepAliveSeconds = 2.0f;
constexpr float kSecondsPerDay = 86400.0f;

// Whether the toolbar's keep-alive stamp lies more than two seconds back. The clock
// restarts at 0 at midnight, so a clock below the stamp is read as the next day's.
bool keepAliveExpired(float now, float stamp) {
    const float limit = static_cast<float>(stamp + kKeepAliveSeconds);
    if (now >= stamp) return now > limit;
    return static_cast<float>(now + kSecondsPerDay) > limit;
}

}  // namespace

void Form2::Form_Load() {
    ImageClose.setLeft(0);
    Picture1.setLeft(0);
    Picture2.setLeft(0);

    // The buttons' tops were laid out at 15 twips per pixel; keep their pixel places.
    const float f = static_cast<float>(tppY() / 15.0f);
    ImageClose.setTop(0);
    Picture1.setTop(Picture1.Top() * f);
    Picture2.setTop(Picture2.Top() * f);

    setWidth(Picture1.Width());
    // Room for the buttons and a strip below them, scaled from inner to outer height.
    const float outerPerInner = static_cast<float>(Height() / ScaleHeight());
    setHeight(static_cast<float>(Picture2.Height() + Picture2.Top() + 50.0f) * outerPerInner);
}

// Every move over the toolbar keeps it up.
void Form2::Form_MouseMove(int, int, float, float) { program.form7().pShwFrm2Tmr = rt.clock.Timer(); }
void Form2::ImageClose_MouseMove(int, int, float, float) { program.form7().pShwFrm2Tmr = rt.clock.Timer(); }
void Form2::Picture1_MouseMove(int, int, float, float) { program.form7().pShwFrm2Tmr = rt.clock.Timer(); }
void Form2::Picture2_MouseMove(int, int, float, float) { program.form7().pShwFrm2Tmr = rt.clock.Timer(); }

void Form2::ImageClose_Click() {
    skip([&] { Module1::SaveSettingsFile(program); });
    skip([&] { basSound::StopSound(program.ports.multimedia); });
    skip([&] { rt.toolkit.End(); });
}

void Form2::Picture1_Click() {
    program.form1().Show();
    Hide();
}

// The first press of a double-click has already opened the options window.
void Form2::Picture1_DblClick() { rt.toolkit.End(); }

// The melody menu belongs to the tree window but pops up from the toolbar, which is
// the window under the pointer. Automatic hiding stays off until the next move over
// the tree, so a dismissed menu leaves the toolbar up.
void Form2::Picture2_Click() {
    Form7& tree = program.form7();
    tree.Timer3.setEnabled(false);
    PopupMenu(tree.mFile);
}

void Form7::Timer3_Timer() {
    // The first reference creates the toolbar, hidden.
    Form2& toolbar = program.form2();
    if (!toolbar.Visible()) return;
    if (keepAliveExpired(rt.clock.Timer(), pShwFrm2Tmr)) toolbar.Hide();
}
