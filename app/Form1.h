// The options window: its controls are the program's live options.
#pragma once
#include <cstdint>

#include "forms/form.h"

class Program;

// The home page the link opens, and the label's text (the address less its scheme).
extern const char* const HomePageUrl;
extern const char* const HomePageHost;

class Form1 : public forms::Form {
public:
    explicit Form1(Program& program);

    Program& program;

    // Controls, as designed (bottom of the z-order first).
    forms::Line Line1;
    // The controls that take the focus come in their focus order.
    forms::CheckBox Check1;  // "Lights"
    forms::CheckBox Check2;  // "Snow"
    forms::HScrollBar HScroll1;
    forms::CheckBox Check4;  // "Run at Startup"
    forms::CheckBox Check5;  // "Startup Melody"
    forms::Label Label3;     // "Delay"
    forms::Label Label4_1;  // Label4(1): the product caption
    forms::Label Label2;
    forms::Label Label1;    // the link
    forms::Label Label4_0;  // Label4(0): the footer line
    forms::Image Image1;    // close

    std::int32_t DragStartX = 0, DragStartY = 0;

    // Handlers.
    void Form_Load();
    void Form_MouseDown(int Button, int Shift, float X, float Y);
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void Form_Unload(int& Cancel);
    void Check1_Click();
    void Check2_Click();
    void Check4_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void Label1_Click();
    void Image1_Click();
};
