// Falling snow.
#include "app/Form1.h"
#include "app/Form7.h"
#include "app/program.h"
#include "forms/clock.h"
#include "forms/colour.h"

void Form7::Timer2_Timer() {
    if (program.form1().Check2.Value() == 0) return;

    // At most one step every 0.2 s. The clock restarts at midnight: a reading below the
    // last stamp belongs to a new day, and the snow goes on at once instead of waiting
    // for the old stamp to come round again.
    const float t = rt.clock.Timer();
    const bool newDay = t < LastSnowTime;
    if (!newDay && t < static_cast<double>(LastSnowTime) + 0.2) return;

    PictureTree.Cls();
    for (size_t i = 0; i < SnowX.size(); ++i) {
        SnowX[i] += forms::drawBelow(rt.random, 50);
        SnowY[i] += forms::drawBelow(rt.random, 50);
        if (SnowX[i] > PictureTree.ScaleWidth()) SnowX[i] = -5;
        if (SnowY[i] > PictureTree.ScaleHeight()) SnowY[i] = -5;
        PictureTree.Circle(SnowX[i], SnowY[i], 1, forms::QBWhite);
    }
    LastSnowTime = rt.clock.Timer();
}
