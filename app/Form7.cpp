#include "app/Form7.h"

#include <cmath>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/pictures.h"
#include "app/program.h"
#include "forms/failure.h"
#include "resources/ids.h"

using forms::skip;

namespace {
constexpr float kDesignLeft = -30, kDesignTop = -360;  // twips: 2 and 24 pixels off the corner

const char* const kMelodyCaptions[12] = {"Joy to the World", "Merry Christmas", "Jingle Bells", "Gloria",
                                         "Holy Night",       "Halleluiah",      "Santa",        "Noel",
                                         "Manger",           "The Halls",       "Let it Snow",  "What Child"};
}

Form7::Form7(Program& p)
    : Form(p.rt, "Form7"),
      program(p),
      PictureTree(*this, "PictureTree"),
      Timer3(PictureTree, "Timer3", 500),
      Timer2(PictureTree, "Timer2", 10),
      Timer1(PictureTree, "Timer1", 500),
      ImageMusic(PictureTree, "ImageMusic") {
    BorderStyle = 0;
    Caption = "";
    ControlBox = false;
    ShowInTaskbar = false;
    Icon = IDI_APP;
    setLeft(kDesignLeft);
    setTop(kDesignTop);
    setWidth(6675);
    setHeight(8130);

    PictureTree.AutoRedraw = true;
    PictureTree.AutoSize = true;
    PictureTree.BorderStyle = 0;
    PictureTree.BackColor = 0x00FFFFFF;
    PictureTree.FillColor = 0x00FFFFFF;
    PictureTree.FillStyle = 0;
    PictureTree.MouseIcon = IDC_TREE;
    PictureTree.setLeft(252);
    PictureTree.setTop(132);
    PictureTree.setPicture(loadPicture(program, IDB_TREE));

    ImageMusic.setPicture(loadPicture(program, IDB_MUSIC), true, TRANSPARENT_KEY);
    ImageMusic.setLeft(1680);
    ImageMusic.setTop(7230);
    ImageMusic.setVisible(false);
    ImageMusic.MouseIcon = IDC_MUSIC;
    ImageMusic.setMousePointer(forms::vbCustom);
    ImageMusic.ToolTipText = "Play Christmas Melody";

    for (auto& band : Shape1) {
        band = std::make_unique<forms::Shape>(PictureTree, "Shape1");
        band->setVisible(false);
        band->BorderColor = 0x00FFFFFF;
    }

    for (int i = 0; i < 12; ++i) {
        const int index = 101 + i;
        mMelody[static_cast<size_t>(i)] = std::make_unique<forms::MenuItem>(kMelodyCaptions[i], index);
        mMelody[static_cast<size_t>(i)]->Click = [this, index] { mMelody_Click(index); };
        mFile.items.push_back(mMelody[static_cast<size_t>(i)].get());
    }
    mFile.items.push_back(&Step1);
    mStop.Click = [this] { mStop_Click(); };
    mFile.items.push_back(&mStop);

    Load = [this] { Form_Load(); };
    PictureTree.MouseDown = [this](int b, int s, float x, float y) { PictureTree_MouseDown(b, s, x, y); };
    PictureTree.MouseMove = [this](int b, int s, float x, float y) { PictureTree_MouseMove(b, s, x, y); };
    PictureTree.MouseUp = [this](int b, int s, float x, float y) { PictureTree_MouseUp(b, s, x, y); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
}

void Form7::Form_Load() {
    // Keep the music picture on its pixel at any screen resolution.
    ImageMusic.setLeft(ImageMusic.Left() * static_cast<float>(tppX() / 15.0f));
    ImageMusic.setTop(ImageMusic.Top() * static_cast<float>(tppY() / 15.0f));

    rt.random.Randomize(rt.clock.Timer());

    // The picture box fills the window from its corner and measures in pixels.
    PictureTree.setTop(0);
    PictureTree.setLeft(0);
    PictureTree.setScaleMode(forms::vbPixels);

    // The first reference to the options window creates it, hidden.
    Timer1.setInterval(program.form1().HScroll1.Value());

    LayLightBands();

    setWidth(PictureTree.Width());
    setHeight(PictureTree.Height());

    const ports::Handle region = Module1::MakeRegion(program, PictureTree);
    program.ports.gdi.SetWindowRgn(hWnd(), region, true);

    // From here on a failing step is skipped.
    skip([&] { ReadSettingsFile(); });
    skip([&] { KeepOnScreen(); });
    skip([&] { Show(); });
    skip([&] { rt.toolkit.DoEvents(); });
    skip([&] { program.ports.process.Sleep(300); });
    skip([&] { StartupSound(); });
}

void Form7::KeepOnScreen() {
    // The window's rectangle in screen pixels, rounded as the window is placed. A place
    // beyond what a pixel coordinate holds is on no monitor either.
    const double left = std::round(Left() / tppX()), top = std::round(Top() / tppY());
    const double right = left + std::round(Width() / tppX()), bottom = top + std::round(Height() / tppY());
    auto fits = [](double v) { return v >= -2147483648.0 && v <= 2147483647.0; };
    const bool representable = fits(left) && fits(top) && fits(right) && fits(bottom);
    // Some of the window on a monitor is enough: the design place itself hangs off the
    // corner. Only a window no monitor shows at all (a monitor since undocked, a file
    // edited by hand) would be out of reach, toolbar and all.
    if (representable && program.ports.screen.Shows(static_cast<int>(left), static_cast<int>(top),
                                                    static_cast<int>(right), static_cast<int>(bottom)))
        return;
    Move(kDesignLeft, kDesignTop);
}
