// Falling snow.
#include "app/Form7.h"

void Form7::Timer2_Timer() {}
