#include "win32/Registry.h"

namespace win32 {

namespace {
HKEY as(ports::Handle h) { return reinterpret_cast<HKEY>(h); }
}  // namespace

long WinRegistry::RegCreateKeyA(ports::Handle root, const std::string& subKey, ports::Handle* result) {
    HKEY key = nullptr;
    const LONG status = ::RegCreateKeyA(as(root), subKey.c_str(), &key);
    *result = reinterpret_cast<ports::Handle>(key);
    return status;
}

long WinRegistry::RegOpenKeyA(ports::Handle root, const std::string& subKey, ports::Handle* result) {
    HKEY key = nullptr;
    const LONG status = ::RegOpenKeyA(as(root), subKey.c_str(), &key);
    *result = reinterpret_cast<ports::Handle>(key);
    return status;
}

long WinRegistry::RegSetValueExA(ports::Handle key, const std::string& name, unsigned long reserved,
                                 unsigned long type, const std::string& data, unsigned long size) {
    // The text and its NUL are all there is to read.
    if (size > data.size() + 1) return ERROR_INVALID_PARAMETER;
    return ::RegSetValueExA(as(key), name.c_str(), reserved, type, reinterpret_cast<const BYTE*>(data.c_str()), size);
}

long WinRegistry::RegDeleteValueA(ports::Handle key, const std::string& name) {
    return ::RegDeleteValueA(as(key), name.c_str());
}

long WinRegistry::RegCloseKey(ports::Handle key) { return ::RegCloseKey(as(key)); }

}  // namespace win32
