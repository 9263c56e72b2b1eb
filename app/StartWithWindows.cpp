// The start-with-Windows value: "Run at Startup" writes or deletes the program's entry
// under the current user's Run key. No failure is skipped here: a key that cannot be
// created or opened ends the procedure, and the other statuses are not looked at.
#include "app/Form1.h"
#include "app/Module1.h"
#include "app/program.h"

namespace {
constexpr unsigned long REG_SZ = 1;
const char* const kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const kValueName = "Glimmerack";
}  // namespace

// Texts are already in the system's ANSI code page, so a text's size is its length
// in bytes; the value's size counts its terminating NUL as well.
void Module1::SaveRegString(Program& program, ports::Handle root, const std::string& keyPath,
                            const std::string& name, const std::string& data) {
    ports::Registry& registry = program.ports.registry;
    ports::Handle key = 0;
    if (registry.RegCreateKeyA(root, keyPath, &key) != 0) return;
    registry.RegSetValueExA(key, name, 0, REG_SZ, data, static_cast<unsigned long>(data.size() + 1));
    registry.RegCloseKey(key);
}

void Module1::DeleteRegValue(Program& program, ports::Handle root, const std::string& keyPath,
                             const std::string& name) {
    ports::Registry& registry = program.ports.registry;
    ports::Handle key = 0;
    if (registry.RegOpenKeyA(root, keyPath, &key) != 0) return;
    registry.RegDeleteValueA(key, name);
    registry.RegCloseKey(key);
}

void Form1::Check4_Click() {
    if (Check4.Value() == 1) {
        // Quoted, so a folder with spaces still names one file.
        const std::string command = "\"" + program.AppFolder + "\\Glimmerack.exe\"";
        Module1::SaveRegString(program, ports::HKEY_CURRENT_USER, kRunKey, kValueName, command);
    } else {
        Module1::DeleteRegValue(program, ports::HKEY_CURRENT_USER, kRunKey, kValueName);
    }
}
