// The registry calls of the start-with-Windows value, made through advapi32.
#pragma once
#include "win32/winapi.h"

namespace win32 {

class WinRegistry : public ports::Registry {
public:
    long RegCreateKeyA(ports::Handle root, const std::string& subKey, ports::Handle* result) override;
    long RegOpenKeyA(ports::Handle root, const std::string& subKey, ports::Handle* result) override;
    long RegSetValueExA(ports::Handle key, const std::string& name, unsigned long reserved, unsigned long type,
                        const std::string& data, unsigned long size) override;
    long RegDeleteValueA(ports::Handle key, const std::string& name) override;
    long RegCloseKey(ports::Handle key) override;
};

}  // namespace win32
