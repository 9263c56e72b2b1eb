// The start-with-Windows value.
#include "app/Form1.h"
#include "app/Module1.h"

void Module1::SaveRegString(Program&, ports::Handle, const std::string&, const std::string&, const std::string&) {}
void Module1::DeleteRegValue(Program&, ports::Handle, const std::string&, const std::string&) {}
void Form1::Check4_Click() {}
