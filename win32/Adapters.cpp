#include "win32/Adapters.h"

#include "forms/failure.h"

namespace win32 {

namespace {
template <class T>
T as(ports::Handle h) {
    return reinterpret_cast<T>(h);
}
ports::Handle handle(const void* p) { return reinterpret_cast<ports::Handle>(p); }

std::vector<std::uint8_t> resourceBytes(HINSTANCE instance, int id, LPCSTR type) {
    HRSRC found = ::FindResourceA(instance, MAKEINTRESOURCEA(id), type);
    if (!found) throw forms::Failure("resource not found");
    HGLOBAL loaded = ::LoadResource(instance, found);
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data) throw forms::Failure("resource not loaded");
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return std::vector<std::uint8_t>(bytes, bytes + ::SizeofResource(instance, found));
}
}  // namespace

std::uint32_t WinGdi::GetPixel(ports::Handle hdc, int x, int y) { return ::GetPixel(as<HDC>(hdc), x, y); }
ports::Handle WinGdi::CreateRectRgn(int l, int t, int r, int b) { return handle(::CreateRectRgn(l, t, r, b)); }
int WinGdi::CombineRgn(ports::Handle d, ports::Handle s1, ports::Handle s2, int mode) {
    return ::CombineRgn(as<HRGN>(d), as<HRGN>(s1), as<HRGN>(s2), mode);
}
int WinGdi::DeleteObject(ports::Handle object) { return ::DeleteObject(as<HGDIOBJ>(object)); }
int WinGdi::SetWindowRgn(ports::Handle hwnd, ports::Handle region, bool redraw) {
    return ::SetWindowRgn(as<HWND>(hwnd), as<HRGN>(region), redraw);
}

std::string WinProcess::AppPath() {
    char path[MAX_PATH * 4];
    const DWORD n = ::GetModuleFileNameA(nullptr, path, sizeof path);
    std::string full(path, n < sizeof path ? n : 0);
    const size_t slash = full.find_last_of('\\');
    if (slash == std::string::npos) return full;
    // A drive's root keeps its backslash, as the run time reports it.
    return slash == 2 && full[1] == ':' ? full.substr(0, 3) : full.substr(0, slash);
}

std::string WinProcess::Environ(const std::string& name) {
    const DWORD n = ::GetEnvironmentVariableA(name.c_str(), nullptr, 0);
    if (n == 0) return {};
    std::string value(n, '\0');
    const DWORD got = ::GetEnvironmentVariableA(name.c_str(), value.data(), n);
    value.resize(got < n ? got : 0);
    return value;
}

std::vector<std::uint8_t> WinProcess::LoadResData(int id, const std::string& type) {
    return resourceBytes(instance_, id, type.c_str());
}

std::vector<std::uint8_t> WinProcess::LoadBitmapResource(int id) {
    return resourceBytes(instance_, id, MAKEINTRESOURCEA(2) /* RT_BITMAP */);
}

void WinProcess::Sleep(unsigned long ms) { ::Sleep(ms); }

char WinProcess::DecimalSeparator() {
    char sep[8] = {};
    if (::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, sizeof sep) < 2) return '.';
    return sep[0];
}

bool WinScreen::Shows(int left, int top, int right, int bottom) {
    const RECT r{left, top, right, bottom};
    return ::MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
}

float WinClock::Timer() {
    SYSTEMTIME t;
    ::GetLocalTime(&t);
    return static_cast<float>(t.wHour * 3600 + t.wMinute * 60 + t.wSecond) + static_cast<float>(t.wMilliseconds) / 1000.0f;
}

}  // namespace win32
