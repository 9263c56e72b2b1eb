// The melody menu and the start-up melody.
#include "app/Form7.h"

void Form7::mMelody_Click(int) {}
void Form7::mStop_Click() {}
void Form7::StartupSound() {}
