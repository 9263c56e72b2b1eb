// The settings file.
#include "app/Form7.h"
#include "app/Module1.h"

void Module1::SaveSettingsFile(Program&) {}
void Form7::ReadSettingsFile() {}
