// The light bands and their blinking.
#include "app/Form1.h"
#include "app/Form7.h"
#include "app/program.h"
#include "forms/clock.h"
#include "forms/colour.h"

void Form7::LayLightBands() {
    // The picture's height in pixels; the bands are laid out in fractions of it.
    const float H = PictureTree.Height() / tppY();
    for (auto& band : Shape1) {
        band->BorderStyle = 0;
        band->setLeft(0);
        band->setWidth(PictureTree.ScaleWidth());
        band->FillStyle = 0;
        band->DrawMode = 9;  // mask pen: the band tints what lies beneath it
    }
    band(0).setTop(0);
    band(0).setHeight(0.174 * H);
    band(1).setTop(band(0).Top() + band(0).Height());
    band(1).setHeight(0.245 * H);
    band(2).setTop(0.36 * H);
    band(2).setHeight(0.4 * H);
    band(3).setTop(0.56 * H);
    band(3).setHeight(0.32 * H);
}

// Each tick lights the top band and one of the three below it in fresh colours.
void Form7::Timer1_Timer() {
    for (int i : {1, 2, 3, 0}) band(i).setVisible(false);
    if (program.form1().Check1.Value() == 0) return;

    forms::Random& random = rt.random;
    const int k = 1 + forms::drawBelow(random, 3);
    const int red = 50 + forms::drawBelow(random, 255);
    const int blue = 50 + forms::drawBelow(random, 255);
    band(k).setVisible(true);
    band(k).setFillColor(forms::RGB(red, 255, blue));
    const int green = 210 + forms::drawBelow(random, 255);
    band(0).setVisible(true);
    band(0).setFillColor(forms::RGB(230, green, 230));
}
