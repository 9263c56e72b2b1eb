// The floating toolbar: close, options and melody buttons.
#pragma once
#include "forms/form.h"

class Program;

class Form2 : public forms::Form {
public:
    explicit Form2(Program& program);

    // Program holds this form in its Forms struct, so it outlives the reference.
    Program& program;

    forms::Image ImageClose;
    forms::PictureBox Picture1;  // options
    forms::PictureBox Picture2;  // melody

    void Form_Load();
    // The four move handlers all renew the same stamp; a control added without one would not keep
    // the toolbar up.
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void ImageClose_Click();
    void ImageClose_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_Click();
    void Picture1_DblClick();
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture2_Click();
    void Picture2_MouseMove(int Button, int Shift, float X, float Y);
};
