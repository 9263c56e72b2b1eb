// The light bands and their blinking.
#include "app/Form7.h"

void Form7::LayLightBands() {}
void Form7::Timer1_Timer() {}
