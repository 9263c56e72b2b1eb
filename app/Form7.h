// The tree window: the tree picture cut to its outline, its lights, its snow, and the
// hidden melody menu.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"

class Program;

class Form7 : public forms::Form {
public:
    explicit Form7(Program& program);

    Program& program;

    // Controls, as designed (bottom of the z-order first).
    forms::PictureBox PictureTree;
    forms::Timer Timer3;
    forms::Timer Timer2;
    forms::Timer Timer1;
    forms::Image ImageMusic;
    std::array<std::unique_ptr<forms::Shape>, 4> Shape1;
    forms::Shape& band(int index) { return *Shape1[static_cast<size_t>(index)]; }

    // The hidden menu popped up by the toolbar.
    forms::Menu mFile{"File"};
    std::array<std::unique_ptr<forms::MenuItem>, 12> mMelody;  // indexes 101 to 112
    forms::MenuItem Step1{"-"};
    forms::MenuItem mStop{"Stop"};
    forms::MenuItem& melodyItem(int index) { return *mMelody[static_cast<size_t>(index - 101)]; }

    // Members, in order.
    float pShwFrm2Tmr = 0;  // keep-alive stamp of the toolbar
    std::int32_t DragStartX = 0, DragStartY = 0;
    bool Dragging = false;  // a press on the tree began a drag that no release has ended
    std::array<double, 151> SnowX{}, SnowY{};
    float LastSnowTime = 0;
    std::vector<std::uint8_t> MelodyData;
    std::string MelodyFile;

    // Handlers.
    void Form_Load();
    void mMelody_Click(int Index);
    void mStop_Click();
    void PictureTree_MouseDown(int Button, int Shift, float X, float Y);
    void PictureTree_MouseMove(int Button, int Shift, float X, float Y);
    void PictureTree_MouseUp(int Button, int Shift, float X, float Y);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // Steps of the load that other parts of the program own.
    void LayLightBands();     // the four light bands across the picture
    void ReadSettingsFile();  // the settings read
    void KeepOnScreen();      // a place no monitor shows gives way to the design place
    void StartupSound();      // stop any sound, then the start-up melody
};
