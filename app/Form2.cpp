/*
 * Builds the floating toolbar from three stacked pictures and connects their clicks and moves.
 * Every MouseMove wired here renews the time stamp kept in the tree window, and that window's
 * Timer3 hides the toolbar once the stamp is over two seconds old.
 */
#include "app/Form2.h"

#include "app/Form7.h"
#include "app/pictures.h"
#include "app/program.h"
#include "resources/ids.h"

Form2::Form2(Program& p)
    : Form(p.rt, "Form2"),
      program(p),
      ImageClose(*this, "ImageClose"),
      Picture1(*this, "Picture1"),
      Picture2(*this, "Picture2") {
    BorderStyle = 1;
    Caption = "";
    ControlBox = false;
    ShowInTaskbar = false;
    Floating = true;
    BackColor = 0x0034373D;
    designClientSize(330, 1110);

    ImageClose.setPicture(loadPicture(program, IDB_TB_CLOSE), true, TRANSPARENT_KEY);
    ImageClose.setLeft(0);
    ImageClose.setTop(0);
    ImageClose.ToolTipText = "Close";
    // The picture sets the box's size, and Form_Load takes the toolbar's width from it.
    Picture1.AutoSize = true;
    Picture1.BorderStyle = 0;
    Picture1.setPicture(loadPicture(program, IDB_TB_OPTIONS));
    Picture1.setLeft(-15);
    // This is 22 pixels at 15 twips per pixel. Form_Load rescales it: at 12 twips the factor 0.8
    // gives 264, still 22 pixels.
    Picture1.setTop(330);
    Picture1.ToolTipText = "Options";
    Picture2.AutoSize = true;
    Picture2.BorderStyle = 0;
    Picture2.BackColor = 0x0034373D;
    Picture2.setPicture(loadPicture(program, IDB_TB_MELODY), true, TRANSPARENT_KEY);
    Picture2.setLeft(-15);
    Picture2.setTop(660);
    Picture2.ToolTipText = "Play Christmas Melody";

    Load = [this] { Form_Load(); };
    MouseMove = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
    ImageClose.Click = [this] { ImageClose_Click(); };
    ImageClose.MouseMove = [this](int b, int s, float x, float y) { ImageClose_MouseMove(b, s, x, y); };
    Picture1.Click = [this] { Picture1_Click(); };
    Picture1.DblClick = [this] { Picture1_DblClick(); };
    Picture1.MouseMove = [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); };
    Picture2.Click = [this] { Picture2_Click(); };
    Picture2.MouseMove = [this](int b, int s, float x, float y) { Picture2_MouseMove(b, s, x, y); };
}
